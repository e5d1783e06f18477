// The column box: a table of rows under titled columns, whose cells hold
// texts or small icons (QorColumnType.h), kept in a model of its own and
// filled through a feed (QorListFeed.h).
#pragma once

#include <QAbstractTableModel>
#include <QTreeView>

#include <memory>
#include <vector>

#include "gui/module/lists/QorColumnType.h"
#include "gui/module/lists/QorItemView.h"
#include "gui/module/lists/QorListFeed.h"

class QorInterface;

struct QorRow {
    int height = 0;
    std::vector<QorField> fields;  // by slot; shorter when columns came later
};

// One cell for the feed: the text for column number `column` of row `row`
// (1-based; a row past the end becomes a new row of that height).
struct QorCellOp {
    int column;
    int row;
    int height;
    QString text;
};
using QorColumnBoxFeed = QorListFeed<QorCellOp>;

class QorColumnModel : public QAbstractTableModel {
public:
    QorColumnModel(QObject *parent, QString applicationDirectory);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const std::vector<QorColumn> &Columns() const { return columns; }
    // The slot of column number `number`, -1 when there is no such column.
    int SlotOf(int number) const;
    void AddColumn(QorColumn column);

    int Count() const { return int(rows.size()); }
    // The cell of column number `column` in row (1-based); NULL when the
    // row has no such cell.
    const QorField *Field(int column, int row) const;
    void SetCells(std::vector<QorCellOp> &ops);
    void RemoveRow(int row);
    void Clear();
    // Whether every row has the height of the first.
    bool UniformHeights() const { return uniform; }

private:
    std::vector<QorColumn> columns;
    std::vector<int> slotNumbers;  // column number of each slot
    std::vector<QorRow> rows;
    QString appDirectory;
    bool uniform = true;

    QorRow NewRow(int height) const;
};

class QorColumnListView : public QorItemView<QTreeView> {
public:
    QorColumnListView(const QRect &frame, const QString &id, bool horizontalScrollbar, const char *options,
                      QWidget *parent, QObject *gui, const QString &applicationDirectory);
    ~QorColumnListView() override;

    QorColumnModel *const model;
    const std::shared_ptr<QorColumnBoxFeed> feed;
    QorColumnColors colors;

    int PositionOf(const QModelIndex &index) const override { return index.row() + 1; }
    void AddColumn(QorColumn column);
    void ApplyColors();

private:
    bool columnPopup = false, columnRemove = false;
    void AddCells(std::vector<QorCellOp> &ops);
    void KeepWidthLimits(int section, int width);
    void ColumnMenu(const QPoint &at);
};

// The feed of column box id (lookup B) and the numbers of its columns;
// NULL after the "COLUMNBOX" report.
std::shared_ptr<QorColumnBoxFeed> columnbox_feed(QorInterface *app, const char *id, std::vector<int> &columns);

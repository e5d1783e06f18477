// The list box: a single-selection list of texts, kept in a model of its
// own so that long lists stay fast, and filled through a feed (see
// QorListFeed.h).
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "gui/module/lists/QorItemView.h"
#include "gui/module/lists/QorListFeed.h"

class QorInterface;

// The texts of a list box; rows are 0-based here.
class QorListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    int Count() const { return int(items.size()); }
    const QString &At(int row) const { return items[size_t(row)]; }
    // The first row holding exactly text, -1 when none does.
    int Find(const QString &text) const;
    void Insert(int row, const QString &text);
    void Append(QStringList &texts);
    void Remove(int row);
    void Clear();
    // Case-insensitive order of the texts; equal ones keep their order, and
    // the selected item stays selected.
    void Sort();

private:
    std::vector<QString> items;
};

// One item for the feed: inserted at row (0-based; -1 or past the end
// appends).
struct QorListItemOp {
    int row;
    QString text;
};
using QorListBoxFeed = QorListFeed<QorListItemOp>;

class QorListView : public QorItemView<QListView> {
public:
    QorListView(const QRect &frame, const QString &id, int scrollbars, QWidget *parent, QObject *gui);
    ~QorListView() override;

    QorListModel *const model;
    const std::shared_ptr<QorListBoxFeed> feed;

    int PositionOf(const QModelIndex &index) const override { return index.row() + 1; }

private:
    void AddItems(std::vector<QorListItemOp> &ops);
};

// Lookup B for a list box; NULL after the "LISTBOX" report.
QorListView *lookup_listbox(QorInterface *app, const char *id);
// The feed of list box id (lookup B); NULL after the report.
std::shared_ptr<QorListBoxFeed> listbox_feed(QorInterface *app, const char *id);

// The tree box: an outline of texts whose items can hold sub-items. The
// program counts positions in the full list, every item in display order
// including those inside collapsed items; the model keeps the tree and
// answers in those positions.
#pragma once

#include <QAbstractItemModel>
#include <QString>
#include <QTreeView>

#include <memory>
#include <vector>

#include "gui/module/lists/QorItemView.h"

class QorInterface;

struct QorTreeNode {
    QString text;
    QorTreeNode *parent = nullptr;
    int row = 0;  // among the parent's children
    bool expanded = true;
    std::vector<std::unique_ptr<QorTreeNode>> children;
};

class QorTreeModel : public QAbstractItemModel {
public:
    using QAbstractItemModel::QAbstractItemModel;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    QorTreeNode *Root() { return &root; }
    QorTreeNode *NodeOf(const QModelIndex &index) const;
    QModelIndex IndexOf(const QorTreeNode *node) const;
    // Items of the full list (1-based); NULL past its end.
    int Count() const { return total; }
    QorTreeNode *At(int position) const;
    int PositionOf(const QorTreeNode *node) const;
    // The first item of the full list with that text, searched under
    // `under` (the whole tree by default, `under` itself excluded).
    QorTreeNode *Find(const QString &text, const QorTreeNode *under = nullptr) const;

    QorTreeNode *Insert(QorTreeNode *parent, int row, const QString &text);
    // Removes node with everything under it.
    void Remove(QorTreeNode *node);
    void Clear();

private:
    QorTreeNode root;
    int total = 0;
    // The last item found by its text in the whole tree: programs add many
    // sub-items under one head in a row. Items with that text put in, and
    // every removal, make it unknown again.
    mutable const QorTreeNode *found = nullptr;
    mutable QString foundText;
    // The last item asked for by its position, from which the next one
    // further down is walked to (reading all items in order); any change
    // of the tree forgets it.
    mutable const QorTreeNode *atNode = nullptr;
    mutable int atPosition = 0;
    void Changed() {
        found = nullptr;
        atNode = nullptr;
    }
};

class QorOutlineListView : public QorItemView<QTreeView> {
public:
    QorOutlineListView(const QRect &frame, const QString &id, int scrollbars, QWidget *parent);

    QorTreeModel *const model;

    int PositionOf(const QModelIndex &index) const override { return model->PositionOf(model->NodeOf(index)); }
    // Adds text at row of parent; a parent that is marked expanded shows
    // its new sub-item.
    void Add(QorTreeNode *parent, int row, const QString &text);
    void SetExpanded(QorTreeNode *node, bool expanded);
    // n in the full list; 0 deselects; an item inside a collapsed one, or
    // past the end, is not selected.
    void Select(int n);

private:
    static bool Hidden(const QorTreeNode *node);
    void Collapsed(const QModelIndex &index);
};

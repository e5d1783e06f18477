// The tree box, its model, and its operations. The full list is the tree
// in display order (an item, then everything under it); walks through it
// go item by item without recursion, so deep trees are as safe as wide ones.
#include "gui/module/lists/QorOutlineListView.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorView.h"

#include <algorithm>

namespace {

// The item after node in the full list, staying inside top's sub-items;
// NULL at the end.
const QorTreeNode *next_item(const QorTreeNode *node, const QorTreeNode *top) {
    // Sub-items come first. Starting from top itself thus enters its first sub-item, which is how
    // the walks here begin.
    if (!node->children.empty()) return node->children.front().get();
    // With no sub-items, climb until some ancestor has a next sibling. For A holding A1, followed
    // by B, the walk goes A, A1, B; with A as top it ends after A1, because the climb reaches top
    // and stops.
    while (node != top && node->parent) {
        const QorTreeNode *parent = node->parent;
        // row must match the node's real place among its siblings, or the walk would skip or
        // repeat items; renumber keeps it so.
        if (size_t(node->row) + 1 < parent->children.size()) return parent->children[size_t(node->row) + 1].get();
        node = parent;
    }
    return nullptr;
}

// Counts node itself as well as everything under it.
int items_in(const QorTreeNode *node) {
    int count = 1;
    for (const QorTreeNode *n = next_item(node, node); n; n = next_item(n, node)) count++;
    return count;
}

// Frees a tree level by level, so a long chain of sub-items does not nest
// destructor calls.
void dismantle(std::vector<std::unique_ptr<QorTreeNode>> &nodes) {
    std::vector<std::unique_ptr<QorTreeNode>> pending;
    pending.swap(nodes);
    while (!pending.empty()) {
        std::unique_ptr<QorTreeNode> node = std::move(pending.back());
        pending.pop_back();
        // The children are moved out before node is destroyed at the end of the pass, so its
        // destructor finds only empty pointers and does not recurse.
        for (auto &child : node->children) pending.push_back(std::move(child));
    }
}

// Restores row for the siblings from index from onwards, after an insertion or removal there has
// shifted them.
void renumber(QorTreeNode *parent, size_t from) {
    for (size_t i = from; i < parent->children.size(); i++) parent->children[i]->row = int(i);
}

}  // namespace

// ------------------------------------------------------------------ model

QModelIndex QorTreeModel::index(int row, int column, const QModelIndex &parent) const {
    // An invalid parent stands for the root, which is itself no item and has no index of its own.
    const QorTreeNode *above = parent.isValid() ? NodeOf(parent) : &root;
    if (column != 0 || row < 0 || size_t(row) >= above->children.size()) return QModelIndex();
    return createIndex(row, 0, above->children[size_t(row)].get());
}

QModelIndex QorTreeModel::parent(const QModelIndex &index) const {
    if (!index.isValid()) return QModelIndex();
    // For a top-level item the parent is the root, which IndexOf turns into the invalid index that
    // Qt expects there.
    return IndexOf(NodeOf(index)->parent);
}

int QorTreeModel::rowCount(const QModelIndex &parent) const {
    if (parent.column() > 0) return 0;
    const QorTreeNode *node = parent.isValid() ? NodeOf(parent) : &root;
    return int(node->children.size());
}

int QorTreeModel::columnCount(const QModelIndex &) const { return 1; }

QVariant QorTreeModel::data(const QModelIndex &index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return QVariant();
    return NodeOf(index)->text;
}

QorTreeNode *QorTreeModel::NodeOf(const QModelIndex &index) const {
    return static_cast<QorTreeNode *>(index.internalPointer());
}

QModelIndex QorTreeModel::IndexOf(const QorTreeNode *node) const {
    if (!node || node == &root) return QModelIndex();
    // The index carries a bare node pointer, so it is good only as long as the node lives.
    return createIndex(node->row, 0, const_cast<QorTreeNode *>(node));
}

// Turns a 1-based position in the full list, collapsed sub-items included, into its node. The last
// answer is kept as a starting point, so reading positions in ascending order costs one step each
// instead of a walk from the top.
QorTreeNode *QorTreeModel::At(int position) const {
    if (position < 1 || position > total) return nullptr;
    // The walk only goes forwards. After position 5, asking for 8 takes three steps, while asking
    // for 4 starts again at the first item.
    bool ahead = atNode && atPosition <= position;
    const QorTreeNode *node = ahead ? atNode : next_item(&root, &root);
    for (int i = ahead ? atPosition : 1; i < position && node; i++) node = next_item(node, &root);
    atNode = node;
    atPosition = position;
    return const_cast<QorTreeNode *>(node);
}

// Walks from the top, so the cost grows with the position; 0 means the node is not in this tree.
int QorTreeModel::PositionOf(const QorTreeNode *node) const {
    int position = 1;
    for (const QorTreeNode *n = next_item(&root, &root); n; n = next_item(n, &root), position++)
        if (n == node) return position;
    return 0;
}

QorTreeNode *QorTreeModel::Find(const QString &text, const QorTreeNode *under) const {
    // Only searches of the whole tree are remembered. This makes adding many sub-items under the
    // same head by name cheap, as the head is looked up each time.
    if (!under && found && foundText == text) return const_cast<QorTreeNode *>(found);
    const QorTreeNode *top = under ? under : &root;
    // The walk starts after top, so an item is never found as its own sub-item.
    for (const QorTreeNode *n = next_item(top, top); n; n = next_item(n, top)) {
        if (n->text != text) continue;
        if (!under) {
            found = n;
            foundText = text;
        }
        return const_cast<QorTreeNode *>(n);
    }
    return nullptr;
}

QorTreeNode *QorTreeModel::Insert(QorTreeNode *parent, int row, const QString &text) {
    // The new item may come before the remembered one with the same text and would then be the
    // first match. Items with other texts cannot change which match is first.
    if (text == foundText) found = nullptr;
    // An insertion can shift the positions after it, so the remembered one may no longer fit.
    atNode = nullptr;
    auto node = std::make_unique<QorTreeNode>();
    node->text = text;
    node->parent = parent;
    QorTreeNode *added = node.get();
    // row runs from 0 to the number of sub-items, the latter appending. The parent's index is
    // taken before the change, as the views must be told of the new row first.
    beginInsertRows(IndexOf(parent), row, row);
    parent->children.insert(parent->children.begin() + row, std::move(node));
    renumber(parent, size_t(row));
    total++;
    endInsertRows();
    return added;
}

void QorTreeModel::Remove(QorTreeNode *node) {
    // The remembered nodes may be the one removed or lie under it, so this comes before anything
    // is freed.
    Changed();
    QorTreeNode *parent = node->parent;
    int row = node->row;
    // Counted while the item is still in the tree, since its sub-items leave with it and total
    // covers them all.
    int count = items_in(node);
    beginRemoveRows(IndexOf(parent), row, row);
    std::vector<std::unique_ptr<QorTreeNode>> removed;
    removed.push_back(std::move(parent->children[size_t(row)]));
    parent->children.erase(parent->children.begin() + row);
    renumber(parent, size_t(row));
    total -= count;
    endRemoveRows();
    // Freed only after endRemoveRows, because views may still hold indexes pointing to these nodes
    // while the removal is being announced.
    dismantle(removed);
}

void QorTreeModel::Clear() {
    Changed();
    beginResetModel();
    dismantle(root.children);
    total = 0;
    endResetModel();
}

// ------------------------------------------------------------------- view

QorOutlineListView::QorOutlineListView(const QRect &frame, const QString &id, int scrollbars, QWidget *parent)
    : QorItemView(frame, id, parent), model(new QorTreeModel(this)) {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    // A double click is the "_Invoke" of the item and should not open or close it as well.
    setExpandsOnDoubleClick(false);
    setModel(model);
    SetScrollBars(scrollbars);
    ReportSelections();
    // Keeps the node's own flag in step when the user opens an item in the view; Hidden and Add
    // read that flag, not the view.
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex &index) { model->NodeOf(index)->expanded = true; });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex &index) { Collapsed(index); });
}

void QorOutlineListView::Add(QorTreeNode *parent, int row, const QString &text) {
    model->Insert(parent, row, text);
    // Applies the head's flag to the view again now that it has a sub-item to show. The root is
    // left out, having no index to expand.
    if (parent != model->Root() && parent->expanded) setExpanded(model->IndexOf(parent), true);
}

void QorOutlineListView::SetExpanded(QorTreeNode *node, bool expand) {
    // Set directly rather than left to the signals, which the view sends only when its state
    // really changes. Closing an item the view has open also runs Collapsed, which takes the
    // selection off anything hidden.
    node->expanded = expand;
    setExpanded(model->IndexOf(node), expand);
}

bool QorOutlineListView::Hidden(const QorTreeNode *node) {
    // Every ancestor must be open, not just the nearest. The loop stops short of the root, whose
    // flag means nothing, so top-level items are never hidden.
    for (const QorTreeNode *above = node->parent; above && above->parent; above = above->parent)
        if (!above->expanded) return true;
    return false;
}

void QorOutlineListView::Select(int n) {
    if (n == 0) {
        clearSelection();
        return;
    }
    QorTreeNode *node = model->At(n);
    // A position that is not there or is hidden leaves the selection alone. Without the check, the
    // scrollTo in SelectIndex would open the collapsed items above.
    if (!node || Hidden(node)) return;
    SelectIndex(model->IndexOf(node));
}

// A collapsed item hides its sub-items, and a hidden item is not selected.
void QorOutlineListView::Collapsed(const QModelIndex &index) {
    // Must precede the Hidden call below, which reads this flag.
    model->NodeOf(index)->expanded = false;
    QModelIndex selected = SelectedIndex();
    if (selected.isValid() && Hidden(model->NodeOf(selected))) {
        clearSelection();
        // Makes the collapsed item current without selecting it, so the arrow keys go on from
        // there and no "_Select" is queued. If the collapsed item itself was selected it stays so,
        // since Hidden looks only at what is above.
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
}

// ------------------------------------------------------------- operations

namespace {

bool is_treebox(QWidget *widget) { return dynamic_cast<QorOutlineListView *>(widget) != nullptr; }

QorOutlineListView *lookup_treebox(QorInterface *app, const char *id) {
    return static_cast<QorOutlineListView *>(lookup_widget(app, id, is_treebox, "TREEBOX"));
}

// The first item named text in tree, or NULL after "Item not found".
QorTreeNode *find_item(QorInterface *app, QorOutlineListView *tree, const char *text) {
    QorTreeNode *node = tree->model->Find(qtext(text));
    if (!node) app->ErrorGen("Item not found");
    return node;
}

// True for any depth below above, but not for above itself.
bool inside(const QorTreeNode *node, const QorTreeNode *above) {
    for (const QorTreeNode *n = node->parent; n; n = n->parent)
        if (n == above) return true;
    return false;
}

}  // namespace

void QorInterface::TreeBox1(double x1, double y1, double x2, double y2, const char *id, int scrollbars,
                            const char *view) {
    QorView *parent = lookup_view(this, view);
    if (!parent) return;
    auto *tree = new QorOutlineListView(QRect(), qtext(id), scrollbars, parent);
    tree->PlaceNew(frame_rect(x1, y1, x2, y2), follow::ALL);
}

void QorInterface::TreeBox2(const char *id, const char *text) {
    QorOutlineListView *tree = lookup_treebox(this, id);
    // The row equal to the number of top-level items appends.
    if (tree) tree->Add(tree->model->Root(), int(tree->model->Root()->children.size()), qtext(text));
}

void QorInterface::TreeBox3(const char *id, const char *head, const char *text, int expanded) {
    QorOutlineListView *tree = lookup_treebox(this, id);
    // Among several items named head, the first in the full list receives the sub-item.
    QorTreeNode *node = tree ? find_item(this, tree, head) : nullptr;
    if (!node) return;
    tree->Add(node, int(node->children.size()), qtext(text));
    // Below 1 closes the head after the addition; 1 or more does not open it but leaves it as it
    // was.
    if (expanded < 1) tree->SetExpanded(node, false);
}

void QorInterface::TreeBox12(const char *id, const char *text, int position) {
    QorOutlineListView *tree = lookup_treebox(this, id);
    if (!tree) return;
    // The new item takes the place of the one at position, under the same parent, and pushes it
    // down. With A holding A1 and A2, then B, position 3 is A2, so the item becomes A's second
    // sub-item; position 5 finds nothing and appends at the top level.
    QorTreeNode *there = tree->model->At(position < 1 ? 1 : position);
    if (there)
        tree->Add(there->parent, there->row, qtext(text));
    else
        tree->Add(tree->model->Root(), int(tree->model->Root()->children.size()), qtext(text));
}

void QorInterface::Treebox13(const char *id, const char *, int) { lookup_treebox(this, id); }

void QorInterface::TreeBox4(const char *id) {
    if (QorOutlineListView *tree = lookup_treebox(this, id)) tree->model->Clear();
}

void QorInterface::TreeBox5(const char *id, const char *text) {
    QorOutlineListView *tree = lookup_treebox(this, id);
    QorTreeNode *node = tree ? find_item(this, tree, text) : nullptr;
    if (node) tree->model->Remove(node);
}

void QorInterface::TreeBox8(const char *id, int n) {
    QorOutlineListView *tree = lookup_treebox(this, id);
    QorTreeNode *node = tree ? tree->model->At(n) : nullptr;
    // A position outside the list is ignored without a report, unlike an unknown text in TreeBox5.
    if (node) tree->model->Remove(node);
}

// Under every item named head the first item named text goes; a match
// inside another match goes with it.
void QorInterface::TreeBox9(const char *id, const char *head, const char *text) {
    QorOutlineListView *tree = lookup_treebox(this, id);
    if (!tree) return;
    QString headText = qtext(head), itemText = qtext(text);
    // Matches are collected before anything is removed, because a removal would free nodes the
    // walk still stands on.
    std::vector<QorTreeNode *> matches;
    const QorTreeNode *root = tree->model->Root();
    for (const QorTreeNode *node = next_item(root, root); node; node = next_item(node, root)) {
        if (node->text != headText) continue;
        if (QorTreeNode *match = tree->model->Find(itemText, node)) matches.push_back(match);
    }
    if (matches.empty()) {
        ErrorGen("Item not found");
        return;
    }
    std::vector<QorTreeNode *> outermost;
    for (QorTreeNode *match : matches) {
        bool covered = false;
        // Removing the outer match frees the inner one, whose pointer must then not be used. In A
        // > X > A > X, with head A and text X, both X match, but only the outer is removed.
        for (QorTreeNode *other : matches) covered = covered || (other != match && inside(match, other));
        // Heads nested in one another can find the same item, which may be removed only once.
        bool again = std::find(outermost.begin(), outermost.end(), match) != outermost.end();
        if (!covered && !again) outermost.push_back(match);
    }
    for (QorTreeNode *match : outermost) tree->model->Remove(match);
}

void QorInterface::TreeBox7(const char *id, int n) {
    if (QorOutlineListView *tree = lookup_treebox(this, id)) tree->Select(n);
}

void QorInterface::TreeBox10(const char *id, const char *text) {
    QorOutlineListView *tree = lookup_treebox(this, id);
    QorTreeNode *node = tree ? find_item(this, tree, text) : nullptr;
    // Opens this item alone; if an item above it is closed, it stays out of sight.
    if (node) tree->SetExpanded(node, true);
}

void QorInterface::TreeBox11(const char *id, const char *text) {
    QorOutlineListView *tree = lookup_treebox(this, id);
    QorTreeNode *node = tree ? find_item(this, tree, text) : nullptr;
    if (node) tree->SetExpanded(node, false);
}

void QorInterface::TreeSort(const char *id) {
    if (lookup_treebox(this, id)) ErrorGen("Sorry, this command is not working yet");
}

std::string QorInterface::TreeboxGet(const char *id, int n) {
    QorOutlineListView *tree = lookup_treebox(this, id);
    if (!tree) return "";
    QorTreeNode *node = tree->model->At(n);
    if (!node) {
        // A missing position is reported through Error with the box's id, not as "Item not found".
        Error(id, "TREEBOX");
        return "";
    }
    return utf8(node->text);
}

int QorInterface::TreeboxCount(const char *id) {
    QorOutlineListView *tree = lookup_treebox(this, id);
    return tree ? tree->model->Count() : 0;
}

int QorInterface::TreeboxGetNum(const char *id) {
    QorOutlineListView *tree = lookup_treebox(this, id);
    return tree ? tree->SelectedPosition() : 0;
}

int QorInterface::TreeboxGetOpt(const char *id, const char *, int) {
    lookup_treebox(this, id);
    return 0;
}

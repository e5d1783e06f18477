// The list box, its model of texts, and its operations.
#include "gui/module/lists/QorListView.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorView.h"

#include <algorithm>
#include <numeric>

// ------------------------------------------------------------------ model

int QorListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : Count(); }

QVariant QorListModel::data(const QModelIndex &index, int role) const {
    // Roles other than the display text get an empty QVariant, which leaves fonts, colours and
    // alignment to the view's own defaults.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= Count()) return QVariant();
    return At(index.row());
}

// Compares exactly, case included, unlike Sort; of duplicates the one nearest the top is found.
int QorListModel::Find(const QString &text) const {
    auto found = std::find(items.begin(), items.end(), text);
    return found == items.end() ? -1 : int(found - items.begin());
}

// row must lie in 0 to Count(); AddItems sends anything else to Append.
void QorListModel::Insert(int row, const QString &text) {
    beginInsertRows(QModelIndex(), row, row);
    items.insert(items.begin() + row, text);
    endInsertRows();
}

void QorListModel::Append(QStringList &texts) {
    int first = Count();
    // texts must not be empty: the last row is given inclusively, so with 5 items and 2 texts the
    // range is 5 to 6, but with none it would end before it began.
    beginInsertRows(QModelIndex(), first, first + int(texts.size()) - 1);
    items.insert(items.end(), std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end()));
    endInsertRows();
    // The strings were moved from, so the list is emptied for the caller to collect the next run
    // in.
    texts.clear();
}

void QorListModel::Remove(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    items.erase(items.begin() + row);
    endRemoveRows();
}

void QorListModel::Clear() {
    beginResetModel();
    items.clear();
    endResetModel();
}

void QorListModel::Sort() {
    // Row numbers are sorted first and the texts moved afterwards, because the old-to-new mapping
    // is needed for the persistent indexes.
    std::vector<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return items[size_t(a)].compare(items[size_t(b)], Qt::CaseInsensitive) < 0;
    });
    emit layoutAboutToBeChanged();
    std::vector<QString> sorted;
    sorted.reserve(items.size());
    std::vector<int> newRow(items.size());
    for (size_t i = 0; i < order.size(); i++) {
        sorted.push_back(std::move(items[size_t(order[i])]));
        // order maps new rows to old ones and newRow the reverse. For "b", "C", "a" order is 2, 0,
        // 1, so newRow is 1, 2, 0: the item from row 0 is now in row 1.
        newRow[size_t(order[i])] = int(i);
    }
    // The texts must be in their new places before the persistent indexes are moved and
    // layoutChanged makes the view read again. Those indexes carry the selection along.
    items.swap(sorted);
    for (const QModelIndex &old : persistentIndexList())
        changePersistentIndex(old, index(newRow[size_t(old.row())], 0));
    emit layoutChanged();
}

// ------------------------------------------------------------------- view

QorListView::QorListView(const QRect &frame, const QString &id, int scrollbars, QWidget *parent, QObject *gui)
    : QorItemView(frame, id, parent),
      model(new QorListModel(this)),
      feed(std::make_shared<QorListBoxFeed>(gui, [this](std::vector<QorListItemOp> &ops) { AddItems(ops); })) {
    setUniformItemSizes(true);
    setModel(model);
    SetScrollBars(scrollbars);
    // Has to follow setModel, which gives the view a new selection model; a connection made
    // earlier would hang on the old one.
    ReportSelections();
}

// The feed is shared and a delivery already posted keeps it alive, while its apply function holds
// a bare pointer to this list. Closing it makes such a delivery drop its items.
QorListView::~QorListView() { feed->Close(); }

// Runs of items added at the end go in together.
void QorListView::AddItems(std::vector<QorListItemOp> &ops) {
    QStringList atEnd;
    for (QorListItemOp &op : ops) {
        // Texts still waiting in atEnd count as present, so each row is judged as if the earlier
        // ops were already in the model.
        int end = model->Count() + int(atEnd.size());
        if (op.row < 0 || op.row >= end) {
            atEnd << std::move(op.text);
            continue;
        }
        // The waiting texts go in first, since row may point among them. With 3 items and two
        // waiting, row 4 is valid only once the model holds 5.
        if (!atEnd.isEmpty()) model->Append(atEnd);
        model->Insert(op.row, op.text);
    }
    if (!atEnd.isEmpty()) model->Append(atEnd);
}

// ------------------------------------------------------------- operations

namespace {

bool is_listbox(QWidget *widget) { return dynamic_cast<QorListView *>(widget) != nullptr; }

}  // namespace

QorListView *lookup_listbox(QorInterface *app, const char *id) {
    // The cast relies on is_listbox having accepted the widget.
    return static_cast<QorListView *>(lookup_widget(app, id, is_listbox, "LISTBOX"));
}

std::shared_ptr<QorListBoxFeed> listbox_feed(QorInterface *app, const char *id) {
    QorListView *list = lookup_listbox(app, id);
    return list ? list->feed : nullptr;
}

void QorInterface::CreateListBox(double x1, double y1, double x2, double y2, const char *id, int scrollbars,
                                 const char *view) {
    QorView *parent = lookup_view(this, view);
    if (!parent) return;
    // Built with an empty frame; PlaceNew is given the real one along with the follow mode.
    auto *list = new QorListView(QRect(), qtext(id), scrollbars, parent, gui->application);
    list->PlaceNew(frame_rect(x1, y1, x2, y2), follow::ALL);
}

void QorInterface::ClearItems(const char *id) {
    if (QorListView *list = lookup_listbox(this, id)) list->model->Clear();
}

void QorInterface::ListboxSelect(const char *id, int n) {
    if (QorListView *list = lookup_listbox(this, id)) list->SelectRow(n);
}

void QorInterface::ListboxRemove(const char *id, int n) {
    QorListView *list = lookup_listbox(this, id);
    // A position outside 1 to Count() is ignored without a report, whereas ListboxGet reports it.
    if (list && n >= 1 && n <= list->model->Count()) list->model->Remove(n - 1);
}

void QorInterface::RemoveItem(const char *id, const char *text) {
    QorListView *list = lookup_listbox(this, id);
    if (!list) return;
    int row = list->model->Find(qtext(text));
    if (row < 0)
        ErrorGen("Item not found");
    else
        list->model->Remove(row);
}

std::string QorInterface::ListboxGet(const char *id, int n) {
    QorListView *list = lookup_listbox(this, id);
    if (!list) return "";
    if (n < 1 || n > list->model->Count()) {
        ErrorGen("Item not found");
        return "";
    }
    return utf8(list->model->At(n - 1));
}

int QorInterface::ListboxCount(const char *id) {
    QorListView *list = lookup_listbox(this, id);
    return list ? list->model->Count() : 0;
}

int QorInterface::ListboxGetNum(const char *id) {
    QorListView *list = lookup_listbox(this, id);
    return list ? list->SelectedPosition() : 0;
}

void QorInterface::ListSort(const char *id) {
    if (QorListView *list = lookup_listbox(this, id)) list->model->Sort();
}

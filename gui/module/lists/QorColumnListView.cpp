// The column box, its model of rows and columns, and its operations.
#include "gui/module/lists/QorColumnListView.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorView.h"

#include <QHeaderView>
#include <QMenu>

#include <algorithm>
#include <climits>

// ------------------------------------------------------------------ model

QorColumnModel::QorColumnModel(QObject *parent, QString applicationDirectory)
    : QAbstractTableModel(parent), appDirectory(std::move(applicationDirectory)) {}

// A valid parent means the view is asking for the children of a row. Answering 0 keeps the table
// flat; returning Count() there would make the tree view see rows nested inside every row.
int QorColumnModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : Count(); }

int QorColumnModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(columns.size()); }

QVariant QorColumnModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= Count() || index.column() >= int(columns.size())) return QVariant();
    const QorColumn &column = columns[size_t(index.column())];
    const QorRow &row = rows[size_t(index.row())];
    // Cells are found by the column's slot, not by its position, so two columns with the same
    // number read the same field. A row stored before a column was added can be shorter than the
    // slot, and then the cell shows as empty.
    const QorField *field = size_t(column.slot) < row.fields.size() ? &row.fields[size_t(column.slot)] : nullptr;
    switch (role) {
    case Qt::DisplayRole: return field ? field->text : QString();
    // The roles from here on are read by QorColumnDelegate, which draws the icon, places the
    // content and sizes the row from them.
    case ICON_ROLE: return field ? QVariant::fromValue(field->icon) : QVariant();
    case ALIGNMENT_ROLE: return int(column.alignment);
    case HEIGHT_ROLE: return row.height;
    default: return QVariant();
    }
}

QVariant QorColumnModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= int(columns.size())) return QVariant();
    return columns[size_t(section)].title;
}

// Slots are given out in the order in which column numbers first appear. Adding columns numbered
// 5, 2 and 5 leaves slotNumbers as {5, 2} and gives the columns slots 0, 1 and 0.
int QorColumnModel::SlotOf(int number) const {
    auto found = std::find(slotNumbers.begin(), slotNumbers.end(), number);
    return found == slotNumbers.end() ? -1 : int(found - slotNumbers.begin());
}

// A second column with the number of one already there shows the same cells.
void QorColumnModel::AddColumn(QorColumn column) {
    column.slot = SlotOf(column.number);
    if (column.slot < 0) {
        column.slot = int(slotNumbers.size());
        slotNumbers.push_back(column.number);
    }
    // Columns are only appended, so the new one has the old count as its index. The begin and end
    // calls must enclose the change, or the header and view keep stale section counts. Existing
    // rows are not widened; SetCells does that when a cell arrives.
    int at = int(columns.size());
    beginInsertColumns(QModelIndex(), at, at);
    columns.push_back(std::move(column));
    endInsertColumns();
}

const QorField *QorColumnModel::Field(int column, int row) const {
    int slot = SlotOf(column);
    if (slot < 0 || row < 1 || row > Count()) return nullptr;
    const QorRow &r = rows[size_t(row - 1)];
    // A slot inside the vector may still be a gap left by the resize in SetCells. The present flag
    // tells such a gap from a cell that was set to an empty text.
    return size_t(slot) < r.fields.size() && r.fields[size_t(slot)].present ? &r.fields[size_t(slot)] : nullptr;
}

// A new row has an empty cell in every column there is.
QorRow QorColumnModel::NewRow(int height) const {
    QorRow row;
    row.height = height;
    row.fields.resize(slotNumbers.size());
    // Marking the cells present makes Field return an empty cell instead of null, so ColumnBoxGet
    // on an unfilled cell of a new row gives an empty text rather than an error.
    for (QorField &field : row.fields) field.present = true;
    return row;
}

// Cells of rows there are change in place; new rows wait beside them and
// go in together at the end.
void QorColumnModel::SetCells(std::vector<QorCellOp> &ops) {
    std::vector<QorRow> added;
    int firstChanged = INT_MAX, lastChanged = -1;
    for (QorCellOp &op : ops) {
        int slot = SlotOf(op.column);
        // A cell for an unknown column number is dropped silently and creates no row.
        if (slot < 0) continue;
        // Rows that are only waiting in added count as existing here, so several cells can fill
        // the same new row. With 3 rows stored, a first cell for row 4 starts a new row; a second
        // cell for row 4 then finds existing at 4 and goes to added[0].
        int existing = Count() + int(added.size());
        QorRow *row;
        if (op.row >= 1 && op.row <= Count()) {
            row = &rows[size_t(op.row - 1)];
            firstChanged = std::min(firstChanged, op.row - 1);
            lastChanged = std::max(lastChanged, op.row - 1);
        } else if (op.row > Count() && op.row <= existing) {
            row = &added[size_t(op.row - 1 - Count())];
        } else {
            // The new row goes to the next free place whatever number was asked for: with 3 rows
            // stored, a cell for row 9 makes row 4. Numbers below 1 also end up here. The height
            // of a cell matters only in this branch; existing rows keep theirs.
            added.push_back(NewRow(op.height));
            // This pointer is good only until the next push_back, which may move the rows, so it
            // is looked up anew for each cell.
            row = &added.back();
        }
        // A row can lack several slots at once. A row with one field that receives slot 2 grows to
        // three, and slot 1 stays a default field.
        if (size_t(slot) >= row->fields.size()) row->fields.resize(size_t(slot) + 1);
        row->fields[size_t(slot)] = make_field(op.text, appDirectory);
    }
    // One signal covers the span from the lowest to the highest changed row, including untouched
    // rows between them: changes in rows 2 and 40 report indexes 1 to 39. It is sent before the
    // insertion, while the row numbers are still the old ones.
    if (lastChanged >= 0) emit dataChanged(index(firstChanged, 0), index(lastChanged, columnCount() - 1));
    if (added.empty()) return;
    // New rows are compared with the first stored row, or with the first new one if the box was
    // empty. Once a different height has turned up, uniform stays false until Clear, even if the
    // odd row is removed.
    int first = rows.empty() ? added.front().height : rows.front().height;
    for (const QorRow &row : added) uniform = uniform && row.height == first;
    // The last index is inclusive, and Count() must still be the old number here: 3 rows plus 2
    // new ones announces 3 to 4.
    beginInsertRows(QModelIndex(), Count(), Count() + int(added.size()) - 1);
    rows.insert(rows.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    endInsertRows();
}

// The row is 1-based and must exist, because nothing is checked here; ColumnBoxRemove tests the
// range first.
void QorColumnModel::RemoveRow(int row) {
    beginRemoveRows(QModelIndex(), row - 1, row - 1);
    rows.erase(rows.begin() + (row - 1));
    endRemoveRows();
}

// Only the rows go. Columns and their slots stay, so the box can be refilled at once.
void QorColumnModel::Clear() {
    beginResetModel();
    rows.clear();
    uniform = true;
    endResetModel();
}

// ------------------------------------------------------------------- view

QorColumnListView::QorColumnListView(const QRect &frame, const QString &id, bool horizontalScrollbar,
                                     const char *options, QWidget *parent, QObject *gui,
                                     const QString &applicationDirectory)
    : QorItemView(frame, id, parent),
      model(new QorColumnModel(this, applicationDirectory)),
      feed(std::make_shared<QorColumnBoxFeed>(gui, [this](std::vector<QorCellOp> &ops) { AddCells(ops); })) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setSortingEnabled(false);
    // With uniform heights the tree view measures one row and applies the result to all, which
    // keeps long lists fast. It matches the empty model, and AddCells updates it as rows arrive.
    setUniformRowHeights(true);
    setModel(model);
    setItemDelegate(new QorColumnDelegate(this, &colors));
    setFrameShape(has_keyword(options, "no-border") ? QFrame::NoFrame : QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setHorizontalScrollBarPolicy(horizontalScrollbar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    QHeaderView *titles = header();
    // A stretched last section would take whatever width is left over and ignore the column's
    // limits.
    titles->setStretchLastSection(false);
    titles->setSectionsMovable(has_keyword(options, "movable"));
    titles->setSectionResizeMode(has_keyword(options, "resizable") ? QHeaderView::Interactive : QHeaderView::Fixed);
    titles->setSectionsClickable(false);
    columnPopup = has_keyword(options, "popup");
    columnRemove = has_keyword(options, "removable");
    if (columnPopup || columnRemove) {
        titles->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(titles, &QHeaderView::customContextMenuRequested, this, [this](const QPoint &at) { ColumnMenu(at); });
    }
    connect(titles, &QHeaderView::sectionResized, this,
            [this](int section, int, int width) { KeepWidthLimits(section, width); });
    ApplyColors();
    ReportSelections();
}

// The feed is shared through columnbox_feed and can outlive the box, while its callback holds a
// bare pointer to the box. It has to be closed before the box is gone.
QorColumnListView::~QorColumnListView() { feed->Close(); }

void QorColumnListView::AddColumn(QorColumn column) {
    // The upper bound is raised to at least 0 because std::clamp needs ordered bounds: a width of
    // 150 with a maximum of 100 gives 100, a maximum of -5 gives 0. The width is read before the
    // column is moved away.
    int width = std::clamp(column.width, 0, std::max(column.maxWidth, 0));
    model->AddColumn(std::move(column));
    // The section exists only once the model has announced the column, so the resize comes second.
    // If it changes the width, sectionResized leads to KeepWidthLimits, which applies the minimum
    // as well.
    header()->resizeSection(model->columnCount() - 1, width);
}

void QorColumnListView::AddCells(std::vector<QorCellOp> &ops) {
    model->SetCells(ops);
    // SetCells decides whether heights still agree, so this must follow it. Left at true with
    // mixed heights, the view would give every row the height of one.
    setUniformRowHeights(model->UniformHeights());
}

// A column stays between its least and greatest width when the user drags it.
void QorColumnListView::KeepWidthLimits(int section, int width) {
    if (section < 0 || section >= int(model->Columns().size())) return;
    const QorColumn &column = model->Columns()[size_t(section)];
    // The minimum is applied last and wins if the limits contradict each other.
    int kept = std::max(std::min(width, column.maxWidth), column.minWidth);
    // Resizing emits sectionResized and calls this method again. With limits 20 and 100, a drag to
    // 150 is set back to 100; the second call finds 100 already within the limits and the
    // recursion ends.
    if (kept != width) header()->resizeSection(section, kept);
}

void QorColumnListView::ApplyColors() {
    // Cells are filled by the delegate from the same colours; the palette colours the part of the
    // viewport that no cell covers. The update at the end also redraws the cells after other
    // colours have changed.
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, colors.background);
    viewport()->setPalette(palette);
    viewport()->setAutoFillBackground(true);
    viewport()->update();
}

// The titles' menu: with "popup" every column can be shown or hidden, with
// "removable" the column under the mouse can be taken away.
void QorColumnListView::ColumnMenu(const QPoint &at) {
    QMenu menu;
    QHeaderView *titles = header();
    if (columnPopup) {
        for (int section = 0; section < model->columnCount(); section++) {
            QAction *action = menu.addAction(model->Columns()[size_t(section)].title);
            action->setCheckable(true);
            // The check mark is set before toggled is connected, so opening the menu does not
            // itself show or hide a column.
            action->setChecked(!titles->isSectionHidden(section));
            connect(action, &QAction::toggled, this, [titles, section](bool shown) { titles->setSectionHidden(section, !shown); });
        }
    }
    // The result is -1 to the right of the last column, and then no remove entry is offered.
    int under = titles->logicalIndexAt(at);
    if (columnRemove && under >= 0) {
        if (!menu.isEmpty()) menu.addSeparator();
        QAction *action = menu.addAction("Remove " + model->Columns()[size_t(under)].title);
        // Removing only hides the section. The column and its cells stay in the model, still count
        // in columnCount() and can still be read by number; with "popup" the user can bring the
        // column back.
        connect(action, &QAction::triggered, this, [titles, under] { titles->setSectionHidden(under, true); });
    }
    // exec returns only after the menu has closed, which is why the menu can live on the stack.
    menu.exec(titles->mapToGlobal(at));
}

// ------------------------------------------------------------- operations

namespace {

bool is_columnbox(QWidget *widget) { return dynamic_cast<QorColumnListView *>(widget) != nullptr; }

QorColumnListView *lookup_columnbox(QorInterface *app, const char *id) {
    // The cast relies on is_columnbox having accepted the widget; a null result passes through as
    // null.
    return static_cast<QorColumnListView *>(lookup_widget(app, id, is_columnbox, "COLUMNBOX"));
}

}  // namespace

std::shared_ptr<QorColumnBoxFeed> columnbox_feed(QorInterface *app, const char *id, std::vector<int> &columns) {
    QorColumnListView *box = lookup_columnbox(app, id);
    if (!box) return nullptr;
    // The caller's vector is emptied only once the box is found; after a failed lookup it is left
    // untouched. The numbers follow the order in which columns were added, with repeated numbers
    // included.
    columns.clear();
    for (const QorColumn &column : box->model->Columns()) columns.push_back(column.number);
    return box->feed;
}

void QorInterface::FileBox(double x1, double y1, double x2, double y2, const char *id, bool horizontalScrollbar,
                           const char *options, const char *view) {
    QorView *parent = lookup_view(this, view);
    if (!parent) return;
    auto *box = new QorColumnListView(QRect(), qtext(id), horizontalScrollbar, options, parent, gui->application,
                                      QString::fromLocal8Bit(GetApplicationDirectory()));
    // The box is built with an empty rectangle and gets its real frame here. Its Qt parent, the
    // view, owns it, so nothing has to delete it.
    box->PlaceNewFixed(frame_rect(x1, y1, x2, y2), follow::ALL);
}

void QorInterface::FileBoxAdd(const char *id, const char *title, int position, double maxWidth, double minWidth,
                              double width, const char *align) {
    QorColumnListView *box = lookup_columnbox(this, id);
    if (!box) return;
    QorColumn column;
    column.title = qtext(title);
    column.number = position;
    column.width = coordinate(width);
    column.minWidth = coordinate(minWidth);
    column.maxWidth = coordinate(maxWidth);
    // These are two separate tests, so align-right wins when both words are given. With neither,
    // the column keeps its default alignment.
    if (has_keyword(align, "align-center")) column.alignment = Qt::AlignHCenter;
    if (has_keyword(align, "align-right")) column.alignment = Qt::AlignRight;
    box->AddColumn(std::move(column));
}

void QorInterface::FileBoxClear(const char *id) {
    if (QorColumnListView *box = lookup_columnbox(this, id)) box->model->Clear();
}

void QorInterface::ColumnBoxRemove(const char *id, int row) {
    QorColumnListView *box = lookup_columnbox(this, id);
    if (!box) return;
    // This range check is what RemoveRow depends on: row 0 would otherwise erase before the start
    // of the vector.
    if (row < 1 || row > box->model->Count())
        ErrorGen("Row not found");
    else
        box->model->RemoveRow(row);
}

void QorInterface::ColumnBoxSelect(const char *id, int row) {
    if (QorColumnListView *box = lookup_columnbox(this, id)) box->SelectRow(row);
}

std::string QorInterface::ColumnBoxGet(const char *id, int column, int row) {
    QorColumnListView *box = lookup_columnbox(this, id);
    if (!box) return "";
    if (row < 1 || row > box->model->Count()) {
        ErrorGen("Row not found");
        return "";
    }
    // Null means either an unknown column number or a cell this row never received, and both give
    // the same report. The row was checked first, so a call wrong in both reports the row.
    const QorField *field = box->model->Field(column, row);
    if (!field) {
        ErrorGen("Column not found");
        return "";
    }
    // An icon cell returns the text it was made from, prefix included.
    return utf8(field->text);
}

int QorInterface::ColumnBoxCount(const char *id) {
    QorColumnListView *box = lookup_columnbox(this, id);
    return box ? box->model->Count() : 0;
}

int QorInterface::ColumnboxGetNum(const char *id) {
    QorColumnListView *box = lookup_columnbox(this, id);
    return box ? box->SelectedPosition() : 0;
}

void QorInterface::ColumnBoxColor(const char *id, const char *option, int r, int g, int b) {
    QorColumnListView *box = lookup_columnbox(this, id);
    if (!box) return;
    // Values outside 0 to 255 would make the QColor invalid, so they are brought to the nearest
    // end: 300 becomes 255, -5 becomes 0.
    QColor color(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
    QorColumnColors &colors = box->colors;
    // The first match wins, so one call changes one colour. The two compound selection names are
    // tested before plain "selection".
    if (has_keyword(option, "selection-text"))
        colors.selectionText = color;
    else if (has_keyword(option, "non-focus-selection"))
        colors.nonFocusSelection = color;
    else if (has_keyword(option, "selection"))
        colors.selection = color;
    else if (has_keyword(option, "text"))
        colors.text = color;
    else if (has_keyword(option, "row-divider"))
        colors.rowDivider = color;
    else if (has_keyword(option, "background"))
        colors.background = color;
    else {
        ErrorGen("Invalid option");
        return;
    }
    // An invalid option has returned already, so a repaint follows only a real change.
    box->ApplyColors();
}

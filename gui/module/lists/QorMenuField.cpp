// The drop box and its operations. Positions from the program are 1-based
// and clamped to the items there are; the marked item's index is 0-based.
#include "gui/module/lists/QorMenuField.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorView.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>

// The menu carries the drop box's identifier, so that its mouse texts name
// the drop box; lookups find the drop box itself first.
QorPopUpMenu::QorPopUpMenu(const QRect &frame, QWidget *parent) : QorWidget(frame, parent->objectName(), parent) {}

QorMenuField::QorMenuField(const QRect &frame, const QString &id, const QString &text, QWidget *parent)
    : QorWidget(frame, id, parent), menu(new QorPopUpMenu(QRect(), this)), label(new QLabel(text, this)) {
    divider = label->fontMetrics().horizontalAdvance(text) + 5;
    connect(menu, &QComboBox::activated, this, [this](int index) { Queue(Identifier() + ":" + utf8(menu->itemText(index)) + "|"); });
    connect(menu, &QComboBox::currentIndexChanged, this, [this] { ShowMarked(); });
    menu->view()->viewport()->installEventFilter(this);
    ShowMarked();
}

// A click on a separator picks nothing and leaves the menu open, as menus
// do: Qt would pick the item last under the mouse (or the marked one).
bool QorMenuField::eventFilter(QObject *watched, QEvent *event) {
    // The type first: while the menu is destroyed its list must not be asked.
    if (event->type() != QEvent::MouseButtonRelease) return QorWidget::eventFilter(watched, event);
    QAbstractItemView *list = menu->view();
    if (watched == list->viewport()) {
        QModelIndex at = list->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        if (at.isValid() && !(at.flags() & Qt::ItemIsSelectable)) return true;
    }
    return QorWidget::eventFilter(watched, event);
}

void QorMenuField::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    label->setGeometry(0, 0, std::max(divider - 5, 0), height());
    menu->setGeometry(divider, 0, std::max(width() - divider, 0), height());
}

// What the field shows, for the test harness's report as for the eye.
void QorMenuField::ShowMarked() { setProperty("text", menu->currentText()); }

void QorMenuField::Add(const QString &text) {
    if (text == "--") {
        // A separator is never marked, even as the first entry.
        int marked = Marked();
        menu->insertSeparator(Count());
        if (marked < 0) menu->setCurrentIndex(-1);
        return;
    }
    menu->addItem(text);
    if (Count() == 1) menu->setCurrentIndex(0);
}

void QorMenuField::Mark(int index) { menu->setCurrentIndex(index); }

void QorMenuField::Remove(int index) {
    int count = Count();
    if (index == Marked()) {
        if (count == 1)
            Mark(-1);
        else
            Mark(index > 0 ? index - 1 : 1);
    }
    menu->removeItem(index);
}

void QorMenuField::Clear() {
    menu->clear();
    Mark(-1);
}

// ------------------------------------------------------------- operations

namespace {

bool is_dropbox(QWidget *widget) { return dynamic_cast<QorMenuField *>(widget) != nullptr; }

QorMenuField *lookup_dropbox(QorInterface *app, const char *id) {
    return static_cast<QorMenuField *>(lookup_widget(app, id, is_dropbox, "DROPBOX"));
}

// n (1-based) as an index of one of the items; there must be some.
int clamped_index(const QorMenuField *box, int n) { return std::clamp(n, 1, box->Count()) - 1; }

}  // namespace

void QorInterface::CreateDropBox(double x1, double y1, double x2, double y2, const char *id, const char *label,
                                 const char *view) {
    QorView *parent = lookup_view(this, view);
    if (!parent) return;
    auto *box = new QorMenuField(QRect(), qtext(id), qtext(label), parent);
    box->PlaceNew(frame_rect(x1, y1, x2, y2), follow::RIGHT_BOTTOM);
}

void QorInterface::CreateItem(const char *id, const char *text) {
    if (QorMenuField *box = lookup_dropbox(this, id)) box->Add(qtext(text));
}

void QorInterface::DropBoxSelect(const char *id, int n) {
    QorMenuField *box = lookup_dropbox(this, id);
    if (box && box->Count() > 0) box->Mark(clamped_index(box, n));
}

void QorInterface::DropBoxRemove(const char *id, int n) {
    QorMenuField *box = lookup_dropbox(this, id);
    if (box && box->Count() > 0) box->Remove(clamped_index(box, n));
}

void QorInterface::DropBoxClear(const char *id) {
    if (QorMenuField *box = lookup_dropbox(this, id)) box->Clear();
}

int QorInterface::DropBoxCount(const char *id) {
    QorMenuField *box = lookup_dropbox(this, id);
    return box ? box->Count() : 0;
}

std::string QorInterface::DropBoxGet(const char *id, int n) {
    QorMenuField *box = lookup_dropbox(this, id);
    if (!box || box->Count() == 0) return "";
    return utf8(box->menu->itemText(clamped_index(box, n)));
}

int QorInterface::DropboxGetNum(const char *id) {
    QorMenuField *box = lookup_dropbox(this, id);
    return box ? box->Marked() : -1;
}

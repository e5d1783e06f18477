// The container view and the box of a box view, and the operations on views:
// creating plain and box views, the layout setting, the view query, removing
// a view with everything in it, and drop zones.
#include "gui/module/views/QorView.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/core/QorList.h"
#include "gui/module/drawing/QorDrawList.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorWindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include <algorithm>
#include <cstdio>

// ------------------------------------------------------------- the view

QorView::QorView(const QRect &frame, const QString &name, QWidget *parent)
    : QorWidget(frame, name, parent), drawList(std::make_shared<QorDrawList>(palette().color(QPalette::Window))) {
    // Qt fills the background with the palette's Window colour before paintEvent runs, which is
    // why the view's colour is kept in that palette role.
    setAutoFillBackground(true);
    // A view takes the keys where the user clicks; controls never do.
    setFocusPolicy(Qt::ClickFocus);
    // Setting the inherited colour explicitly makes it the view's own: a later palette change in
    // the parent no longer alters it.
    SetViewColor(palette().color(QPalette::Window));
    drawList->Watch(this);
}

// The list is held by a shared pointer and may outlive the view, so it must let go of the view
// here.
QorView::~QorView() { drawList->Watch(nullptr); }

void QorView::SetViewColor(const QColor &color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
    update();
}

QColor QorView::ViewColor() const { return palette().color(QPalette::Window); }

bool QorView::event(QEvent *event) {
    // The interpreter thread drew: repaint what it touched.
    if (event->type() == QorDirtyArea::UpdateEvent()) {
        bool all = false;
        // The areas are taken out of the list in one call and only marked for repainting; Qt joins
        // them into a later paintEvent.
        for (const QRect &area : drawList->TakeDirty(&all)) update(area);
        if (all) update();
        return true;
    }
    // Tab does not move the focus out of a view: it is a key like others.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void QorView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    drawList->Show(painter, size(), devicePixelRatioF(), ViewColor());
}

// The views around a view see none of its mouse events.
void QorView::mousePressEvent(QMouseEvent *event) {
    MousePressed(event);
    event->accept();
}

void QorView::mouseReleaseEvent(QMouseEvent *event) {
    MouseReleased(event);
    event->accept();
}

void QorView::mouseMoveEvent(QMouseEvent *event) {
    MouseMoved(event);
    event->accept();
}

void QorView::keyPressEvent(QKeyEvent *event) {
    std::string text = key_text(event);
    // A modifier pressed alone has no text and leaves the held key's text in place.
    if (!text.empty()) keyText = text;
    // QWidget::keyPressEvent ignores the event, which passes it to the parent widget, so an
    // enclosing view records the key too. Tab is held back and stays with this view.
    if (event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) QWidget::keyPressEvent(event);
}

void QorView::keyReleaseEvent(QKeyEvent *event) {
    // Some platforms report a held key as repeated releases and presses; clearing on those would
    // make the key seem to be let go again and again. Releasing a modifier does not clear the text
    // either.
    if (!event->isAutoRepeat() && !key_text(event).empty()) keyText.clear();
    QWidget::keyReleaseEvent(event);
}

void QorView::dragEnterEvent(QDragEnterEvent *event) {
    if (dropZone && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void QorView::dragMoveEvent(QDragMoveEvent *event) {
    if (dropZone && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void QorView::dropEvent(QDropEvent *event) {
    auto *window = dynamic_cast<QorWindow *>(this->window());
    // The drop is delivered through the window's SetDrops, so a view outside a QorWindow has
    // nowhere to send it.
    if (!dropZone || !window || !event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    std::string id = utf8(objectName()), texts;
    for (const QUrl &url : event->mimeData()->urls()) {
        QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
        // Each item is closed by a bar, and all items of one drop go out as one string: two files
        // on view "main" give "main:_Dropped:/a|main:_Dropped:/b|".
        texts += id + ":_Dropped:" + utf8(path) + "|";
    }
    window->SetDrops(texts);
    event->acceptProposedAction();
}

void QorView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Qt has already given the view its new size here, which follow_parent reads to work out the
    // deltas.
    follow_parent(this);
}

// --------------------------------------------------------------- key text

namespace {

const char *key_name(int key) {
    switch (key) {
    case Qt::Key_Home: return "home";
    case Qt::Key_End: return "end";
    case Qt::Key_Insert: return "insert";
    case Qt::Key_Backspace: return "backspace";
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; key_text adds the prefix from the modifiers, making it
    // "shift-tab".
    case Qt::Key_Backtab: return "tab";
    case Qt::Key_Return:
    case Qt::Key_Enter: return "enter";
    case Qt::Key_PageUp: return "pageup";
    case Qt::Key_PageDown: return "pagedown";
    case Qt::Key_Escape: return "esc";
    case Qt::Key_Left: return "left";
    case Qt::Key_Right: return "right";
    case Qt::Key_Up: return "up";
    case Qt::Key_Down: return "down";
    case Qt::Key_Delete: return "del";
    case Qt::Key_Print: return "print";
    case Qt::Key_ScrollLock: return "scroll";
    case Qt::Key_Pause: return "pause";
    default: break;
    }
    static const char *const functions[] = {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12"};
    // Qt numbers the function keys consecutively, so F3 has index 2 and gives "f3". Keys beyond
    // F12 have no name and fall through to their characters.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return functions[key - Qt::Key_F1];
    return nullptr;
}

bool modifier_key(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R: return true;
    default: return false;
    }
}

}  // namespace

std::string key_text(const QKeyEvent *event) {
    int key = event->key();
    if (modifier_key(key) || key == 0 || key == Qt::Key_unknown) return "";
    Qt::KeyboardModifiers mods = event->modifiers();
    if (const char *name = key_name(key)) {
        std::string text;
        // The order of the prefixes is fixed, whatever order the keys were pressed in:
        // Ctrl+Shift+Left is always "ctrl-shift-left".
        if (mods & Qt::ControlModifier) text += "ctrl-";
        if (mods & Qt::MetaModifier) text += "command-";
        if (mods & Qt::AltModifier) text += "option-";
        if (mods & Qt::ShiftModifier) text += "shift-";
        return text + name;
    }
    // Any other key stands for its characters. With Ctrl held the platform
    // may give a control character: the key's own letter is meant.
    QString text = event->text();
    // Ctrl+A may arrive as character 1 with key code 0x41 and becomes "a", or "A" with Shift.
    // Unlike named keys, characters get no modifier prefix.
    if ((text.isEmpty() || text.at(0).unicode() < 0x20) && key >= 0x20 && key < 0x7f) {
        QChar c(key);
        text = mods & Qt::ShiftModifier ? QString(c.toUpper()) : QString(c.toLower());
    }
    return utf8(text);
}

// --------------------------------------------------------------- the box

QorBox::QorBox(const QRect &frame, QWidget *parent) : QFrame(parent) {
    // Every box has this same name; the program's id goes to the inner view instead.
    setObjectName("bbox");
    setGeometry(frame);
}

void QorBox::SetLabel(const QString &text) {
    label = text;
    update();
}

void QorBox::SetBorder(int borderType) {
    border = borderType == 0 || borderType == 1 ? borderType : 2;
    update();
}

void QorBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    QFontMetrics metrics(font());
    // The top border runs through the middle of the label's line: a font 16 pixels high puts it at
    // y = 8.
    int top = label.isEmpty() ? 0 : metrics.height() / 2;
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and height,
    // so the far sides are pulled in to stay visible.
    QRect edge = rect().adjusted(0, top, -1, -1);
    QColor dark = palette().color(QPalette::Dark), light = palette().color(QPalette::Light);
    if (border == 1) {
        painter.setPen(dark);
        painter.drawRect(edge);
    } else if (border == 2) {
        painter.setPen(dark);
        // The dark and the light rectangle are the same size, set one pixel apart diagonally, and
        // together fill the edge exactly.
        painter.drawRect(edge.adjusted(0, 0, -1, -1));
        painter.setPen(light);
        painter.drawRect(edge.adjusted(1, 1, 0, 0));
    }
    if (!label.isEmpty()) {
        QRect text(8, 0, metrics.horizontalAdvance(label) + 4, metrics.height());
        // The background is painted over the border first, or the line would run through the text.
        // The 4 extra pixels leave a gap of 2 on either side of the centred label.
        painter.fillRect(text, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(text, Qt::AlignCenter, label);
    }
}

void QorBox::resizeEvent(QResizeEvent *event) {
    QFrame::resizeEvent(event);
    follow_parent(this);
}

// ------------------------------------------------------ view operations

void QorInterface::View(double x1, double y1, double x2, double y2, const char *id, const char *parentId) {
    QorView *parent = lookup_view(this, parentId);
    if (!parent) return;
    auto *view = new QorView(QRect(), qtext(id), parent);
    view->PlaceNew(frame_rect(x1, y1, x2, y2), follow::RIGHT_BOTTOM);
    // The list now refers to the view, while the Qt parent owns it; the entry has to be dropped
    // before the view is deleted, as WindowClear does.
    viewList->AddView(id, view, 1);
}

void QorInterface::BoxView(double x1, double y1, double x2, double y2, const char *id, const char *label,
                           int borderType, const char *parentId) {
    QorView *parent = lookup_view(this, parentId);
    if (!parent) return;
    QRect frame = frame_rect(x1, y1, x2, y2);
    auto *box = new QorBox(QRect(), parent);
    // The box itself takes the window's layout, since it is the box that sits in the parent; the
    // inner view then follows the box through QorBox::resizeEvent.
    place_child(box, frame, creation_mode(parent, follow::RIGHT_BOTTOM));
    box->SetLabel(qtext(label));
    box->SetBorder(borderType);
    // The inner view keeps 3 pixels to the sides and the bottom and leaves
    // room for the label above.
    int width = frame.width() - 1, height = frame.height() - 1;
    auto *view = new QorView(QRect(), qtext(id), box);
    view->PlaceNew(frame_rect(3, 12, width - 3, height - 3), follow::RIGHT_BOTTOM);
    // Qt keeps a child hidden when it is added to a parent already on screen, until it is shown
    // explicitly.
    box->show();
    viewList->AddView(id, view, 1);
}

void QorInterface::SetLayout(const char *layout, const char *id) {
    QorView *view = lookup_view(this, id);
    if (!view) return;
    // The cast is unchecked and relies on every view found by lookup_view living in a QorWindow.
    // Children already placed keep their modes.
    static_cast<QorWindow *>(view->window())->layout = layout_mode(layout);
}

int QorInterface::ViewGet(const char *id, const char *option) {
    // The position in this table is the case number used below, so the order of the two must stay
    // in step. If the option matches several words, the first one here wins.
    static const char *const keywords[] = {"position-x", "position-y", "width", "height", "exists", "focused"};
    int which = -1;
    for (int i = 0; i < 6 && which < 0; i++)
        if (has_keyword(option, keywords[i])) which = i;
    if (which < 0) {
        ErrorGen("Invalid option");
        return 0;
    }
    // The filter accepts every widget, so the query is not limited to QorView objects.
    QWidget *found = find_widget(this, id, [](QWidget *) { return true; });
    // Asking for existence is answered before the error check: a missing id is a plain 0 here, but
    // an error for the other options.
    if (which == 4) return found ? 1 : 0;
    if (!found) {
        Error(id, "VIEW");
        return 0;
    }
    QRect frame = found->geometry();
    switch (which) {
    case 0: return frame.x();
    case 1: return frame.y();
    case 2: return std::max(frame.width() - 1, 0);
    case 3: return std::max(frame.height() - 1, 0);
    default: return found->hasFocus() ? 1 : 0;
    }
}

void QorInterface::WindowClear(const char *id) {
    QorView *view = lookup_view(this, id);
    if (!view) return;
    QWidget *parent = view->parentWidget();
    // The window keeps using its topView pointer whenever it is resized, so that view must not be
    // deleted on its own.
    if (!parent || parent == view->window()) {
        // A window's top view goes only with its window.
        ErrorGen("Unable to lock window");
        return;
    }
    // The views inside are forgotten while they still exist; the delete below destroys them along
    // with their parent.
    forget_views_in(this, view);
    auto *box = dynamic_cast<QorBox *>(parent);
    // Deleting the view takes it out of the box's children, so the box's own delete does not
    // destroy it a second time.
    delete view;
    if (box) delete box;
}

void QorInterface::DropZone(const char *id) {
    // The cast gives null both for an id without an entry and for an entry that is no QorView, so
    // both end in the same error.
    auto *view = dynamic_cast<QorView *>(viewList->GetView(id));
    if (!view) {
        Error(id, "VIEW");
        return;
    }
    view->dropZone = true;
    // Both settings are needed: Qt sends no drag events to a widget that does not accept drops,
    // and the drag handlers turn everything away unless dropZone is set.
    view->setAcceptDrops(true);
}

// The window class and the window operations: opening and closing windows,
// their attributes, actions, size and position by keyword, their colours,
// and the window query.
#include "gui/module/views/QorWindow.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/core/QorList.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorView.h"

#include <QCloseEvent>
#include <QtGlobal>

#include <algorithm>

QorWindow::QorWindow(const QRect &frame, const QString &id, const QString &title, QorMessageHub *messageHub)
    : QWidget(nullptr, Qt::Window), windowId(utf8(id)), hub(messageHub) {
    setObjectName(id);
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose, false);
    buffer = hub->AddWindow(windowId);
    topView = new QorView(QRect(QPoint(0, 0), frame.size()), id, this);
    ApplySizeLimits();
    setGeometry(frame);
}

QorWindow::~QorWindow() { hub->RemoveWindow(buffer); }

void QorWindow::Queue(const std::string &text) { hub->Append(buffer.get(), text); }

void QorWindow::SetDrops(const std::string &texts) { hub->SetDrops(buffer.get(), texts); }

void QorWindow::closeEvent(QCloseEvent *event) {
    // The close box asks; the program decides. A window that is not
    // closable has no close box: a request that reaches it anyway (a window
    // manager that keeps the box) asks nothing.
    if (!(windowFlags & wflag::NOT_CLOSABLE)) Queue(windowId + ":_QuitRequested|");
    event->ignore();
}

void QorWindow::Activate() {
    // After a deactivation through setActiveWindow(nullptr) the platform
    // still counts the window as active and sends no new activation, so
    // Qt is told directly.
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (!isActiveWindow()) QApplication::setActiveWindow(this);
#endif
    activateWindow();
    raise();
}

void QorWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::ActivationChange) hub->SetActivation(buffer.get(), isActiveWindow() ? 1 : 0);
    QWidget::changeEvent(event);
}

void QorWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    topView->setGeometry(rect());  // the top view follows all sides
}

void QorWindow::ApplySizeLimits() {
    // Every window has a picture of its own size behind it: no side may
    // grow beyond what such a picture can be.
    constexpr int most = LARGEST_SIDE;
    int minW = std::clamp(minWidth, 0, most) + 1, maxW = std::clamp(maxWidth, 0, most) + 1;
    int minH = std::clamp(minHeight, 0, most) + 1, maxH = std::clamp(maxHeight, 0, most) + 1;
    if (windowFlags & wflag::NOT_H_RESIZABLE) minW = maxW = width();
    if (windowFlags & wflag::NOT_V_RESIZABLE) minH = maxH = height();
    setMinimumSize(minW, minH);
    setMaximumSize(std::max(minW, maxW), std::max(minH, maxH));
}

void QorWindow::ApplyLookAndFlags() {
    Qt::WindowFlags flags = Qt::Window;
    switch (windowLook) {
    case look::FLOATING: flags = Qt::Tool; break;
    case look::MODAL: flags = Qt::Dialog; break;
    case look::BORDERED: flags = Qt::Window | Qt::CustomizeWindowHint; break;  // a border, no title bar
    case look::NO_BORDER: flags = Qt::Window | Qt::FramelessWindowHint; break;
    default: break;
    }
    if (windowFeel == feel::FLOATING_APP || windowFeel == feel::FLOATING_ALL)
        flags = (flags & ~Qt::WindowType_Mask) | Qt::Tool;
    if (windowFeel == feel::FLOATING_ALL) flags |= Qt::WindowStaysOnTopHint;
    unsigned buttons = wflag::NOT_CLOSABLE | wflag::NOT_ZOOMABLE | wflag::NOT_MINIMIZABLE;
    if ((windowFlags & buttons) && !(flags & (Qt::FramelessWindowHint | Qt::CustomizeWindowHint))) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        if (!(windowFlags & wflag::NOT_CLOSABLE)) flags |= Qt::WindowCloseButtonHint;
        if (!(windowFlags & wflag::NOT_ZOOMABLE)) flags |= Qt::WindowMaximizeButtonHint;
        if (!(windowFlags & wflag::NOT_MINIMIZABLE)) flags |= Qt::WindowMinimizeButtonHint;
    }
    Qt::WindowModality modality =
        windowFeel == feel::MODAL_APP || windowFeel == feel::MODAL_ALL ? Qt::ApplicationModal : Qt::NonModal;
    if (flags == this->QWidget::windowFlags() && modality == windowModality()) return;
    // Qt hides a window whose flags change; it comes back where it was.
    bool shown = isVisible();
    QRect frame = geometry();
    setWindowFlags(flags);
    setWindowModality(modality);
    if (shown) {
        setGeometry(frame);
        show();
    }
    ApplySizeLimits();
}

std::string QorWindow::Describe() const {
    static const char *const looks[] = {"document", "titled", "floating", "modal", "bordered", "no-border"};
    static const char *const feels[] = {"normal", "modal-app", "modal-all", "floating-app", "floating-all"};
    static const char *const names[] = {"not-movable", "not-closable", "not-zoomable", "not-minimizable",
                                        "not-h-resizable", "not-v-resizable", "accept-first-click",
                                        "no-workspace-activation", "asynchronous-controls"};
    std::string text = std::string("look=") + looks[windowLook] + " feel=" + feels[windowFeel] + " flags=";
    bool first = true;
    for (unsigned i = 0; i < 9; i++) {
        if (!(windowFlags & (1u << i))) continue;
        text += std::string(first ? "" : ",") + names[i];
        first = false;
    }
    text += allWorkspaces ? " workspaces=all" : " workspaces=current";
    Qt::WindowFlags qt = QWidget::windowFlags();
    text += " qt=";
    Qt::WindowType type = qt & Qt::WindowType_Mask ? Qt::WindowType(int(qt & Qt::WindowType_Mask)) : Qt::Window;
    text += type == Qt::Tool ? "tool" : type == Qt::Dialog ? "dialog" : "window";
    if (qt & Qt::FramelessWindowHint) text += ",frameless";
    if ((qt & Qt::CustomizeWindowHint) && !(qt & Qt::WindowTitleHint)) text += ",no-title";
    if (qt & Qt::WindowStaysOnTopHint) text += ",on-top";
    if (qt & Qt::CustomizeWindowHint) {
        if (!(qt & Qt::WindowCloseButtonHint)) text += ",no-close";
        if (!(qt & Qt::WindowMaximizeButtonHint)) text += ",no-maximize";
        if (!(qt & Qt::WindowMinimizeButtonHint)) text += ",no-minimize";
    }
    if (windowModality() == Qt::ApplicationModal) text += ",modal";
    return text;
}

// ----------------------------------------------------- window operations

namespace {

QorWindow *window_of(QorView *view) { return static_cast<QorWindow *>(view->window()); }

// The platform reports a window's new geometry as an event of its own; the
// next statement already sees the window, and the views in it, in place.
void settle() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

void QorInterface::OpenWindow(double x1, double y1, double x2, double y2, const char *id, const char *title) {
    auto *window = new QorWindow(frame_rect(x1, y1, x2, y2), qtext(id), qtext(title), &gui->hub);
    viewList->AddView(id, window->topView, 1);
    // The keys go to the window's top view until the user clicks another
    // view or tabs to a control. Without a window manager nothing else
    // activates a new window.
    window->topView->setFocus(Qt::OtherFocusReason);
    window->show();
    window->activateWindow();
    window->layout = -1;
    settle();
}

int QorInterface::CloseWindow(const char *id) {
    QorView *view = lookup_view(this, id);
    if (!view) return 0;
    QorWindow *window = window_of(view);
    forget_views_in(this, window);
    delete window;  // its views and controls go with it, its unread messages too
    return 1;
}

void QorInterface::WindowSet(const char *option, const char *value, const char *id) {
    QorView *view = lookup_view(this, id);
    if (!view) return;
    QorWindow *window = window_of(view);
    if (has_keyword(option, "Flags")) {
        if (has_keyword(value, "Reset")) {
            window->windowFlags = wflag::ASYNCHRONOUS_CONTROLS;
        } else {
            static const struct {
                const char *keyword;
                unsigned flags;
            } table[] = {
                {"Not-Movable", wflag::NOT_MOVABLE},
                {"Not-Closable", wflag::NOT_CLOSABLE},
                {"Not-Zoomable", wflag::NOT_ZOOMABLE},
                {"Not-Minimizable", wflag::NOT_MINIMIZABLE},
                {"Not-Resizable", wflag::NOT_H_RESIZABLE | wflag::NOT_V_RESIZABLE},
                {"Not-H-Resizable", wflag::NOT_H_RESIZABLE},
                {"Not-V-Resizable", wflag::NOT_V_RESIZABLE},
                {"Accept-First-Click", wflag::ACCEPT_FIRST_CLICK},
                {"No-Workspace-Activation", wflag::NO_WORKSPACE_ACTIVATION},
            };
            for (const auto &row : table)
                if (has_keyword(value, row.keyword)) window->windowFlags |= row.flags;
            window->windowFlags |= wflag::ASYNCHRONOUS_CONTROLS;
        }
        window->ApplyLookAndFlags();
        window->ApplySizeLimits();
    } else if (has_keyword(option, "Look")) {
        static const char *const looks[] = {"Document", "Titled", "Floating", "Modal", "Bordered", "No-Border"};
        for (int i = 0; i < 6; i++) {
            if (!has_keyword(value, looks[i])) continue;
            window->windowLook = i;
            window->ApplyLookAndFlags();
            break;
        }
    } else if (has_keyword(option, "Feel")) {
        static const char *const feels[] = {"Normal", "Modal-App", "Modal-All", "Floating-App", "Floating-All"};
        for (int i = 0; i < 5; i++) {
            if (!has_keyword(value, feels[i])) continue;
            window->windowFeel = i;
            window->ApplyLookAndFlags();
            break;
        }
    } else if (has_keyword(option, "Workspace")) {
        // Qt knows no workspaces; the choice is kept for what asks for it.
        if (has_keyword(value, "Current"))
            window->allWorkspaces = false;
        else if (has_keyword(value, "All"))
            window->allWorkspaces = true;
    } else if (has_keyword(option, "Title")) {
        window->setWindowTitle(qtext(value));
    } else {
        ErrorGen("Unknown option");
    }
}

void QorInterface::WindowSet(const char *option, const char *id) {
    QorView *view = lookup_view(this, id);
    if (!view) return;
    QorWindow *window = window_of(view);
    if (has_keyword(option, "maximize")) {
        if (window->isMaximized())
            window->showNormal();
        else
            window->showMaximized();
    } else if (has_keyword(option, "minimize")) {
        if (window->isMinimized())
            window->showNormal();
        else
            window->showMinimized();
    } else if (has_keyword(option, "deactivate")) {
        if (window->isActiveWindow()) {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
            QApplication::setActiveWindow(nullptr);
#else
            window->lower();
#endif
        }
    } else if (has_keyword(option, "activate")) {
        window->Activate();
    } else if (has_keyword(option, "disable-updates")) {
        window->setUpdatesEnabled(false);
    } else if (has_keyword(option, "enable-updates")) {
        window->setUpdatesEnabled(true);
    } else {
        ErrorGen("Unknown option");
    }
}

void QorInterface::WindowSet(const char *option, double x, double y, const char *id) {
    QorView *view = lookup_view(this, id);
    if (!view) return;
    QorWindow *window = window_of(view);
    int a = coordinate(x), b = coordinate(y);
    if (has_keyword(option, "ResizeTo")) {
        // The not-resizable flags hold the user back, not the program: they
        // are lifted for the change and then pin the new size.
        unsigned pinned = window->windowFlags & (wflag::NOT_H_RESIZABLE | wflag::NOT_V_RESIZABLE);
        window->windowFlags &= ~pinned;
        window->ApplySizeLimits();
        window->resize(std::clamp(a, 0, LARGEST_SIDE) + 1, std::clamp(b, 0, LARGEST_SIDE) + 1);
        settle();
        window->windowFlags |= pinned;
        window->ApplySizeLimits();
    } else if (has_keyword(option, "MoveTo")) {
        window->setGeometry(QRect(QPoint(a, b), window->size()));  // the inside's corner, as at opening
    } else if (has_keyword(option, "MinimumTo")) {
        window->minWidth = std::clamp(a, 0, LARGEST_SIDE);
        window->minHeight = std::clamp(b, 0, LARGEST_SIDE);
        window->ApplySizeLimits();
    } else if (has_keyword(option, "MaximumTo")) {
        window->maxWidth = std::clamp(a, 0, LARGEST_SIDE);
        window->maxHeight = std::clamp(b, 0, LARGEST_SIDE);
        window->ApplySizeLimits();
    } else {
        ErrorGen("Unknown option");
        return;
    }
    settle();
}

// The colour form of WindowSet is a drawing operation (gui/module/drawing/).

int QorInterface::WindowGet(const char *id, const char *option) {
    static const char *const keywords[] = {"position-x",    "position-y",     "minimum-width", "minimum-height",
                                           "maximum-width", "maximum-height", "width",         "height",
                                           "exists"};
    int which = -1;
    for (int i = 0; i < 9 && which < 0; i++)
        if (has_keyword(option, keywords[i])) which = i;
    if (which == 8) {
        auto *view = dynamic_cast<QorView *>(viewList->GetView(id));
        return view && dynamic_cast<QorWindow *>(view->window()) ? 1 : 0;
    }
    QorView *view = lookup_view(this, id);
    if (!view) return 0;
    QorWindow *window = window_of(view);
    QRect frame = window->geometry();
    switch (which) {
    case 0: return frame.x();
    case 1: return frame.y();
    case 2: return window->minWidth;
    case 3: return window->minHeight;
    case 4: return window->maxWidth;
    case 5: return window->maxHeight;
    case 6: return std::max(frame.width() - 1, 0);
    case 7: return std::max(frame.height() - 1, 0);
    default: return -1;
    }
}

// The desktop's services and measures: the system clipboard (plain text),
// the screen's size, the desktop panel's place and size, the height of a
// tab and the width of a scroll bar (the peek keys), and
// iscomputeron.
#include "gui/module/core/QorGui.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QMimeData>
#include <QScreen>


void QorInterface::ClipboardCopy(const char *text) {
    auto *data = new QMimeData;
    data->setData("text/plain", QByteArray(text));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::string QorInterface::ClipboardPaste() {
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data) return "";
    if (data->hasFormat("text/plain")) return data->data("text/plain").toStdString();
    return data->hasText() ? data->text().toStdString() : "";
}

// ------------------------------------------------------------ the screen

namespace {

QRect screen_geometry() {
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

// The desktop panel: the widest strip of the screen that windows may not
// use (the difference between the screen and its available part), with its
// side in the numbers 1 to 6 (1 left top, 2 top, 3 right top, 4 right
// bottom, 5 bottom, 6 left bottom). No strip: side 0 and an empty frame.
struct panel {
    int side = 0;
    QRect frame;
};

panel desktop_panel() {
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    QRect all = screen->geometry(), open = screen->availableGeometry();
    int top = open.top() - all.top(), bottom = all.bottom() - open.bottom();
    int left = open.left() - all.left(), right = all.right() - open.right();
    int widest = std::max({top, bottom, left, right});
    if (widest <= 0) return {};
    if (widest == top) return {2, QRect(all.left(), all.top(), all.width(), top)};
    if (widest == bottom) return {5, QRect(all.left(), open.bottom() + 1, all.width(), bottom)};
    if (widest == right) return {3, QRect(open.right() + 1, all.top(), right, all.height())};
    return {1, QRect(all.left(), all.top(), left, all.height())};
}

}  // namespace

int QorInterface::DeskbarParam(const char *option) {
    panel found = desktop_panel();
    if (has_keyword(option, "position")) return found.side;
    // A panel along the top or the bottom spans the screen: it is expanded.
    if (has_keyword(option, "expanded")) return found.side == 2 || found.side == 5;
    if (has_keyword(option, "width")) return found.frame.width();
    if (has_keyword(option, "height")) return found.frame.height();
    if (has_keyword(option, "x")) return found.frame.x();
    if (has_keyword(option, "y")) return found.frame.y();
    return 0;
}

int QorInterface::DesktopParam(bool wantWidth) {
    QRect screen = screen_geometry();
    return wantWidth ? screen.width() : screen.height();
}

int QorInterface::TabHeight() {
    QFontMetrics metrics(QApplication::font());
    return metrics.ascent() + metrics.descent() + metrics.leading() + 10;
}

double QorInterface::ScrollbarWidth() { return 14; }

int QorInterface::IsComputerOn() { return 1; }

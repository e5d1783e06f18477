// The option statements that change any named object (enable, focus, hide,
// relabel, recolour, move, resize, resize to its preferred size) and the
// tooltips.
#include "gui/module/buttons/QorControl.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/core/QorWidget.h"
#include "gui/module/views/QorView.h"

namespace {

bool any_widget(QWidget *) { return true; }

// The object named id for the options that report "View not found".
QWidget *find_any(QorInterface *app, const char *id) {
    QWidget *widget = find_widget(app, id, any_widget);
    if (!widget) app->ErrorGen("View not found");
    return widget;
}

// Moves or resizes a widget; the base keeps the new frame for its parent's
// later resizes.
void set_frame(QWidget *widget, const QRect &frame) {
    if (QorWidgetBase *base = QorWidgetBase::Of(widget))
        base->SetFrame(frame);
    else
        widget->setGeometry(frame);
}

}  // namespace

void QorInterface::SetOption(const char *id, const char *option) {
    if (!has_keyword(option, "auto-resize")) {
        ErrorGen("Unknown option");
        return;
    }
    QWidget *widget = find_any(this, id);
    if (!widget) return;
    // An object without a preferred size of its own (a view, a canvas, a
    // colour control, a status bar) prefers the size it has.
    QSize preferred = widget->sizeHint();
    if (!preferred.isValid()) preferred = widget->size();
    set_frame(widget, QRect(widget->pos(), preferred));
}

// "enabled", "focus" and "visible", each applied when the option names it,
// in that order.
void QorInterface::SetOption(const char *id, const char *option, int flag) {
    bool enabled = has_keyword(option, "enabled"), focus = has_keyword(option, "focus");
    bool visible = has_keyword(option, "visible");
    if (!enabled && !focus && !visible) {
        ErrorGen("Unknown option");
        return;
    }
    QWidget *widget = find_any(this, id);
    if (!widget) return;
    if (enabled) {
        if (!can_be_disabled(widget)) {
            Error(id, "CONTROL or DROPBOX");
            return;
        }
        widget->setEnabled(flag != 0);
    }
    if (focus) {
        if (flag != 0)
            widget->setFocus(Qt::OtherFocusReason);
        else
            widget->clearFocus();
    }
    if (visible) widget->setVisible(flag != 0);
}

void QorInterface::SetOption(const char *id, const char *option, const char *text) {
    if (!has_keyword(option, "label")) {
        ErrorGen("Unknown option");
        return;
    }
    QWidget *widget = lookup_widget(this, id, is_control, "CONTROL");
    if (widget) dynamic_cast<QorControl *>(widget)->SetLabel(qtext(text));
}

void QorInterface::SetOption(const char *id, const char *, int r, int g, int b) {
    QWidget *widget = lookup_widget(this, id, any_widget, "VIEW");
    if (!widget) return;
    QColor colour = program_colour(r, g, b);
    if (auto *view = dynamic_cast<QorView *>(widget)) {
        view->SetViewColor(colour);
        return;
    }
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void QorInterface::SetOption(const char *id, const char *option, double x, double y) {
    QWidget *widget = lookup_widget(this, id, any_widget, "VIEW");
    if (!widget) return;
    QRect frame = widget->geometry();
    int dx = coordinate(x), dy = coordinate(y);
    if (has_keyword(option, "resizeto"))
        frame.setSize(QSize(dx + 1, dy + 1).expandedTo(QSize(0, 0)));
    else if (has_keyword(option, "resizeby"))
        frame.setSize(QSize(frame.width() + dx, frame.height() + dy).expandedTo(QSize(0, 0)));
    else if (has_keyword(option, "moveto"))
        frame.moveTopLeft(QPoint(dx, dy));
    else if (has_keyword(option, "moveby"))
        frame.translate(dx, dy);
    else {
        ErrorGen("Unknown option");
        return;
    }
    set_frame(widget, frame);
    widget->update();
}

void QorInterface::ToolTips(const char *id, const char *text) {
    QWidget *widget = lookup_widget(this, id, any_widget, "VIEW");
    if (!widget) return;
    if (QorWidgetBase *base = QorWidgetBase::Of(widget))
        base->SetToolTip(qtext(text));
    else
        widget->setToolTip(qtext(text));
}

// Tooltips take the desktop's colours; the statement is accepted and
// changes nothing.
void QorInterface::ToolTipsColor(const char *, int, int, int) {}

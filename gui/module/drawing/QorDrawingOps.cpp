// The drawing operations of the application object: figures and text into
// views, bitmaps and canvases, the drawing state (outline, pattern, alpha),
// fonts, colours by number and by the desktop's names, the text metrics
// and font lists, and the emptying of a view's list. They run on the
// interpreter thread.
#include "gui/module/core/QorGui.h"
#include "gui/module/core/QorList.h"
#include "gui/module/drawing/QorTargets.h"
#include "gui/module/views/QorView.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>

namespace {

const char *const any_target = "VIEW, BITMAP or CANVAS";

// Records the figure into a view's list or paints it into a bitmap or
// canvas; a figure with an undefined coordinate draws nothing.
void draw(QorInterface *app, const char *id, QorDrawRecord &&record, int coordinates) {
    QorTarget target = find_target(app, id, tkAny, any_target);
    if (sane_points(record, coordinates)) target.Draw(std::move(record));
}

// A stroked or filled figure with the present pattern.
QorDrawRecord figure(QorInterface *app, int strokeKind, int fillKind) {
    const QorDrawState &state = drawing_of(app).state;
    QorDrawRecord record;
    record.kind = state.outline ? strokeKind : fillKind;
    record.pattern = state.pattern;
    return record;
}

// A colour option applied to a target: the view's background, or the high
// or low colour drawn with from now on.
void set_colour(QorInterface *app, const QorTarget &target, const char *option, QColor colour) {
    if (has_keyword(option, "BGColor")) {
        if (!target.list) return;  // bitmaps and canvases have no background of their own
        on_gui(app, [&] {
            if (target.view) static_cast<QorView *>(target.view.data())->SetViewColor(colour);
        });
        return;
    }
    QorDrawRecord record;
    if (has_keyword(option, "HighColor"))
        record.kind = rkHighColor;
    else if (has_keyword(option, "LowColor"))
        record.kind = rkLowColor;
    else
        return app->ErrorGen("Unknown option");
    colour.setAlpha(drawing_of(app).state.alpha);
    record.color = colour;
    target.Draw(std::move(record));
}

QorPen pen_of(const QorTarget &target) { return target.list ? target.list->Pen() : target.surface->Pen(); }

}  // namespace

// ------------------------------------------------------------- figures

void QorInterface::DrawText(double x, double y, const char *text, const char *id) {
    QorDrawRecord record;
    record.kind = rkText;
    record.text = qtext(text);
    set_points(record, {x, y});
    draw(this, id, std::move(record), 2);
}

void QorInterface::DrawLine(double x1, double y1, double x2, double y2, const char *id) {
    QorDrawRecord record = figure(this, rkLine, rkLine);
    set_points(record, {x1, y1, x2, y2});
    draw(this, id, std::move(record), 4);
}

void QorInterface::DrawDot(double x, double y, const char *id) { DrawLine(x, y, x, y, id); }

void QorInterface::DrawRect(double x1, double y1, double x2, double y2, const char *id) {
    QorDrawRecord record = figure(this, rkStrokeRect, rkFillRect);
    set_points(record, {x1, y1, x2, y2});
    draw(this, id, std::move(record), 4);
}

void QorInterface::DrawCircle(double x, double y, double r, const char *id) { DrawEllipse(x, y, r, r, id); }

void QorInterface::DrawEllipse(double x, double y, double rx, double ry, const char *id) {
    QorDrawRecord record = figure(this, rkStrokeEllipse, rkFillEllipse);
    set_points(record, {x, y, rx, ry});
    draw(this, id, std::move(record), 4);
}

void QorInterface::DrawCurve(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                             double y4, const char *id) {
    QorDrawRecord record = figure(this, rkStrokeCurve, rkFillCurve);
    set_points(record, {x1, y1, x2, y2, x3, y3, x4, y4});
    draw(this, id, std::move(record), 8);
}

void QorInterface::DrawClear(const char *id, bool silent) {
    if (silent) {  // from the removal of views, on the GUI thread
        if (auto *view = dynamic_cast<QorView *>(viewList->GetView(id))) view->drawList->Clear(255);
        return;
    }
    QorTarget target = find_target(this, id, tkView, "VIEW");
    target.list->Clear(drawing_of(this).state.alpha);
}

// ------------------------------------------------------- drawing state

void QorInterface::DrawSet2(int outline, const char *pattern) {
    QorDrawState &state = drawing_of(this).state;
    state.outline = outline != 0;
    state.pattern = pattern_from_text(pattern);
}

void QorInterface::DrawSet3(const char *option, int value) {
    if (has_keyword(option, "alpha")) drawing_of(this).state.alpha = std::clamp(value, 0, 255);
}

void QorInterface::DrawSet1(const char *fontSpec, const char *id) {
    QorTarget target = find_target(this, id, tkAny, any_target);
    QorDrawRecord record;
    record.kind = rkFont;
    record.font = font_from_spec(fontSpec);
    target.Draw(std::move(record));
}

void QorInterface::DrawSet(const char *option, const char *colourSpec, const char *id) {
    QorTarget target = find_target(this, id, tkAny, any_target);
    QorNamedColor named;
    if (!parse_named_color(colourSpec, named)) return ErrorGen("Invalid color");
    QColor base = named.fixed;
    if (named.role >= 0)
        on_gui(this, [&] { base = QApplication::palette().color(QPalette::ColorRole(named.role)); });
    set_colour(this, target, option, tint_color(base, named.tint));
}

void QorInterface::WindowSet(const char *option, int r, int g, int b, const char *id) {
    QorTarget target = find_target(this, id, tkAny, any_target);
    set_colour(this, target, option, QColor(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255)));
}

// ------------------------------------------------------------- queries

double QorInterface::DrawGet(const char *option, const char *text, const char *id) {
    QorTarget target = find_target(this, id, tkView | tkCanvas, "VIEW or CANVAS");
    QFontMetricsF metrics(pen_of(target).font);
    if (has_keyword(option, "Max-Text-Height")) return metrics.ascent() + metrics.descent();
    if (has_keyword(option, "Text-Width")) return metrics.horizontalAdvance(qtext(text));
    return 0;
}

std::string QorInterface::DrawGet(const char *option) {
    drawing_of(this);
    QStringList names =
        has_keyword(option, "fontfamily") ? QFontDatabase::families() : QFontDatabase::styles(qtext(option));
    std::string listed;
    for (const QString &name : names) listed += utf8(name) + "|";
    return listed;
}

// Takes a point, an option and a target and answers 0: it asks for nothing
// a program could use.
int QorInterface::DrawGet(double, double, const char *, const char *) { return 0; }

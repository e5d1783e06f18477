// The drawing and bitmaps family (drawing, bitmaps, canvas, images): the
// handlers of its command kinds, the wrappers of its function codes, and its
// qi_ bridges. Its widgets and operations live in gui/module/drawing/. The
// operations run on the interpreter thread (they reach the GUI thread by
// themselves where they must), so the bridges call them directly.
#include "gui/module/handlers/handlers.h"

#include "gui/module/core/QorGui.h"

// --------------------------------------------------------------- drawing

QOR_HANDLER(drawtext) {
    // Traced for a statement with the arguments 10, 20, "Hi" and "v1": the first pop gives "v1" as
    // id, then come "Hi", 20 and 10. The initialisers of one declaration run left to right, so the
    // order of the names here is the pop order, and swapping two names of the same kind would
    // still compile.
    const char *id = text_arg(), *text = text_arg();
    double y = number_arg(), x = number_arg();
    // The check stands after the last pop because any of the pops above may have reported a wrong
    // kind. It has to come before the bridge, since it also sets the line that GUI errors will
    // name.
    if (!ready(cmd, app)) return;
    qi_DrawText(x, y, text, id, app);
}

QOR_HANDLER(drawrect) {
    const char *id = text_arg();
    // For the corners 1, 2, 30, 40 the pops yield 40, 30, 2, 1, so y2 is filled first and x1 last.
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_DrawRect(x1, y1, x2, y2, id, app);
}

QOR_HANDLER(drawclear) {
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_DrawClear(id, app);
}

QOR_HANDLER(drawset1) {
    // Both arguments are text, so only the pop order keeps the id apart from the font.
    const char *id = text_arg(), *font = text_arg();
    if (!ready(cmd, app)) return;
    qi_DrawSet1(font, id, app);
}

QOR_HANDLER(drawset2) {
    // No id is popped, so nothing passed on from here names a drawing target.
    const char *pattern = text_arg();
    double outline = number_arg();
    if (!ready(cmd, app)) return;
    qi_DrawSet2(outline, pattern, app);
}

QOR_HANDLER(drawset3) {
    // The number comes off first here, the reverse of drawset2, because the source order is option
    // and then value. Asking for the text first would request the wrong kind from the value stack.
    double value = number_arg();
    const char *option = text_arg();
    if (!ready(cmd, app)) return;
    qi_DrawSet3(option, value, app);
}

QOR_HANDLER(drawset4) {
    const char *id = text_arg(), *colour = text_arg(), *option = text_arg();
    if (!ready(cmd, app)) return;
    qi_DrawSet4(option, colour, id, app);
}

QOR_HANDLER(drawdot) {
    const char *id = text_arg();
    double y = number_arg(), x = number_arg();
    if (!ready(cmd, app)) return;
    qi_DrawDot(x, y, id, app);
}

QOR_HANDLER(drawline) {
    const char *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_DrawLine(x1, y1, x2, y2, id, app);
}

QOR_HANDLER(drawcircle) {
    const char *id = text_arg();
    double r = number_arg(), y = number_arg(), x = number_arg();
    if (!ready(cmd, app)) return;
    qi_DrawCircle(x, y, r, id, app);
}

QOR_HANDLER(drawellipse) {
    const char *id = text_arg();
    double ry = number_arg(), rx = number_arg(), y = number_arg(), x = number_arg();
    if (!ready(cmd, app)) return;
    qi_DrawEllipse(x, y, rx, ry, id, app);
}

QOR_HANDLER(drawcurve) {
    const char *id = text_arg();
    // The two declarations continue a single pop sequence, from the fourth point back to the
    // first. If the lines changed places, points 3 and 4 would arrive as points 1 and 2, with no
    // type error to show it.
    double y4 = number_arg(), x4 = number_arg(), y3 = number_arg(), x3 = number_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_DrawCurve(x1, y1, x2, y2, x3, y3, x4, y4, id, app);
}

// Arguments are read by index, so the order in which C++ evaluates the arguments of a call does
// not matter here as it does for pops. There is no early return: the caller expects one result
// from each function code.
QOR_WRAPPER(drawget1) { result_number(qi_DrawGet1(text_of(args, 0), text_of(args, 1), text_of(args, 2), app)); }

QOR_WRAPPER(drawget2) { result_number(qi_DrawGet2(text_of(args, 0), text_of(args, 1), app)); }

// The returned string is a temporary that lives until the end of this statement, so its bytes stay
// valid while result_text pushes them.
QOR_WRAPPER(drawget3) { result_text(qi_DrawGet3(text_of(args, 0), app)); }

QOR_WRAPPER(drawget4) {
    // The int from the bridge widens to double here, as numbers are pushed in that form.
    result_number(qi_DrawGet4(number_of(args, 0), number_of(args, 1), text_of(args, 2), text_of(args, 3), app));
}

// ------------------------------------------------------ bitmaps, images

QOR_HANDLER(bitmap) {
    const char *id = text_arg();
    double height = number_arg(), width = number_arg();
    if (!ready(cmd, app)) return;
    qi_Bitmap(width, height, id, app);
}

QOR_HANDLER(bitmapget) {
    // The source order ends with id and then source, so source is popped first. Both are text, and
    // a swap would copy in the wrong direction without a compile error.
    const char *source = text_arg(), *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_BitmapGet(x1, y1, x2, y2, id, source, app);
}

QOR_HANDLER(bitmapget2) {
    const char *path = text_arg(), *id = text_arg();
    double size = number_arg();
    if (!ready(cmd, app)) return;
    qi_BitmapGet2(size, id, path, app);
}

QOR_HANDLER(bitmapgeticon) {
    const char *argument = text_arg(), *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_BitmapGetIcon(id, option, argument, app);
}

QOR_HANDLER(bitmapdraw) {
    // Inside this body the local bitmap hides the handler function of the same name; here it means
    // the popped text.
    const char *target = text_arg(), *mode = text_arg(), *bitmap = text_arg();
    double y = number_arg(), x = number_arg();
    if (!ready(cmd, app)) return;
    qi_BitmapDraw(x, y, bitmap, mode, target, app);
}

QOR_HANDLER(bitmapdraw2) {
    const char *target = text_arg(), *mode = text_arg(), *bitmap = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_BitmapDraw2(x1, y1, x2, y2, bitmap, mode, target, app);
}

QOR_HANDLER(bitmapremove) {
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_BitmapRemove(id, app);
}

QOR_HANDLER(screenshot) {
    const char *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_Screenshot(x1, y1, x2, y2, id, app);
}

QOR_HANDLER(canvas) {
    // The view is the last source argument and so the first one popped. As a local it hides the
    // handler function called view.
    const char *view = text_arg(), *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_Canvas(x1, y1, x2, y2, id, view, app);
}

QOR_WRAPPER(createimage) {
    result_number(qi_CreateImage(number_of(args, 0), number_of(args, 1), text_of(args, 2), text_of(args, 3), app));
}

QOR_WRAPPER(createimage2) {
    // Indexes follow the source order: 0 to 3 are the two corners, 4 the path, 5 the target.
    // Inserting an argument shifts the later indexes.
    result_number(qi_CreateImage2(number_of(args, 0), number_of(args, 1), number_of(args, 2), number_of(args, 3),
                                  text_of(args, 4), text_of(args, 5), app));
}

QOR_WRAPPER(createsvg) {
    result_number(qi_CreateSVG(number_of(args, 0), number_of(args, 1), number_of(args, 2), number_of(args, 3),
                               text_of(args, 4), text_of(args, 5), app));
}

QOR_WRAPPER(bitmapsave) { result_number(qi_BitmapSave(text_of(args, 0), text_of(args, 1), text_of(args, 2), app)); }

// ---------------------------------------------------------------- bridges

void qi_DrawText(double x, double y, const char *text, const char *id, QorInterface *app) {
    // The text is the one argument in these bridges that goes through translated(). Ids, options
    // and paths are passed as given, since a translated id would no longer match the one the
    // program uses.
    app->DrawText(x, y, translated(text), id);
}

void qi_DrawRect(double x1, double y1, double x2, double y2, const char *id, QorInterface *app) {
    // Corners are passed on as given, neither rounded nor sorted, so an x1 greater than x2 reaches
    // DrawRect that way.
    app->DrawRect(x1, y1, x2, y2, id);
}

// The second argument is fixed, so the program has no way to choose it.
void qi_DrawClear(const char *id, QorInterface *app) { app->DrawClear(id, false); }

void qi_DrawSet1(const char *font, const char *id, QorInterface *app) { app->DrawSet1(font, id); }

// The outline arrives as a double like other popped numbers, and to_int makes it whole because the
// operation is given an integer.
void qi_DrawSet2(double outline, const char *pattern, QorInterface *app) { app->DrawSet2(to_int(outline), pattern); }

void qi_DrawSet3(const char *option, double value, QorInterface *app) { app->DrawSet3(option, to_int(value)); }

void qi_DrawSet4(const char *option, const char *colour, const char *id, QorInterface *app) {
    app->DrawSet(option, colour, id);
}

void qi_DrawDot(double x, double y, const char *id, QorInterface *app) { app->DrawDot(x, y, id); }

void qi_DrawLine(double x1, double y1, double x2, double y2, const char *id, QorInterface *app) {
    app->DrawLine(x1, y1, x2, y2, id);
}

void qi_DrawCircle(double x, double y, double r, const char *id, QorInterface *app) { app->DrawCircle(x, y, r, id); }

void qi_DrawEllipse(double x, double y, double rx, double ry, const char *id, QorInterface *app) {
    app->DrawEllipse(x, y, rx, ry, id);
}

void qi_DrawCurve(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                  const char *id, QorInterface *app) {
    app->DrawCurve(x1, y1, x2, y2, x3, y3, x4, y4, id);
}

double qi_DrawGet1(const char *option, const char *text, const char *id, QorInterface *app) {
    return app->DrawGet(option, text, id);
}

// This shares the three-text DrawGet with qi_DrawGet1; the shorter form has no text of its own, so
// the middle place is filled here.
double qi_DrawGet2(const char *option, const char *id, QorInterface *app) { return app->DrawGet(option, "", id); }

std::string qi_DrawGet3(const char *option, QorInterface *app) { return app->DrawGet(option); }

int qi_DrawGet4(double x, double y, const char *option, const char *id, QorInterface *app) {
    // The two leading numbers select another DrawGet overload than the text-only calls above.
    return app->DrawGet(x, y, option, id);
}

void qi_Bitmap(double width, double height, const char *id, QorInterface *app) { app->Bitmap(width, height, id); }

void qi_BitmapGet(double x1, double y1, double x2, double y2, const char *id, const char *source, QorInterface *app) {
    app->BitmapGet(x1, y1, x2, y2, id, source);
}

void qi_BitmapGet2(double size, const char *id, const char *path, QorInterface *app) {
    // Three arguments select a different BitmapGet overload from the six of qi_BitmapGet, so the
    // argument count decides which operation runs.
    app->BitmapGet(size, id, path);
}

void qi_BitmapGetIcon(const char *id, const char *option, const char *argument, QorInterface *app) {
    app->BitmapGetIcon(id, option, argument);
}

void qi_BitmapDraw(double x, double y, const char *bitmap, const char *mode, const char *target, QorInterface *app) {
    app->BitmapDraw(x, y, bitmap, mode, target);
}

void qi_BitmapDraw2(double x1, double y1, double x2, double y2, const char *bitmap, const char *mode,
                    const char *target, QorInterface *app) {
    // Seven arguments reach the two-corner form of BitmapDraw; the five of qi_BitmapDraw reach the
    // one-point form.
    app->BitmapDraw(x1, y1, x2, y2, bitmap, mode, target);
}

void qi_BitmapRemove(const char *id, QorInterface *app) { app->BitmapRemove(id); }

void qi_Screenshot(double x1, double y1, double x2, double y2, const char *id, QorInterface *app) {
    app->Screenshot(x1, y1, x2, y2, id);
}

void qi_Canvas(double x1, double y1, double x2, double y2, const char *id, const char *view, QorInterface *app) {
    app->Canvas(x1, y1, x2, y2, id, view);
}

int qi_CreateImage(double x, double y, const char *path, const char *target, QorInterface *app) {
    return app->CreateImage(x, y, path, target);
}

int qi_CreateImage2(double x1, double y1, double x2, double y2, const char *path, const char *target,
                    QorInterface *app) {
    // CreateImage is overloaded in the same way: a second corner before the path selects this
    // form.
    return app->CreateImage(x1, y1, x2, y2, path, target);
}

int qi_CreateSVG(double x1, double y1, double x2, double y2, const char *path, const char *target, QorInterface *app) {
    return app->CreateSVG(x1, y1, x2, y2, path, target);
}

int qi_BitmapSave(const char *id, const char *path, const char *type, QorInterface *app) {
    return app->BitmapSave(id, path, type);
}

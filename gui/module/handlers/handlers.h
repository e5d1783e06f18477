// The GUI module's handlers of the GUI command kinds and function codes, and
// the qi_ bridge functions they call. Each handler pops its arguments (last
// first), names its line for GUI error reports and calls its bridge; each
// bridge converts its arguments and runs one operation of the application
// object on the GUI thread. Every widget family has a section of its own
// below and a file of its own, gui/module/handlers/<family>.cpp, holding its
// handlers and bridges; the two dispatch switches are in dispatch.cpp.
#pragma once

#include <string>

#include "gui/QorSeam.h"

// The interpreter's table, given to the module when it is loaded.
extern const QorHost *host;

// The module's dispatch: one GUI command kind, one GUI function code
// (args in source order; pushes one result).
void gui_statement_kind(int kind, const command *cmd, QorInterface *app);
// The array is indexed from 0, while statement handlers pop from the last argument back. A code
// that returned without pushing would leave the surrounding expression one value short.
void gui_function_code(int code, const command *cmd, QorInterface *app, stackslot *const *args);

// ------------------------------------------------ what every handler uses

// The next argument from the value stack (last argument first).
inline const char *text_arg() { return host->pop_text(); }
// Each call removes a value, so the order of calls matters. Handlers therefore store the values in
// locals first: in a call such as f(number_arg(), number_arg()) C++ does not fix which runs first,
// and x and y could change places.
inline double number_arg() { return host->pop_number(); }
// After a wrong argument kind (reported by the value stack) the statement
// does nothing; otherwise its line becomes what GUI errors name.
inline bool ready(const command *cmd, QorInterface *app) {
    // This test comes before set_line, so a statement that is being abandoned leaves the recorded
    // line as it was. Handlers must return at once on false, because the values they popped may
    // not be usable.
    if (host->stopping()) return false;
    // The line has to be recorded before the bridge runs, because an error raised during the
    // operation is reported against it.
    host->set_line(cmd, app);
    return true;
}
// The arguments of a function wrapper, 0 first.
inline const char *text_of(stackslot *const *args, int i) { return host->arg_text(args, i); }
// The index picks the argument, so these two readers may be called in any order and inside one
// call expression, unlike text_arg and number_arg.
inline double number_of(stackslot *const *args, int i) { return host->arg_number(args, i); }
// The results of a function wrapper.
inline void result_text(const std::string &text) { host->push_text(text.data(), text.size()); }
// Bridges that return int use this too; the value widens to double, which holds each 32-bit
// integer exactly. Text results go through result_text, which passes the length along, so a zero
// byte inside the string does not cut it short.
inline void result_number(double value) { host->push_number(value); }
// A label in the language the program localised to.
inline const char *translated(const char *label) { return host->translate(label); }

// Handlers of statement kinds take the command and the application object;
// wrappers of function codes also the popped arguments.
#define QOR_HANDLER(name) void name([[maybe_unused]] const command *cmd, [[maybe_unused]] QorInterface *app)
// The same macro serves the declarations here and the definitions in the family files, so their
// signatures agree. Each name becomes an ordinary global function, so it must be unique in the
// program, and a local variable of the same name hides it. The maybe_unused marks keep bodies that
// ignore a parameter free of warnings.
#define QOR_WRAPPER(name) \
    void name([[maybe_unused]] const command *cmd, [[maybe_unused]] QorInterface *app, [[maybe_unused]] stackslot *const *args)

// ===================================================== windows and views
// handlers/windows.cpp: windows, views, layout, messages, mouse, keys.

QOR_HANDLER(openwin);
// A new statement kind needs a declaration here, a definition in its family's file and a case in
// the dispatch switch.
QOR_HANDLER(closewin);
QOR_HANDLER(setlayout);
QOR_HANDLER(winset1);
QOR_HANDLER(winset2);
QOR_HANDLER(winset3);
QOR_HANDLER(winset4);
QOR_HANDLER(view);
QOR_HANDLER(winclear);
QOR_HANDLER(boxview);
QOR_HANDLER(dropzone);
QOR_HANDLER(shortcut);
QOR_HANDLER(mouseset);
// From here on the section declares wrappers, which get their arguments as an array and owe one
// result, instead of popping for themselves.
QOR_WRAPPER(getmessages);
QOR_WRAPPER(getmousein);
QOR_WRAPPER(getmousemessages);
QOR_WRAPPER(keyboardmessages);
QOR_WRAPPER(ismousein);
QOR_WRAPPER(windowgetnum);
QOR_WRAPPER(viewgetnum);

// Rectangles are passed as two corners, x1, y1, x2, y2, and not as a position with width and
// height. Numbers are doubles in these bridges because that is what number_arg and number_of
// return.
void qi_OpenWindow(double x1, double y1, double x2, double y2, const char *id, const char *title, QorInterface *app);
// This returns an int although closewin is declared as a statement handler, and pushing a result
// is the task of function codes only.
int qi_CloseWindow(const char *id, QorInterface *app);
void qi_SetLayout(const char *layout, const char *id, QorInterface *app);
// The four setters differ in what follows the option: a text, three numbers, a pair of numbers, or
// nothing. The option text then selects the setting within that shape.
void qi_WindowSet1(const char *option, const char *value, const char *id, QorInterface *app);
void qi_WindowSet2(const char *option, double r, double g, double b, const char *id, QorInterface *app);
void qi_WindowSet3(const char *option, double x, double y, const char *id, QorInterface *app);
void qi_WindowSet4(const char *option, const char *id, QorInterface *app);
// The id comes before the option here, while the setters above take the option first and the id
// last. Both are text, so a call with the two swapped still compiles.
int qi_WindowGet(const char *id, const char *option, QorInterface *app);
void qi_View(double x1, double y1, double x2, double y2, const char *id, const char *parentId, QorInterface *app);
void qi_WindowClear(const char *id, QorInterface *app);
// The border type travels as a double between two texts, so a conversion to a whole number or an
// enumeration is left to the bridge.
void qi_BoxView(double x1, double y1, double x2, double y2, const char *id, const char *label, double borderType,
                const char *parentId, QorInterface *app);
void qi_DropZone(const char *id, QorInterface *app);
int qi_ViewGet(const char *id, const char *option, QorInterface *app);
// Text results are returned as std::string by value, so the caller owns the characters and no
// buffer has to be released or kept alive between calls.
std::string qi_CheckMessages(QorInterface *app);
std::string qi_GetMouseIn(QorInterface *app);
std::string qi_GetMouseMessages(const char *view, QorInterface *app);
std::string qi_KeyboardMessages(const char *view, QorInterface *app);
int qi_IsMouseIn(const char *view, QorInterface *app);
// Three texts stand side by side in the order view, spec, text; the compiler cannot tell them
// apart.
void qi_ShortCut(const char *view, const char *spec, const char *text, QorInterface *app);
void qi_MouseSet(const char *option, QorInterface *app);

// (end of windows and views)


// ==================================================== drawing and bitmaps
// handlers/drawing.cpp: drawing, bitmaps, canvas and images.

QOR_HANDLER(drawtext);
// The drawing handlers pop the id of their target first where they have one, because it is written
// last in the source.
QOR_HANDLER(drawrect);
QOR_HANDLER(drawclear);
QOR_HANDLER(drawset1);
QOR_HANDLER(drawset2);
QOR_HANDLER(drawset3);
QOR_HANDLER(drawset4);
QOR_HANDLER(drawdot);
QOR_HANDLER(drawline);
QOR_HANDLER(drawcircle);
QOR_HANDLER(drawellipse);
QOR_HANDLER(drawcurve);
QOR_HANDLER(bitmap);
QOR_HANDLER(bitmapget);
QOR_HANDLER(bitmapget2);
QOR_HANDLER(bitmapgeticon);
QOR_HANDLER(bitmapdraw);
QOR_HANDLER(bitmapdraw2);
QOR_HANDLER(bitmapremove);
QOR_HANDLER(screenshot);
QOR_HANDLER(canvas);
// The four drawget wrappers differ in argument shape: three texts, two texts, one text, and two
// numbers followed by two texts.
QOR_WRAPPER(drawget1);
QOR_WRAPPER(drawget2);
QOR_WRAPPER(drawget3);
QOR_WRAPPER(drawget4);
QOR_WRAPPER(createimage);
QOR_WRAPPER(createimage2);
QOR_WRAPPER(createsvg);
QOR_WRAPPER(bitmapsave);

// The bridge translates this text itself, so a caller hands over the untranslated wording;
// translating it beforehand would run the translation twice.
void qi_DrawText(double x, double y, const char *text, const char *id, QorInterface *app);
void qi_DrawRect(double x1, double y1, double x2, double y2, const char *id, QorInterface *app);
void qi_DrawClear(const char *id, QorInterface *app);
void qi_DrawSet1(const char *font, const char *id, QorInterface *app);
// Neither this bridge nor qi_DrawSet3 takes an id, unlike qi_DrawSet1 and qi_DrawSet4, so a caller
// cannot direct these two settings at a named target.
void qi_DrawSet2(double outline, const char *pattern, QorInterface *app);
void qi_DrawSet3(const char *option, double value, QorInterface *app);
void qi_DrawSet4(const char *option, const char *colour, const char *id, QorInterface *app);
void qi_DrawDot(double x, double y, const char *id, QorInterface *app);
void qi_DrawLine(double x1, double y1, double x2, double y2, const char *id, QorInterface *app);
// The circle is given by a point and one radius, and the ellipse below by a point and two radii,
// unlike the corner pairs of the rectangle.
void qi_DrawCircle(double x, double y, double r, const char *id, QorInterface *app);
void qi_DrawEllipse(double x, double y, double rx, double ry, const char *id, QorInterface *app);
void qi_DrawCurve(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                  const char *id, QorInterface *app);
// The result types vary within this group: double for the first two, text for the third and int
// for the fourth. The wrapper must match its push to the type.
double qi_DrawGet1(const char *option, const char *text, const char *id, QorInterface *app);
double qi_DrawGet2(const char *option, const char *id, QorInterface *app);
std::string qi_DrawGet3(const char *option, QorInterface *app);
int qi_DrawGet4(double x, double y, const char *option, const char *id, QorInterface *app);
void qi_Bitmap(double width, double height, const char *id, QorInterface *app);
// The id comes before the source here, whereas the drawing bridges below put the bitmap first and
// the target last.
void qi_BitmapGet(double x1, double y1, double x2, double y2, const char *id, const char *source, QorInterface *app);
void qi_BitmapGet2(double size, const char *id, const char *path, QorInterface *app);
void qi_BitmapGetIcon(const char *id, const char *option, const char *argument, QorInterface *app);
void qi_BitmapDraw(double x, double y, const char *bitmap, const char *mode, const char *target, QorInterface *app);
// The first corner and the second are both passed on, which selects the two-corner drawing
// operation; qi_BitmapDraw passes a single point.
void qi_BitmapDraw2(double x1, double y1, double x2, double y2, const char *bitmap, const char *mode,
                    const char *target, QorInterface *app);
void qi_BitmapRemove(const char *id, QorInterface *app);
void qi_Screenshot(double x1, double y1, double x2, double y2, const char *id, QorInterface *app);
void qi_Canvas(double x1, double y1, double x2, double y2, const char *id, const char *view, QorInterface *app);
// Path comes before target in all three creation bridges. Each returns an int that its wrapper
// pushes as a number.
int qi_CreateImage(double x, double y, const char *path, const char *target, QorInterface *app);
int qi_CreateImage2(double x1, double y1, double x2, double y2, const char *path, const char *target,
                    QorInterface *app);
int qi_CreateSVG(double x1, double y1, double x2, double y2, const char *path, const char *target, QorInterface *app);
// The id leads here and the path follows, the reverse of the path-then-target order used for
// creating images.
int qi_BitmapSave(const char *id, const char *path, const char *type, QorInterface *app);

// (end of drawing and bitmaps)


// =========================================== buttons and simple controls
// handlers/buttons.cpp: buttons, check boxes, radio buttons, text
// controls, sliders, spin controls, colour controls, status bars ...

QOR_HANDLER(createbutton);
// Handlers in this section whose names differ only by a number are separate statement kinds, so a
// number is part of the name and not a version.
QOR_HANDLER(buttonimage);
QOR_HANDLER(createcheckbox);
QOR_HANDLER(checkboximage);
QOR_HANDLER(checkboxset);
QOR_HANDLER(createradiobutton);
QOR_HANDLER(radioset);
QOR_HANDLER(createtextcontrol);
QOR_HANDLER(textcontrol2);
QOR_HANDLER(textcontrol3);
QOR_HANDLER(textcontrol4);
QOR_HANDLER(createtext);
QOR_HANDLER(text2);
QOR_HANDLER(textalign);
QOR_HANDLER(slider1);
QOR_HANDLER(slider2);
QOR_HANDLER(slider3);
QOR_HANDLER(slider4);
QOR_HANDLER(slider5);
QOR_HANDLER(slider6);
QOR_HANDLER(option1);
QOR_HANDLER(option2);
QOR_HANDLER(option3);
QOR_HANDLER(option4);
QOR_HANDLER(option5);
QOR_HANDLER(colorcontrol1);
QOR_HANDLER(colorcontrol2);
QOR_HANDLER(tooltip);
QOR_HANDLER(tooltipcolor);
QOR_HANDLER(calendar1);
QOR_HANDLER(calendar3);
QOR_HANDLER(statusbar);
QOR_HANDLER(statusbarset);
QOR_HANDLER(spincontrol1);
QOR_HANDLER(spincontrol2);
QOR_HANDLER(texturl1);
QOR_HANDLER(texturl2);
// The wrappers read a control's state for use in an expression; the handlers above them act and
// leave no result.
QOR_WRAPPER(textcontrolget);
QOR_WRAPPER(calendar2);
QOR_WRAPPER(spincontrolget);
QOR_WRAPPER(sliderget);
QOR_WRAPPER(colorcontrolget);

void qi_CreateButton(double x1, double y1, double x2, double y2, const char *id, const char *label, const char *view,
                     QorInterface *app);
// The image for the pressed state comes before the normal one. All three images are texts, so a
// call in the more usual order of normal and then pressed would compile with the pictures
// exchanged.
void qi_ButtonImage(double x, double y, const char *id, const char *pressed, const char *normal, const char *disabled,
                    const char *view, QorInterface *app);
// The four images run on, off, disabled on, disabled off, followed by the initial state as a
// number.
void qi_CheckboxImage(double x, double y, const char *id, const char *on, const char *off, const char *disabledOn,
                      const char *disabledOff, double checked, const char *view, QorInterface *app);
void qi_CreateCheckBox(double x, double y, const char *id, const char *label, double checked, const char *view,
                       QorInterface *app);
// The state is a double because the value stack offers only texts and numbers; there is no
// separate kind for true and false.
void qi_CheckboxSet(const char *id, double value, QorInterface *app);
void qi_CreateRadioButton(double x, double y, const char *id, const char *label, double selected, const char *view,
                          QorInterface *app);
void qi_RadioSet(const char *id, double value, QorInterface *app);
void qi_CreateTextControl(double x1, double y1, double x2, double y2, const char *id, const char *label,
                          const char *text, const char *view, QorInterface *app);
// The numbered forms are told apart by what follows the id: a text, a number, or nothing.
void qi_TextControl2(const char *id, const char *text, QorInterface *app);
void qi_TextControl3(const char *id, double mode, QorInterface *app);
void qi_TextControl4(const char *id, QorInterface *app);
std::string qi_TextControlGet(const char *id, QorInterface *app);
void qi_CreateText(double x, double y, const char *id, const char *text, const char *view, QorInterface *app);
void qi_Text2(double x1, double y1, double x2, double y2, const char *id, const char *text, const char *view,
              QorInterface *app);
void qi_TextAlign(const char *id, const char *option, QorInterface *app);
void qi_Slider1(double x1, double y1, double x2, double y2, const char *id, const char *label, double minimum,
                double maximum, const char *view, QorInterface *app);
// This adds an options text between the range and the view; otherwise the arguments are those of
// qi_Slider1.
void qi_Slider2(double x1, double y1, double x2, double y2, const char *id, const char *label, double minimum,
                double maximum, const char *options, const char *view, QorInterface *app);
// The setters start again at 1 under the name qi_SetSlider, while the handlers are numbered
// slider1 to slider6. Match a handler to its bridge by argument shape, not by number.
void qi_SetSlider1(const char *id, const char *minLabel, const char *maxLabel, QorInterface *app);
void qi_SetSlider2(const char *id, const char *location, double count, QorInterface *app);
void qi_SetSlider3(const char *id, const char *option, double r, double g, double b, QorInterface *app);
void qi_SetSlider4(const char *id, double value, QorInterface *app);
int qi_SliderGet(const char *id, QorInterface *app);
// The five option bridges carry a text, three colour numbers, a pair, nothing or a flag after the
// option. A new option belongs to the form whose arguments fit it.
void qi_SetOption1(const char *id, const char *option, const char *text, QorInterface *app);
void qi_SetOption2(const char *id, const char *option, double r, double g, double b, QorInterface *app);
void qi_SetOption3(const char *id, const char *option, double x, double y, QorInterface *app);
void qi_SetOption4(const char *id, const char *option, QorInterface *app);
void qi_SetOption5(const char *id, const char *option, double flag, QorInterface *app);
void qi_ColorControl1(double x, double y, const char *id, const char *view, QorInterface *app);
void qi_ColorControl2(const char *id, double r, double g, double b, QorInterface *app);
// One component is returned per call, so reading a whole colour takes a call for each component.
int qi_ColorControlGet(const char *id, const char *component, QorInterface *app);
void qi_ToolTip(const char *id, const char *text, QorInterface *app);
void qi_ToolTipColor(const char *id, double r, double g, double b, QorInterface *app);
void qi_Calendar1(double x, double y, const char *id, const char *format, const char *date, const char *view,
                  QorInterface *app);
void qi_Calendar3(const char *id, const char *date, QorInterface *app);
// The number 2 belongs to the function that reads the calendar, while 1 and 3 are statements, so
// handlers and wrappers share one numbering.
std::string qi_Calendar2(const char *id, QorInterface *app);
void qi_StatusBar(double x1, double y1, double x2, double y2, const char *id, const char *label,
                  const char *trailingLabel, const char *view, QorInterface *app);
void qi_StatusBarSet(const char *id, const char *label, const char *trailingLabel, double value, QorInterface *app);
// The range and the step come as doubles in the order minimum, maximum, step; a fractional step
// such as 0.5 reaches the bridge unrounded.
void qi_SpinControl1(double x, double y, const char *id, const char *label, double minimum, double maximum,
                     double step, const char *view, QorInterface *app);
void qi_SpinControl2(const char *id, double value, QorInterface *app);
int qi_SpinControlGet(const char *id, QorInterface *app);
void qi_TextURL1(double x, double y, const char *id, const char *text, const char *url, const char *view,
                 QorInterface *app);
void qi_TextURL2(const char *id, const char *option, double r, double g, double b, QorInterface *app);

// (end of buttons and simple controls)


// ========================================================= list controls
// handlers/lists.cpp: list boxes, drop boxes, column boxes, tree boxes.

QOR_HANDLER(createlistbox);
// The names do not follow a single prefix: clearitems and removeitem stand beside the listbox
// handlers, and the columnbox handlers beside the filebox ones.
QOR_HANDLER(clearitems);
QOR_HANDLER(listboxadd1);
QOR_HANDLER(listboxadd2);
QOR_HANDLER(removeitem);
QOR_HANDLER(listboxremove);
QOR_HANDLER(listboxselect);
QOR_HANDLER(listsort);
QOR_HANDLER(createdropbox);
QOR_HANDLER(createitem);
QOR_HANDLER(dropboxclear);
QOR_HANDLER(dropboxremove);
QOR_HANDLER(dropboxselect);
QOR_HANDLER(treebox1);
QOR_HANDLER(treebox2);
QOR_HANDLER(treebox3);
QOR_HANDLER(treebox12);
QOR_HANDLER(treebox13);
QOR_HANDLER(treebox4);
QOR_HANDLER(treebox5);
QOR_HANDLER(treebox7);
QOR_HANDLER(treebox8);
QOR_HANDLER(treebox9);
QOR_HANDLER(treebox10);
QOR_HANDLER(treebox11);
QOR_HANDLER(treesort);
QOR_HANDLER(filebox);
QOR_HANDLER(columnboxadd);
QOR_HANDLER(fileboxadd2);
QOR_HANDLER(fileboxclear);
QOR_HANDLER(columnboxremove);
QOR_HANDLER(columnboxselect);
QOR_HANDLER(columnboxcolor);
// Each box offers a way to fetch an item, to count the items and to ask for a number; only the
// first of these gives text.
QOR_WRAPPER(listboxget);
QOR_WRAPPER(listboxcount);
QOR_WRAPPER(listboxgetnum);
QOR_WRAPPER(dropboxget);
QOR_WRAPPER(dropboxcount);
QOR_WRAPPER(dropboxgetnum);
QOR_WRAPPER(treeboxget);
QOR_WRAPPER(treeboxcount);
QOR_WRAPPER(treeboxgetnum);
QOR_WRAPPER(treeboxgetopt);
QOR_WRAPPER(columnboxget);
QOR_WRAPPER(columnboxcount);
QOR_WRAPPER(columnboxgetnum);

void qi_CreateListBox(double x1, double y1, double x2, double y2, const char *id, double scrollbars,
                      const char *view, QorInterface *app);
void qi_ClearItems(const char *id, QorInterface *app);
void qi_ListboxAdd1(const char *id, const char *text, QorInterface *app);
// The position comes before the text here, but after the text in qi_TreeBox12. The two are of
// different kinds, so a mix-up fails to compile.
void qi_ListboxAdd2(const char *id, double position, const char *text, QorInterface *app);
void qi_RemoveItem(const char *id, const char *text, QorInterface *app);
void qi_ListboxRemove(const char *id, double n, QorInterface *app);
void qi_ListboxSelect(const char *id, double n, QorInterface *app);
void qi_ListSort(const char *id, QorInterface *app);
std::string qi_ListboxGet(const char *id, double n, QorInterface *app);
int qi_ListboxCount(const char *id, QorInterface *app);
int qi_ListboxGetNum(const char *id, QorInterface *app);
void qi_CreateDropBox(double x1, double y1, double x2, double y2, const char *id, const char *label,
                      const char *view, QorInterface *app);
void qi_CreateItem(const char *id, const char *text, QorInterface *app);
void qi_DropBoxClear(const char *id, QorInterface *app);
void qi_DropBoxRemove(const char *id, double n, QorInterface *app);
void qi_DropBoxSelect(const char *id, double n, QorInterface *app);
std::string qi_DropBoxGet(const char *id, double n, QorInterface *app);
int qi_DropBoxCount(const char *id, QorInterface *app);
// The spelling is Dropbox here and DropBox in the neighbouring names. C++ distinguishes case, so a
// new call has to copy each name exactly.
int qi_DropboxGetNum(const char *id, QorInterface *app);
void qi_TreeBox1(double x1, double y1, double x2, double y2, const char *id, double scrollbars, const char *view,
                 QorInterface *app);
void qi_TreeBox2(const char *id, const char *text, QorInterface *app);
// The head comes before the text, and both are texts; the expanded flag follows as a number.
void qi_TreeBox3(const char *id, const char *head, const char *text, double expanded, QorInterface *app);
void qi_TreeBox12(const char *id, const char *text, double position, QorInterface *app);
void qi_Treebox13(const char *id, const char *text, double n, QorInterface *app);
void qi_TreeBox4(const char *id, QorInterface *app);
void qi_TreeBox5(const char *id, const char *text, QorInterface *app);
void qi_TreeBox7(const char *id, double n, QorInterface *app);
void qi_TreeBox8(const char *id, double n, QorInterface *app);
void qi_TreeBox9(const char *id, const char *head, const char *text, QorInterface *app);
void qi_TreeBox10(const char *id, const char *text, QorInterface *app);
void qi_TreeBox11(const char *id, const char *text, QorInterface *app);
void qi_TreeSort(const char *id, QorInterface *app);
std::string qi_TreeboxGet(const char *id, double n, QorInterface *app);
int qi_TreeboxCount(const char *id, QorInterface *app);
int qi_TreeboxGetNum(const char *id, QorInterface *app);
// Both a text and a number come after the id here, where qi_TreeboxGet takes only the number.
int qi_TreeboxGetOpt(const char *id, const char *text, double n, QorInterface *app);
void qi_FileBox(double x1, double y1, double x2, double y2, const char *id, double horizontalScrollbar,
                const char *options, const char *view, QorInterface *app);
// The column comes before the row, as in qi_ColumnBoxGet. Both are doubles, so a call written row
// first compiles and addresses a different cell.
void qi_ColumnBoxAdd(const char *id, double column, double row, double height, const char *text,
                     QorInterface *app);
// The maximum width precedes the minimum, and the width itself comes last. With four doubles in a
// row, only the order tells them apart.
void qi_FileBoxAdd2(const char *id, const char *title, double position, double maxWidth, double minWidth,
                    double width, const char *align, QorInterface *app);
void qi_FileBoxClear(const char *id, QorInterface *app);
void qi_ColumnBoxRemove(const char *id, double row, QorInterface *app);
void qi_ColumnBoxSelect(const char *id, double row, QorInterface *app);
void qi_ColumnBoxColor(const char *id, const char *option, double r, double g, double b, QorInterface *app);
std::string qi_ColumnBoxGet(const char *id, double column, double row, QorInterface *app);
int qi_ColumnBoxCount(const char *id, QorInterface *app);
int qi_ColumnboxGetNum(const char *id, QorInterface *app);

// (end of list controls)


// =========================================================== text editor
// handlers/texteditor.cpp: the multi-line text editor.

QOR_HANDLER(textedit);
// The handlers change the editor and the five textget wrappers read from it, each group with its
// own numbering.
QOR_HANDLER(textadd);
QOR_HANDLER(textset);
QOR_HANDLER(textset2);
QOR_HANDLER(textset3);
QOR_HANDLER(textcolor1);
QOR_HANDLER(textcolor2);
QOR_HANDLER(textclear);
QOR_WRAPPER(textget);
QOR_WRAPPER(textget2);
QOR_WRAPPER(textget3);
QOR_WRAPPER(textget4);
QOR_WRAPPER(textget5);

void qi_TextEdit(double x1, double y1, double x2, double y2, const char *id, double scrollbars, const char *view,
                 QorInterface *app);
void qi_TextAdd(const char *id, const char *text, QorInterface *app);
void qi_TextSet(const char *id, const char *option, QorInterface *app);
// This differs from qi_TextSet3 only in the kind of the value, a number here and a text there.
void qi_TextSet2(const char *id, const char *option, double value, QorInterface *app);
void qi_TextSet3(const char *id, const char *option, const char *value, QorInterface *app);
void qi_TextColor1(const char *id, const char *option, const char *word, QorInterface *app);
void qi_TextColor2(const char *id, const char *option, double r, double g, double b, QorInterface *app);
void qi_TextClear(const char *id, QorInterface *app);
std::string qi_TextGet(const char *id, QorInterface *app);
// Together with qi_TextGet this returns text, while forms 2, 4 and 5 return int, so the number in
// the name does not tell the result type.
std::string qi_TextGet3(const char *id, double line, QorInterface *app);
int qi_TextGet2(const char *id, const char *option, QorInterface *app);
// The line is a number here, while qi_TextGet5 takes a text in the same place.
int qi_TextGet4(const char *id, const char *option, double line, QorInterface *app);
int qi_TextGet5(const char *id, const char *option, const char *text, QorInterface *app);

// (end of text editor)


// ================================================= menus and containers
// handlers/menus.cpp: menus, pop-up menus, scroll, split, stack and tab
// views.

QOR_HANDLER(createmenu);
// The menu handlers come in parallel groups of three, one for a menu and one for a submenu.
QOR_HANDLER(menu2);
QOR_HANDLER(menu3);
QOR_HANDLER(submenu1);
QOR_HANDLER(submenu2);
QOR_HANDLER(submenu3);
QOR_HANDLER(tab);
QOR_HANDLER(tabset);
QOR_HANDLER(tabadd);
QOR_HANDLER(tabdel);
QOR_HANDLER(scrollbar);
QOR_HANDLER(scrollbarset1);
QOR_HANDLER(scrollbarset2);
QOR_HANDLER(splitview1);
QOR_HANDLER(splitview2);
QOR_HANDLER(splitview3);
QOR_HANDLER(stackview1);
QOR_HANDLER(stackview2);
// The pop-up menu is a function, unlike the other menu kinds, because it gives its result back to
// the expression that called it.
QOR_WRAPPER(popupmenu);
QOR_WRAPPER(scrollbarget);
QOR_WRAPPER(splitviewget);
QOR_WRAPPER(stackviewget);
QOR_WRAPPER(tabviewget);

void qi_CreateMenu(const char *head, const char *item, const char *shortcut, const char *view, QorInterface *app);
void qi_Menu2(const char *head, double radio, const char *view, QorInterface *app);
void qi_Menu3(const char *head, const char *item, const char *option, const char *view, QorInterface *app);
// The submenu bridges repeat the menu bridges with the submenu's name added after the head, so a
// change to one group usually concerns the other.
void qi_SubMenu1(const char *head, const char *submenu, const char *item, const char *shortcut, const char *view,
                 QorInterface *app);
void qi_SubMenu2(const char *head, const char *submenu, double radio, const char *view, QorInterface *app);
void qi_SubMenu3(const char *head, const char *submenu, const char *item, const char *option, const char *view,
                 QorInterface *app);
std::string qi_PopUpMenu(double x, double y, const char *items, const char *view, QorInterface *app);
// No id or view is taken, so a caller cannot ask about one particular menu.
int qi_MenuHeight(QorInterface *app);
void qi_Tab(double x1, double y1, double x2, double y2, const char *id, const char *orientation, const char *view,
            QorInterface *app);
void qi_TabSet(const char *id, double n, QorInterface *app);
void qi_TabAdd(const char *id, const char *label, QorInterface *app);
void qi_TabDel(const char *id, double n, QorInterface *app);
int qi_TabViewGet(const char *id, QorInterface *app);
void qi_Scrollbar(const char *id, double type, const char *target, QorInterface *app);
void qi_ScrollbarSet1(const char *id, const char *option, double value, QorInterface *app);
void qi_ScrollbarSet2(const char *id, const char *option, double a, double b, QorInterface *app);
// The result is a double, as is that of qi_SplitViewGet, so a fraction such as 0.25 survives; the
// bridges that return int cannot carry one.
double qi_ScrollbarGet(const char *id, const char *option, QorInterface *app);
void qi_SplitView1(double x1, double y1, double x2, double y2, const char *id, double vertical, double thickBar,
                   const char *view, QorInterface *app);
void qi_SplitView2(const char *id, const char *option, double position, QorInterface *app);
// Two minimum sizes are set in one call; qi_SplitView2 sets a single position.
void qi_SplitView3(const char *id, const char *option, double min1, double min2, QorInterface *app);
double qi_SplitViewGet(const char *id, const char *option, QorInterface *app);
// The number of views comes as a double after the id, and the parent view is last, as in the other
// bridges that create a container.
void qi_StackView1(double x1, double y1, double x2, double y2, const char *id, double count, const char *view,
                   QorInterface *app);
void qi_StackView2(const char *id, double n, QorInterface *app);
int qi_StackViewGet(const char *id, QorInterface *app);

// (end of menus and containers)


// ====================================== dialogs, desktop and threads
// handlers/dialogs.cpp: alerts, file panels, clipboard, printing, sound,
// threads, and the desktop keys of peek.

QOR_HANDLER(createalert);
// These are statements with no result; what a program reads back, such as a button choice or a
// file name, comes through the wrappers below.
QOR_HANDLER(clipboardcopy);
QOR_HANDLER(printerconfig);
QOR_HANDLER(soundstop);
QOR_HANDLER(soundwait);
QOR_WRAPPER(newalert);
QOR_WRAPPER(getloadfilepanel);
QOR_WRAPPER(getsavefilepanel);
QOR_WRAPPER(clipboardpaste);
QOR_WRAPPER(printer);
QOR_WRAPPER(sound);
QOR_WRAPPER(threadkill);
QOR_WRAPPER(threadget);
QOR_WRAPPER(iscomputeron);

void qi_CreateAlert(const char *text, const char *button, const char *type, QorInterface *app);
// Unlike qi_CreateAlert this takes three button labels and returns an int, so it serves a function
// and not a statement.
int qi_NewAlert(const char *text, const char *button1, const char *button2, const char *button3, const char *type,
                QorInterface *app);
std::string qi_LoadFilePanel(const char *mode, const char *title, const char *directory, QorInterface *app);
// The file name is added at the end; the first three texts are those of qi_LoadFilePanel in the
// same order.
std::string qi_SaveFilePanel(const char *mode, const char *title, const char *directory, const char *fileName,
                             QorInterface *app);
void qi_ClipboardCopy(const char *text, QorInterface *app);
std::string qi_ClipboardPaste(QorInterface *app);
void qi_PrinterConfig(const char *file, QorInterface *app);
int qi_Printer(const char *jobName, const char *settingsFile, const char *viewId, QorInterface *app);
int qi_Sound(const char *path, QorInterface *app);
// The id is a long, not a double, so a popped number is converted at the call. That conversion
// drops the fraction, 3.9 becoming 3, and is undefined for a value outside the range of long.
void qi_SoundStop(long id, QorInterface *app);
void qi_SoundWait(long id, QorInterface *app);
// The id is an int here but a long in the sound bridges, so the usable range may be narrower. The
// option is a text, as in qi_ThreadGet.
int qi_ThreadKill(const char *option, int id, QorInterface *app);
int qi_ThreadGet(const char *option, const char *name, QorInterface *app);
int qi_IsComputerOn(QorInterface *app);

// This has no qi_ prefix and takes the key as text. The result is a double, so it can be pushed as
// a number without conversion.
double gui_peek_key(const char *key, QorInterface *app);

// (end of dialogs, desktop and threads)

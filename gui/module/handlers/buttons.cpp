// The buttons and simple controls family: the handlers of its command kinds,
// the wrappers of its function codes, and its qi_ bridges. Its widgets live
// in gui/module/buttons/.
#include "gui/module/handlers/handlers.h"

#include "gui/module/core/QorGui.h"

// ------------------------------------------------------------- handlers

QOR_HANDLER(createbutton) {
    // The arguments are taken in the reverse of the order in which the bridge lists them, here
    // from view back to x1. They are taken in declarations because initializers run from left to
    // right, while the order in which a call evaluates its arguments is unspecified. Exchanging
    // two of them would put values under the wrong names.
    const char *view = text_arg(), *label = text_arg(), *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    // The test stands after the last argument is taken, so a command that stops here has still
    // taken its own arguments.
    if (!ready(cmd, app)) return;
    qi_CreateButton(x1, y1, x2, y2, id, label, view, app);
}

// The three image texts are read as disabled, normal, pressed and handed on as pressed, normal,
// disabled. They share one type, so the compiler would not notice an exchange.
QOR_HANDLER(buttonimage) {
    const char *view = text_arg(), *disabled = text_arg(), *normal = text_arg(), *pressed = text_arg();
    const char *id = text_arg();
    double y = number_arg(), x = number_arg();
    if (!ready(cmd, app)) return;
    qi_ButtonImage(x, y, id, pressed, normal, disabled, view, app);
}

// The number lies between texts and so needs a declaration of its own; reading it together with y
// and x would ask for a number where a text is due.
QOR_HANDLER(createcheckbox) {
    const char *view = text_arg();
    double checked = number_arg();
    const char *label = text_arg(), *id = text_arg();
    double y = number_arg(), x = number_arg();
    if (!ready(cmd, app)) return;
    qi_CreateCheckBox(x, y, id, label, checked, view, app);
}

// Within each pair the off image is read before the on image, and the disabled pair before the
// enabled one. The bridge takes the four in the opposite order: on, off, disabledOn, disabledOff.
QOR_HANDLER(checkboximage) {
    const char *view = text_arg();
    double checked = number_arg();
    const char *disabledOff = text_arg(), *disabledOn = text_arg(), *off = text_arg(), *on = text_arg();
    const char *id = text_arg();
    double y = number_arg(), x = number_arg();
    if (!ready(cmd, app)) return;
    qi_CheckboxImage(x, y, id, on, off, disabledOn, disabledOff, checked, view, app);
}

// The value stays a double up to the bridge, which turns it into an int; the handlers leave such
// conversions to the bridges.
QOR_HANDLER(checkboxset) {
    double value = number_arg();
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_CheckboxSet(id, value, app);
}

// The arguments lie as in createcheckbox, with selected in the place of checked.
QOR_HANDLER(createradiobutton) {
    const char *view = text_arg();
    double selected = number_arg();
    const char *label = text_arg(), *id = text_arg();
    double y = number_arg(), x = number_arg();
    if (!ready(cmd, app)) return;
    qi_CreateRadioButton(x, y, id, label, selected, view, app);
}

QOR_HANDLER(radioset) {
    double value = number_arg();
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_RadioSet(id, value, app);
}

// Four texts in a row: view, text, label, id. The label goes before the text in the bridge, so
// reading label first would swap the caption and the content.
QOR_HANDLER(createtextcontrol) {
    const char *view = text_arg(), *text = text_arg(), *label = text_arg(), *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_CreateTextControl(x1, y1, x2, y2, id, label, text, view, app);
}

// This command and the next two end in three overloads of TextControl: one with a text, one with
// an int and one with the id alone.
QOR_HANDLER(textcontrol2) {
    const char *text = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_TextControl2(id, text, app);
}

// The number called mode here is the one the bridge passes on as hidden.
QOR_HANDLER(textcontrol3) {
    double mode = number_arg();
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_TextControl3(id, mode, app);
}

QOR_HANDLER(textcontrol4) {
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_TextControl4(id, app);
}

// Places the text by a single point, where text2 takes two corners and goes to a method of its
// own.
QOR_HANDLER(createtext) {
    const char *view = text_arg(), *text = text_arg(), *id = text_arg();
    double y = number_arg(), x = number_arg();
    if (!ready(cmd, app)) return;
    qi_CreateText(x, y, id, text, view, app);
}

QOR_HANDLER(text2) {
    const char *view = text_arg(), *text = text_arg(), *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_Text2(x1, y1, x2, y2, id, text, view, app);
}

QOR_HANDLER(textalign) {
    const char *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_TextAlign(id, option, app);
}

// The maximum is read before the minimum because it is the later of the two; a range of 0 to 10 is
// met as 10, then 0.
QOR_HANDLER(slider1) {
    const char *view = text_arg();
    double maximum = number_arg(), minimum = number_arg();
    const char *label = text_arg(), *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_Slider1(x1, y1, x2, y2, id, label, minimum, maximum, view, app);
}

// As slider1, with the options text read between the view and the maximum.
QOR_HANDLER(slider2) {
    const char *view = text_arg(), *options = text_arg();
    double maximum = number_arg(), minimum = number_arg();
    const char *label = text_arg(), *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_Slider2(x1, y1, x2, y2, id, label, minimum, maximum, options, view, app);
}

// From here on the command numbers and the bridge numbers differ by two: slider3 calls
// qi_SetSlider1, and so on up to slider6 with qi_SetSlider4.
QOR_HANDLER(slider3) {
    const char *maxLabel = text_arg(), *minLabel = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_SetSlider1(id, minLabel, maxLabel, app);
}

// The count comes off first because it is the last argument of the bridge.
QOR_HANDLER(slider4) {
    double count = number_arg();
    const char *location = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_SetSlider2(id, location, count, app);
}

// Colour components are read blue first, so that a colour given as 10, 20, 30 is met as 30, 20, 10
// and still ends as r = 10, g = 20, b = 30.
QOR_HANDLER(slider5) {
    double b = number_arg(), g = number_arg(), r = number_arg();
    const char *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_SetSlider3(id, option, r, g, b, app);
}

QOR_HANDLER(slider6) {
    double value = number_arg();
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_SetSlider4(id, value, app);
}

// The five option commands share the id and the option text and differ in what follows them: a
// text, three numbers, two numbers, nothing, or one number.
QOR_HANDLER(option1) {
    const char *text = text_arg(), *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_SetOption1(id, option, text, app);
}

QOR_HANDLER(option2) {
    double b = number_arg(), g = number_arg(), r = number_arg();
    const char *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_SetOption2(id, option, r, g, b, app);
}

// The two numbers are read as y, then x, and unlike those of option2 and option5 they stay doubles
// on the whole way to SetOption.
QOR_HANDLER(option3) {
    double y = number_arg(), x = number_arg();
    const char *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_SetOption3(id, option, x, y, app);
}

QOR_HANDLER(option4) {
    const char *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_SetOption4(id, option, app);
}

QOR_HANDLER(option5) {
    double flag = number_arg();
    const char *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_SetOption5(id, option, flag, app);
}

QOR_HANDLER(colorcontrol1) {
    const char *view = text_arg(), *id = text_arg();
    double y = number_arg(), x = number_arg();
    if (!ready(cmd, app)) return;
    qi_ColorControl1(x, y, id, view, app);
}

// No option text precedes the components here, in contrast to slider5 and option2; reading one
// would take the id in its place.
QOR_HANDLER(colorcontrol2) {
    double b = number_arg(), g = number_arg(), r = number_arg();
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_ColorControl2(id, r, g, b, app);
}

QOR_HANDLER(tooltip) {
    const char *text = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_ToolTip(id, text, app);
}

QOR_HANDLER(tooltipcolor) {
    double b = number_arg(), g = number_arg(), r = number_arg();
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_ToolTipColor(id, r, g, b, app);
}

// The calendar numbers are split between commands and functions: 1 and 3 are handlers, while
// calendar2 is a wrapper further down because it returns a text.
QOR_HANDLER(calendar1) {
    const char *view = text_arg(), *date = text_arg(), *format = text_arg(), *id = text_arg();
    double y = number_arg(), x = number_arg();
    if (!ready(cmd, app)) return;
    qi_Calendar1(x, y, id, format, date, view, app);
}

QOR_HANDLER(calendar3) {
    const char *date = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_Calendar3(id, date, app);
}

QOR_HANDLER(statusbar) {
    const char *view = text_arg(), *trailing = text_arg(), *label = text_arg(), *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_StatusBar(x1, y1, x2, y2, id, label, trailing, view, app);
}

// The value is read first and the trailing label before the label, the reverse of the bridge's id,
// label, trailing, value.
QOR_HANDLER(statusbarset) {
    double value = number_arg();
    const char *trailing = text_arg(), *label = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_StatusBarSet(id, label, trailing, value, app);
}

// Of the three numbers the step is read first and the minimum last; a range of 1 to 9 by 2 is met
// as 2, 9, 1.
QOR_HANDLER(spincontrol1) {
    const char *view = text_arg();
    double step = number_arg(), maximum = number_arg(), minimum = number_arg();
    const char *label = text_arg(), *id = text_arg();
    double y = number_arg(), x = number_arg();
    if (!ready(cmd, app)) return;
    qi_SpinControl1(x, y, id, label, minimum, maximum, step, view, app);
}

QOR_HANDLER(spincontrol2) {
    double value = number_arg();
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_SpinControl2(id, value, app);
}

// The url is read before the text that is shown for it; both are plain texts, so only this order
// keeps them apart.
QOR_HANDLER(texturl1) {
    const char *view = text_arg(), *url = text_arg(), *text = text_arg(), *id = text_arg();
    double y = number_arg(), x = number_arg();
    if (!ready(cmd, app)) return;
    qi_TextURL1(x, y, id, text, url, view, app);
}

QOR_HANDLER(texturl2) {
    double b = number_arg(), g = number_arg(), r = number_arg();
    const char *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_TextURL2(id, option, r, g, b, app);
}

// ------------------------------------------------------------- wrappers

QOR_WRAPPER(textcontrolget) { result_text(qi_TextControlGet(text_of(args, 0), app)); }

// Wrappers pick their arguments by position instead of taking them in reverse, and hand the
// bridge's answer to result_text or result_number according to its type.
QOR_WRAPPER(calendar2) { result_text(qi_Calendar2(text_of(args, 0), app)); }

QOR_WRAPPER(spincontrolget) { result_number(qi_SpinControlGet(text_of(args, 0), app)); }

QOR_WRAPPER(sliderget) { result_number(qi_SliderGet(text_of(args, 0), app)); }

// Needs two arguments: the id at position 0 and the wanted component at position 1.
QOR_WRAPPER(colorcontrolget) { result_number(qi_ColorControlGet(text_of(args, 0), text_of(args, 1), app)); }

// ---------------------------------------------------------------- bridges

void qi_CreateButton(double x1, double y1, double x2, double y2, const char *id, const char *label, const char *view,
                     QorInterface *app) {
    // The label is translated before the switch to the GUI thread, so the lambda carries only the
    // finished text's pointer.
    const char *shown = translated(label);
    // The capture copies the pointers, not the characters behind them. The texts must therefore
    // stay valid until the lambda has run, which holds because the interpreter waits for the GUI
    // thread.
    on_gui(app, [=] { app->CreateButton(x1, y1, x2, y2, id, shown, view); });
}

void qi_ButtonImage(double x, double y, const char *id, const char *pressed, const char *normal, const char *disabled,
                    const char *view, QorInterface *app) {
    // The three image texts go through as given; translated() is applied to texts meant for
    // display.
    on_gui(app, [=] { app->ButtonImage(x, y, id, pressed, normal, disabled, view); });
}

void qi_CheckboxImage(double x, double y, const char *id, const char *on, const char *off, const char *disabledOn,
                      const char *disabledOff, double checked, const char *view, QorInterface *app) {
    // Converted ahead of the lambda, so the widget method receives an int and the double does not
    // travel further.
    int value = to_int(checked);
    on_gui(app, [=] { app->CheckboxImage(x, y, id, on, off, disabledOn, disabledOff, value, view); });
}

void qi_CreateCheckBox(double x, double y, const char *id, const char *label, double checked, const char *view,
                       QorInterface *app) {
    // Only the label is translated; the id must stay as the program wrote it, since later commands
    // look the control up by it.
    const char *shown = translated(label);
    int value = to_int(checked);
    on_gui(app, [=] { app->CreateCheckBox(x, y, id, shown, value, view); });
}

void qi_CheckboxSet(const char *id, double value, QorInterface *app) {
    int set = to_int(value);
    on_gui(app, [=] { app->CheckboxSet(id, set); });
}

void qi_CreateRadioButton(double x, double y, const char *id, const char *label, double selected, const char *view,
                          QorInterface *app) {
    const char *shown = translated(label);
    int value = to_int(selected);
    on_gui(app, [=] { app->CreateRadioButton(x, y, id, shown, value, view); });
}

void qi_RadioSet(const char *id, double value, QorInterface *app) {
    int set = to_int(value);
    on_gui(app, [=] { app->RadioSet(id, set); });
}

void qi_CreateTextControl(double x1, double y1, double x2, double y2, const char *id, const char *label,
                          const char *text, const char *view, QorInterface *app) {
    // Both the label and the initial content are translated, each on its own, before the one call
    // that creates the control.
    const char *shownLabel = translated(label), *shownText = translated(text);
    on_gui(app, [=] { app->CreateTextControl(x1, y1, x2, y2, id, shownLabel, shownText, view); });
}

void qi_TextControl2(const char *id, const char *text, QorInterface *app) {
    // A text set later is translated like the initial one in qi_CreateTextControl, so both follow
    // the same rule.
    const char *shown = translated(text);
    on_gui(app, [=] { app->TextControl(id, shown); });
}

void qi_TextControl3(const char *id, double mode, QorInterface *app) {
    // The int type selects the TextControl overload; a text in this place would replace the
    // content instead.
    int hidden = to_int(mode);
    on_gui(app, [=] { app->TextControl(id, hidden); });
}

void qi_TextControl4(const char *id, QorInterface *app) {
    on_gui(app, [=] { app->TextControl(id); });
}

std::string qi_TextControlGet(const char *id, QorInterface *app) {
    std::string result;
    // Captures by reference, since the lambda has to write into this function's local. That works
    // only because on_gui does not return before the lambda has run; a call that merely queued it
    // would return an empty text and leave a dangling reference.
    on_gui(app, [&] { result = app->TextControlGet(id); });
    return result;
}

void qi_CreateText(double x, double y, const char *id, const char *text, const char *view, QorInterface *app) {
    const char *shown = translated(text);
    on_gui(app, [=] { app->CreateText(x, y, id, shown, view); });
}

void qi_Text2(double x1, double y1, double x2, double y2, const char *id, const char *text, const char *view,
              QorInterface *app) {
    const char *shown = translated(text);
    on_gui(app, [=] { app->Text2(x1, y1, x2, y2, id, shown, view); });
}

void qi_TextAlign(const char *id, const char *option, QorInterface *app) {
    // The option is a keyword for the method to read, so it is passed on untranslated.
    on_gui(app, [=] { app->TextAlign(id, option); });
}

void qi_Slider1(double x1, double y1, double x2, double y2, const char *id, const char *label, double minimum,
                double maximum, const char *view, QorInterface *app) {
    const char *shown = translated(label);
    // Both bounds become ints here, so the slider is created with a whole-number range whatever
    // the program passed.
    int low = to_int(minimum), high = to_int(maximum);
    on_gui(app, [=] { app->Slider(x1, y1, x2, y2, id, shown, low, high, view); });
}

void qi_Slider2(double x1, double y1, double x2, double y2, const char *id, const char *label, double minimum,
                double maximum, const char *options, const char *view, QorInterface *app) {
    const char *shown = translated(label);
    int low = to_int(minimum), high = to_int(maximum);
    // The additional options text before the view selects the longer Slider overload; without it
    // this would be the call made by qi_Slider1.
    on_gui(app, [=] { app->Slider(x1, y1, x2, y2, id, shown, low, high, options, view); });
}

void qi_SetSlider1(const char *id, const char *minLabel, const char *maxLabel, QorInterface *app) {
    const char *shownMin = translated(minLabel), *shownMax = translated(maxLabel);
    // Four SetSlider overloads are told apart by their arguments alone: two texts here, then a
    // text and an int, a text and three ints, and a single int. Changing a local's type can
    // therefore redirect a call.
    on_gui(app, [=] { app->SetSlider(id, shownMin, shownMax); });
}

void qi_SetSlider2(const char *id, const char *location, double count, QorInterface *app) {
    // As an int the count selects the overload for marks; the location is passed on as given.
    int marks = to_int(count);
    on_gui(app, [=] { app->SetSlider(id, location, marks); });
}

void qi_SetSlider3(const char *id, const char *option, double r, double g, double b, QorInterface *app) {
    int red = to_int(r), green = to_int(g), blue = to_int(b);
    on_gui(app, [=] { app->SetSlider(id, option, red, green, blue); });
}

void qi_SetSlider4(const char *id, double value, QorInterface *app) {
    int set = to_int(value);
    on_gui(app, [=] { app->SetSlider(id, set); });
}

int qi_SliderGet(const char *id, QorInterface *app) {
    // The lambda fills this through the reference; 0 is the answer only if nothing assigns it.
    int result = 0;
    on_gui(app, [&] { result = app->SliderGet(id); });
    return result;
}

void qi_SetOption1(const char *id, const char *option, const char *text, QorInterface *app) {
    // The text is passed on as given, without translated(), unlike the labels of the creating
    // bridges.
    on_gui(app, [=] { app->SetOption(id, option, text); });
}

void qi_SetOption2(const char *id, const char *option, double r, double g, double b, QorInterface *app) {
    // All three components are converted before the lambda is built; no range is enforced at this
    // point, so limits such as 0 to 255 are left to the method.
    int red = to_int(r), green = to_int(g), blue = to_int(b);
    on_gui(app, [=] { app->SetOption(id, option, red, green, blue); });
}

void qi_SetOption3(const char *id, const char *option, double x, double y, QorInterface *app) {
    // With two doubles after the option this reaches a different SetOption overload than the
    // single int of qi_SetOption5.
    on_gui(app, [=] { app->SetOption(id, option, x, y); });
}

void qi_SetOption4(const char *id, const char *option, QorInterface *app) {
    on_gui(app, [=] { app->SetOption(id, option); });
}

void qi_SetOption5(const char *id, const char *option, double flag, QorInterface *app) {
    int set = to_int(flag);
    on_gui(app, [=] { app->SetOption(id, option, set); });
}

void qi_ColorControl1(double x, double y, const char *id, const char *view, QorInterface *app) {
    on_gui(app, [=] { app->ColorControl(x, y, id, view); });
}

void qi_ColorControl2(const char *id, double r, double g, double b, QorInterface *app) {
    int red = to_int(r), green = to_int(g), blue = to_int(b);
    // The same method name as in qi_ColorControl1, but the id in first place and three ints select
    // the overload for an existing control.
    on_gui(app, [=] { app->ColorControl(id, red, green, blue); });
}

int qi_ColorControlGet(const char *id, const char *component, QorInterface *app) {
    int result = 0;
    // The component text travels with the id, so one call fetches one component; a whole colour
    // takes three calls.
    on_gui(app, [&] { result = app->ColorControlGet(id, component); });
    return result;
}

void qi_ToolTip(const char *id, const char *text, QorInterface *app) {
    // The id names the control that gets the tip and stays untouched; only the tip's text is
    // translated.
    const char *shown = translated(text);
    on_gui(app, [=] { app->ToolTips(id, shown); });
}

void qi_ToolTipColor(const char *id, double r, double g, double b, QorInterface *app) {
    int red = to_int(r), green = to_int(g), blue = to_int(b);
    on_gui(app, [=] { app->ToolTipsColor(id, red, green, blue); });
}

void qi_Calendar1(double x, double y, const char *id, const char *format, const char *date, const char *view,
                  QorInterface *app) {
    // Format and date are passed on as given, since a translated date or format could no longer be
    // read as one.
    on_gui(app, [=] { app->Calendar(x, y, id, format, date, view); });
}

void qi_Calendar3(const char *id, const char *date, QorInterface *app) {
    on_gui(app, [=] { app->Calendar(id, date); });
}

std::string qi_Calendar2(const char *id, QorInterface *app) {
    std::string result;
    // Called with the id alone, Calendar returns a text; with a date added, as in qi_Calendar3, it
    // is used as a command without a result.
    on_gui(app, [&] { result = app->Calendar(id); });
    return result;
}

void qi_StatusBar(double x1, double y1, double x2, double y2, const char *id, const char *label,
                  const char *trailingLabel, const char *view, QorInterface *app) {
    // Both labels are handed over as given, without the translation that button and slider labels
    // get.
    on_gui(app, [=] { app->StatusBar(x1, y1, x2, y2, id, label, trailingLabel, view); });
}

void qi_StatusBarSet(const char *id, const char *label, const char *trailingLabel, double value, QorInterface *app) {
    // The value is handed on as the double it arrived as, with no to_int: 12.5 is still 12.5 at
    // this call, where a slider's value would already be an int.
    on_gui(app, [=] { app->StatusBarSet(id, label, trailingLabel, value); });
}

void qi_SpinControl1(double x, double y, const char *id, const char *label, double minimum, double maximum,
                     double step, const char *view, QorInterface *app) {
    const char *shown = translated(label);
    // The step is converted in the same way as the bounds, so all three reach the control as ints.
    int low = to_int(minimum), high = to_int(maximum), by = to_int(step);
    on_gui(app, [=] { app->SpinControl(x, y, id, shown, low, high, by, view); });
}

void qi_SpinControl2(const char *id, double value, QorInterface *app) {
    int set = to_int(value);
    on_gui(app, [=] { app->SpinControl(id, set); });
}

int qi_SpinControlGet(const char *id, QorInterface *app) {
    int result = 0;
    // The answer comes back through the reference, as in qi_SliderGet, and is read only after the
    // GUI thread is done.
    on_gui(app, [&] { result = app->SpinControlGet(id); });
    return result;
}

void qi_TextURL1(double x, double y, const char *id, const char *text, const char *url, const char *view,
                 QorInterface *app) {
    // Only the shown text is translated; the url must reach the control unchanged to keep naming
    // the same place.
    const char *shown = translated(text);
    on_gui(app, [=] { app->TextURL(x, y, id, shown, url, view); });
}

void qi_TextURL2(const char *id, const char *option, double r, double g, double b, QorInterface *app) {
    int red = to_int(r), green = to_int(g), blue = to_int(b);
    // The option text in second place and three ints select the colouring overload of TextURL, not
    // the one that creates the control.
    on_gui(app, [=] { app->TextURL(id, option, red, green, blue); });
}

// The GUI module's handlers of the GUI command kinds and function codes, and
// the qi_ bridge functions they call. Each handler pops its arguments (last
// first), names its line for GUI error reports and calls its bridge; each
// bridge runs one operation of the application object on the GUI thread.
#pragma once

#include <string>

struct command;
struct stackslot;
class QorInterface;

// The module's dispatch: one GUI command kind, one GUI function code
// (args in source order; pushes one result).
void gui_statement_kind(command *cmd, QorInterface *app);
void gui_function_code(command *cmd, QorInterface *app, stackslot *const *args);

// ------------------------------------------------ handlers of the kinds

void openwin(command *cmd, QorInterface *app);
void closewin(command *cmd, QorInterface *app);
void setlayout(command *cmd, QorInterface *app);
void winset1(command *cmd, QorInterface *app);
void winset2(command *cmd, QorInterface *app);
void winset3(command *cmd, QorInterface *app);
void winset4(command *cmd, QorInterface *app);
void view(command *cmd, QorInterface *app);
void winclear(command *cmd, QorInterface *app);
void boxview(command *cmd, QorInterface *app);
void dropzone(command *cmd, QorInterface *app);
void shortcut(command *cmd, QorInterface *app);
void createbutton(command *cmd, QorInterface *app);
void mouseset(command *cmd, QorInterface *app);

// ------------------------------------------ wrappers of function codes

void getmessages(command *cmd, QorInterface *app, stackslot *const *args);
void getmousein(command *cmd, QorInterface *app, stackslot *const *args);
void getmousemessages(command *cmd, QorInterface *app, stackslot *const *args);
void keyboardmessages(command *cmd, QorInterface *app, stackslot *const *args);
void ismousein(command *cmd, QorInterface *app, stackslot *const *args);
void windowgetnum(command *cmd, QorInterface *app, stackslot *const *args);
void viewgetnum(command *cmd, QorInterface *app, stackslot *const *args);

// ---------------------------------------------------------- the bridge

void qi_OpenWindow(double x1, double y1, double x2, double y2, const char *id, const char *title, QorInterface *app);
int qi_CloseWindow(const char *id, QorInterface *app);
void qi_SetLayout(const char *layout, const char *id, QorInterface *app);
void qi_WindowSet1(const char *option, const char *value, const char *id, QorInterface *app);
void qi_WindowSet2(const char *option, double r, double g, double b, const char *id, QorInterface *app);
void qi_WindowSet3(const char *option, double x, double y, const char *id, QorInterface *app);
void qi_WindowSet4(const char *option, const char *id, QorInterface *app);
int qi_WindowGet(const char *id, const char *option, QorInterface *app);
void qi_View(double x1, double y1, double x2, double y2, const char *id, const char *parentId, QorInterface *app);
void qi_WindowClear(const char *id, QorInterface *app);
void qi_BoxView(double x1, double y1, double x2, double y2, const char *id, const char *label, double borderType,
                const char *parentId, QorInterface *app);
void qi_DropZone(const char *id, QorInterface *app);
int qi_ViewGet(const char *id, const char *option, QorInterface *app);
std::string qi_CheckMessages(QorInterface *app);
std::string qi_GetMouseIn(QorInterface *app);
std::string qi_GetMouseMessages(const char *view, QorInterface *app);
std::string qi_KeyboardMessages(const char *view, QorInterface *app);
int qi_IsMouseIn(const char *view, QorInterface *app);
void qi_ShortCut(const char *view, const char *spec, const char *text, QorInterface *app);
void qi_MouseSet(const char *option, QorInterface *app);
void qi_CreateButton(double x1, double y1, double x2, double y2, const char *id, const char *label, const char *view,
                     QorInterface *app);

// The application object. The interpreter itself keeps here what every run
// needs: where the interpreter runs (the main thread; for a program that
// may use the GUI, after compiling, the thread "QorInterpreter" while the
// main thread waits for it), the exit code, the executable's directory, the
// names GUI error messages show, the file handed over by the desktop and
// the localisation switch (gui/interpreter/). The GUI (windows, views, the
// registry, the message queue) is the module libqorgui.so, loaded on the
// first GUI statement: then the main thread runs the Qt event loop, and the
// GUI methods of this class, defined in the module (gui/module/, one source
// file per widget family), run there. Text programs never load it. The
// module calls the interpreter's part only through the host table
// (gui/QorSeam.h): the forwarders below.
#pragma once

#include <pthread.h>
#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

#include "gui/QorSeam.h"

struct QorGuiState;  // the module's own part of the application object
class QorList;

class QorInterface {
public:
    QorInterface(int argc, char **argv, const char *signature);
    ~QorInterface();
    QorInterface(const QorInterface &) = delete;
    QorInterface &operator=(const QorInterface &) = delete;

    // Main thread: runs the interpreter (which ends the process).
    void Run();

    // Interpreter, still on the main thread, between compiling and running
    // a program that may use the GUI: runs `execution` on a thread of its
    // own, so that the main thread is free for the Qt event loop, serves
    // that loop once the program starts the GUI, and ends the process with
    // the exit code when the execution is over. Text programs run on the
    // main thread, which spares them starting a thread.
    [[noreturn]] void ExecuteOnThread(void (*execution)());

    const char *GetApplicationDirectory() const { return appDirectory; }
    int GetErrorCode() const { return errorCode; }
    const char *GetSignature() const { return signature; }
    void SetMainFileName(const char *name);
    void SetCurrentLineNumber(int line, const char *library);
    const char *CurrentFile() const { return currentFile; }
    int CurrentLine() const { return currentLine; }

    // The interpreter's part that the module uses too, forwarded through
    // the host table (so both binaries reach the one definition).
    //
    // Records the exit code, closes the GUI and ends the interpreter thread
    // (never returns when called from it).
    [[noreturn]] void KillThread(int code) {
        host->kill_thread(this, code);
        __builtin_unreachable();
    }
    // GUI errors: the two-line report, then the program stops with status
    // -1. On the interpreter thread they do not return. On the GUI thread
    // they mark the running operation as failed and return; the operation
    // returns at once and the bridge ends the program when the call is back.
    void Error(const char *id, const char *type) { host->error(this, id, type); }
    void ErrorGen(const char *message) { host->error_gen(this, message); }
    // Start of the GUI. The interpreter thread asks the main thread to run
    // the module's event loop and waits until the application exists; the
    // module reports that with GuiStarted from the main thread.
    void StartGui(const QorGuiModule *module) { host->start_gui(this, module); }
    void GuiStarted() { host->gui_started(this); }
    void SetRefsReceived(const char *path) { host->set_refs_received(this, path); }
    // The interpreter's table.
    const QorHost *host;

    // What the forwarders above reach (gui/interpreter/QorInterface.cpp).
    [[noreturn]] void EndExecution(int code);
    void ReportLookupError(const char *id, const char *type);
    void ReportGuiError(const char *text);
    void RequestGui(const QorGuiModule *module);
    void MarkGuiStarted();
    void StoreRefsReceived(const char *path);

    [[noreturn]] void ExitRequested();
    bool OperationFailed() const { return operationFailed.load(); }
    bool OnInterpreterThread() const;

    // Localisation (gui/interpreter/QorLocale.cpp): loads a language file.
    void SetLocalize(const char *file);

    // Strings for another running program (gui/interpreter/QorMessenger.cpp):
    // 0 sent, 1 not running, 2 would block, 3 timed out, 4 other failure.
    int MessageSend(const char *signature, const char *text);

    // The file most recently handed to the application ("" when none).
    std::string RefsReceived();

    bool GuiRunning();

    // ------------------------------------------------------------------
    // GUI operations, defined in the module and run on the GUI thread
    // (rectangles are x1, y1, x2, y2 as the program wrote them). One
    // section per widget family; each family defines its operations in
    // source files of its own under gui/module/<family>/.

    // ================================================= windows and views
    // gui/module/views/ and gui/module/core/QorMessages.cpp

    void OpenWindow(double x1, double y1, double x2, double y2, const char *id, const char *title);
    int CloseWindow(const char *id);
    void WindowSet(const char *option, const char *value, const char *id);
    void WindowSet(const char *option, const char *id);
    void WindowSet(const char *option, double x, double y, const char *id);
    void WindowSet(const char *option, int r, int g, int b, const char *id);
    int WindowGet(const char *id, const char *option);
    void View(double x1, double y1, double x2, double y2, const char *id, const char *parentId);
    void BoxView(double x1, double y1, double x2, double y2, const char *id, const char *label, int borderType,
                 const char *parentId);
    void SetLayout(const char *layout, const char *id);
    int ViewGet(const char *id, const char *option);
    void WindowClear(const char *id);
    void DropZone(const char *id);
    // Messages, mouse and keyboard. GetMessageString runs on the
    // interpreter thread (the buffers have their own lock); the others on
    // the GUI thread. The bridge sleeps the polling pause before each.
    std::string GetMessageString();
    void ShortCut(const char *view, const char *spec, const char *text);
    std::string KeyboardMessages(const char *view);
    std::string GetMouseMessages(const char *view);
    int IsMouseIn(const char *view);
    std::string GetMouseIn();
    void MouseSet(const char *option);

    // (end of windows and views)


    // ================================================ drawing and bitmaps
    // gui/module/drawing/. Unlike the other operations these run on the
    // interpreter thread: views record into their drawing lists and bitmaps
    // and canvases are painted there, under locks of their own. They go to
    // the GUI thread themselves only to look up an identifier, to read the
    // desktop's colours and icons, to grab the screen and to add a canvas.
    // (WindowSet with three numbers, the colour form, is one of them.)

    void DrawText(double x, double y, const char *text, const char *id);
    void DrawLine(double x1, double y1, double x2, double y2, const char *id);
    void DrawDot(double x, double y, const char *id);
    void DrawRect(double x1, double y1, double x2, double y2, const char *id);
    void DrawCircle(double x, double y, double r, const char *id);
    void DrawEllipse(double x, double y, double rx, double ry, const char *id);
    void DrawCurve(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                   const char *id);
    void DrawClear(const char *id, bool silent);
    void DrawSet1(const char *fontSpec, const char *id);
    void DrawSet2(int outline, const char *pattern);
    void DrawSet3(const char *option, int value);
    void DrawSet(const char *option, const char *colourSpec, const char *id);
    double DrawGet(const char *option, const char *text, const char *id);
    std::string DrawGet(const char *option);
    int DrawGet(double x, double y, const char *option, const char *id);
    void Bitmap(double width, double height, const char *id);
    void BitmapGet(double x1, double y1, double x2, double y2, const char *newId, const char *sourceId);
    void BitmapGet(double size, const char *newId, const char *path);
    void BitmapGetIcon(const char *newId, const char *option, const char *argument);
    void BitmapDraw(double x, double y, const char *bitmapId, const char *mode, const char *targetId);
    void BitmapDraw(double x1, double y1, double x2, double y2, const char *bitmapId, const char *mode,
                    const char *targetId);
    void BitmapRemove(const char *id);
    int BitmapSave(const char *id, const char *path, const char *type);
    void Screenshot(double x1, double y1, double x2, double y2, const char *newId);
    void Canvas(double x1, double y1, double x2, double y2, const char *id, const char *view);
    int CreateImage(double x, double y, const char *path, const char *target);
    int CreateImage(double x1, double y1, double x2, double y2, const char *path, const char *target);
    int CreateSVG(double x1, double y1, double x2, double y2, const char *path, const char *target);

    // The main program's file as the command line named it ("" when none).
    const char *MainFileName() const { return mainFileName ? mainFileName : ""; }
    // The family's state: drawing state, bitmaps, canvases.
    struct QorDrawing *drawing = nullptr;

    // (end of drawing and bitmaps)


    // ======================================= buttons and simple controls
    // gui/module/buttons/

    void CreateButton(double x1, double y1, double x2, double y2, const char *id, const char *label,
                      const char *view);
    void ButtonImage(double x, double y, const char *id, const char *pressedImage, const char *normalImage,
                     const char *disabledImage, const char *view);
    void CheckboxImage(double x, double y, const char *id, const char *onImage, const char *offImage,
                       const char *disabledOnImage, const char *disabledOffImage, int checked, const char *view);
    void CreateCheckBox(double x, double y, const char *id, const char *label, int checked, const char *view);
    void CheckboxSet(const char *id, int value);
    void CreateRadioButton(double x, double y, const char *id, const char *label, int selected, const char *view);
    void RadioSet(const char *id, int value);
    void CreateTextControl(double x1, double y1, double x2, double y2, const char *id, const char *label,
                           const char *text, const char *view);
    void TextControl(const char *id, const char *text);
    void TextControl(const char *id, int mode);
    void TextControl(const char *id);
    std::string TextControlGet(const char *id);
    void CreateText(double x, double y, const char *id, const char *text, const char *view);
    void Text2(double x1, double y1, double x2, double y2, const char *id, const char *text, const char *view);
    void TextAlign(const char *id, const char *option);
    void Slider(double x1, double y1, double x2, double y2, const char *id, const char *label, int minimum,
                int maximum, const char *view);
    void Slider(double x1, double y1, double x2, double y2, const char *id, const char *label, int minimum,
                int maximum, const char *options, const char *view);
    void SetSlider(const char *id, const char *minLabel, const char *maxLabel);
    void SetSlider(const char *id, const char *location, int count);
    void SetSlider(const char *id, const char *option, int r, int g, int b);
    void SetSlider(const char *id, int value);
    int SliderGet(const char *id);
    void SetOption(const char *id, const char *option, const char *text);
    void SetOption(const char *id, const char *option, int r, int g, int b);
    void SetOption(const char *id, const char *option);
    void SetOption(const char *id, const char *option, int flag);
    void SetOption(const char *id, const char *option, double x, double y);
    void ColorControl(double x, double y, const char *id, const char *view);
    void ColorControl(const char *id, int r, int g, int b);
    int ColorControlGet(const char *id, const char *component);
    void ToolTips(const char *id, const char *text);
    void ToolTipsColor(const char *id, int r, int g, int b);
    void Calendar(double x, double y, const char *id, const char *format, const char *date, const char *view);
    void Calendar(const char *id, const char *date);
    std::string Calendar(const char *id);
    void StatusBar(double x1, double y1, double x2, double y2, const char *id, const char *label,
                   const char *trailingLabel, const char *view);
    void StatusBarSet(const char *id, const char *label, const char *trailingLabel, double value);
    void SpinControl(double x, double y, const char *id, const char *label, int minimum, int maximum, int step,
                     const char *view);
    void SpinControl(const char *id, int value);
    int SpinControlGet(const char *id);
    void TextURL(double x, double y, const char *id, const char *text, const char *url, const char *view);
    void TextURL(const char *id, const char *option, int r, int g, int b);

    // (end of buttons and simple controls)


    // ===================================================== list controls
    // gui/module/lists/: list boxes (positions 1-based), drop boxes (the
    // marked item's index 0-based), tree boxes (positions in the full list,
    // collapsed items counted) and column boxes. Items and cells are added
    // through the lists' feeds (gui/module/lists/QorListFeed.h).

    void CreateListBox(double x1, double y1, double x2, double y2, const char *id, int scrollbars, const char *view);
    void ClearItems(const char *id);
    void ListboxSelect(const char *id, int n);
    void ListboxRemove(const char *id, int n);
    void RemoveItem(const char *id, const char *text);
    std::string ListboxGet(const char *id, int n);
    int ListboxCount(const char *id);
    int ListboxGetNum(const char *id);
    void ListSort(const char *id);

    void CreateDropBox(double x1, double y1, double x2, double y2, const char *id, const char *label,
                       const char *view);
    void CreateItem(const char *id, const char *text);
    void DropBoxSelect(const char *id, int n);
    void DropBoxRemove(const char *id, int n);
    void DropBoxClear(const char *id);
    int DropBoxCount(const char *id);
    std::string DropBoxGet(const char *id, int n);
    int DropboxGetNum(const char *id);

    void TreeBox1(double x1, double y1, double x2, double y2, const char *id, int scrollbars, const char *view);
    void TreeBox2(const char *id, const char *text);
    void TreeBox3(const char *id, const char *head, const char *text, int expanded);
    void TreeBox12(const char *id, const char *text, int position);
    void Treebox13(const char *id, const char *text, int n);
    void TreeBox4(const char *id);
    void TreeBox5(const char *id, const char *text);
    void TreeBox8(const char *id, int n);
    void TreeBox9(const char *id, const char *head, const char *text);
    void TreeBox7(const char *id, int n);
    void TreeBox10(const char *id, const char *text);
    void TreeBox11(const char *id, const char *text);
    void TreeSort(const char *id);
    std::string TreeboxGet(const char *id, int n);
    int TreeboxCount(const char *id);
    int TreeboxGetNum(const char *id);
    int TreeboxGetOpt(const char *id, const char *text, int n);

    void FileBox(double x1, double y1, double x2, double y2, const char *id, bool horizontalScrollbar,
                 const char *options, const char *view);
    void FileBoxAdd(const char *id, const char *title, int position, double maxWidth, double minWidth, double width,
                    const char *align);
    void FileBoxClear(const char *id);
    void ColumnBoxRemove(const char *id, int row);
    void ColumnBoxSelect(const char *id, int row);
    std::string ColumnBoxGet(const char *id, int column, int row);
    int ColumnBoxCount(const char *id);
    int ColumnboxGetNum(const char *id);
    void ColumnBoxColor(const char *id, const char *option, int r, int g, int b);

    // (end of list controls)


    // ======================================================= text editor
    // gui/module/texteditor/

    void TextEdit(double x1, double y1, double x2, double y2, const char *id, int scrollbars, const char *view);
    void TextAdd(const char *id, const char *text);
    void TextSet(const char *id, const char *option);
    void TextSet(const char *id, const char *option, int value);
    void TextSet(const char *id, const char *option, const char *value);
    void TextColor(const char *id, const char *option, const char *word);
    void TextColor(const char *id, const char *option, int r, int g, int b);
    void TextClear(const char *id);
    std::string TextGet(const char *id);
    std::string TextGet(const char *id, int line);
    int TextGet(const char *id, const char *option);
    int TextGet(const char *id, const char *option, int line);
    int TextGet(const char *id, const char *option, const char *text);

    // (end of text editor)


    // ============================================= menus and containers
    // gui/module/menus/

    void CreateMenu(const char *head, const char *item, const char *shortcut, const char *view);
    void SubMenu(const char *head, const char *submenu, const char *item, const char *shortcut, const char *view);
    void Menu(const char *head, int radio, const char *view);
    void SubMenu(const char *head, const char *submenu, int radio, const char *view);
    void Menu3(const char *head, const char *item, const char *option, const char *view);
    void SubMenu3(const char *head, const char *submenu, const char *item, const char *option, const char *view);
    // Runs the menu's own event loop until the user chooses or dismisses.
    std::string PopUpMenu(double x, double y, const char *items, const char *view);
    // Height of the first menu bar in window order; -1 when none (the
    // "menuheight" key of peek).
    int MenuHeight();
    void Tab(double x1, double y1, double x2, double y2, const char *id, const char *orientation, const char *view);
    void TabAdd(const char *id, const char *label);
    void TabSet(const char *id, int n);
    void TabDel(const char *id, int n);
    int TabViewGet(const char *id);
    void SplitView(double x1, double y1, double x2, double y2, const char *id, int vertical, int thickBar,
                   const char *view);
    void SplitView(const char *id, const char *option, double position);
    void SplitView(const char *id, const char *option, double min1, double min2);
    double SplitViewGet(const char *id, const char *option);
    void StackViews(double x1, double y1, double x2, double y2, const char *id, int count, const char *view);
    void StackViews(const char *id, int n);
    int StackViewGet(const char *id);
    void Scrollbar(const char *id, int type, const char *target);
    void ScrollbarSet(const char *id, const char *option, double value);
    void ScrollbarSet(const char *id, const char *option, double a, double b);
    double ScrollbarGet(const char *id, const char *option);

    // (end of menus and containers)


    // ================================== dialogs, desktop and threads
    // gui/module/dialogs/: modal alerts and file panels (they block the
    // interpreter while the windows go on), the clipboard, page setup and
    // printing, sounds, the system's threads and teams (these and
    // SoundWait run on the interpreter thread) and the desktop queries of
    // peek.

    void CreateAlert(const char *text, const char *button, const char *type);
    int NewAlert(const char *text, const char *button1, const char *button2, const char *button3, const char *type);
    std::string LoadFilePanel(const char *mode, const char *title, const char *directory);
    std::string SaveFilePanel(const char *mode, const char *title, const char *directory, const char *fileName);
    void ClipboardCopy(const char *text);
    std::string ClipboardPaste();
    void PrinterConfig(const char *file);
    int Printer(const char *jobName, const char *settingsFile, const char *viewId);
    int Sound(const char *path);
    void SoundStop(long id);
    void SoundWait(long id);
    bool SoundPlaying(long id);
    int ThreadKill(const char *option, int id);
    int ThreadGet(const char *option, const char *name);
    int IsComputerOn();
    int DeskbarParam(const char *option);
    int DesktopParam(bool wantWidth);
    int TabHeight();
    double ScrollbarWidth();

    // (end of dialogs, desktop and threads)


    // The module's part: Qt application, message buffers, registry.
    QorGuiState *gui = nullptr;
    QorList *viewList = nullptr;

private:
    pthread_t interpreterThread{};
    int errorCode = 0;
    pid_t ownerPid = 0;  // a forked child (inkey$) must not act as the application
    char appDirectory[4096] = "";
    char signature[1024] = "";
    char *mainFileName = nullptr;
    const char *currentFile = "";
    int currentLine = -1;
    void *threadArguments[3] = {};
    void (*threadExecution)() = nullptr;
    std::atomic<bool> operationFailed{false};

    // Main thread and interpreter thread agree here on the GUI's start and
    // the interpreter's end.
    std::mutex stateMutex;
    std::condition_variable stateChanged;
    const QorGuiModule *guiModule = nullptr;
    bool guiRequested = false;
    bool guiRunning = false;
    bool interpreterEnded = false;

    std::mutex refsMutex;
    std::string refsRec;
    bool refsFromArguments = false;

    static void *StartExecution(void *app);
};

// The language switch and the translation of user-visible labels: with
// localisation on, the loaded translation of text (text itself when there is
// none); otherwise text unchanged.
extern bool localize;
const char *_L(const char *text);

// The name under which a program with this signature listens for strings
// from other programs, in the user's runtime directory (created for the user
// alone when missing). False when no safe directory can be had.
bool qor_socket_path(const char *signature, std::string &path);

// ------------------------------------------------------------- the bridge

const char *qi_GetApplicationDirectory(QorInterface *app);
void qi_SetMainFileName(const char *name, QorInterface *app);
void qi_SetCurrentLineNumber(int line, const char *library, QorInterface *app);
int qi_GetErrorCode(QorInterface *app);
[[noreturn]] void qi_exit(int code, QorInterface *app);
void qi_SetLocalize(QorInterface *app);
void qi_SetLocalize2(const char *file, QorInterface *app);
std::string qi_Translate(const char *text, QorInterface *app);
int qi_MessageSend(const char *signature, const char *text, QorInterface *app);

// The full-screen terminal on curses: starting and leaving the screen,
// cursor moves, colour pairs, screen strings (getscreen$ and putscreen),
// and key reading with names for the special keys (inkey$).
#include "io/terminal.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>
#include <utility>

#include <curses.h>
#include <dlfcn.h>

#include "handlers.h"
#include "runtime/stack.h"

#ifndef QOR_CURSES_LIBRARY
#define QOR_CURSES_LIBRARY "libncurses.so.6"
#endif

// ------------------------------------------------------ the curses library

// Most programs never start the screen, so curses is not linked: the
// library is loaded when the screen first starts (curinit), and this file
// reaches every curses function and variable through the table below. The
// header's own macros (getyx, scroll, mvwaddch ...) expand into these
// names too. A curses function used here but missing from the list shows
// up as an undefined reference when the interpreter is linked.
#define CURSES_FUNCTIONS(X)                                                                       \
    X(newterm) X(endwin) X(isendwin) X(def_prog_mode) X(reset_prog_mode) X(cbreak) X(nocbreak)  \
    X(echo) X(noecho) X(keypad) X(intrflush) X(leaveok) X(scrollok) X(curs_set) X(flushinp)     \
    X(wtimeout) X(wgetch) X(wmove) X(waddch) X(wscrl) X(wclear) X(wrefresh)                     \
    X(wattrset) X(wbkgdset) X(has_colors) X(start_color) X(can_change_color) X(init_pair)       \
    X(init_color) X(pair_content) X(win_wch) X(getcchar) X(ungetch) X(set_escdelay)
#define CURSES_VARIABLES(X) X(WINDOW *, stdscr) X(int, LINES) X(int, COLS) X(int, COLORS) X(int, COLOR_PAIRS)

namespace {

struct curses_library {
#define CURSES_FUNCTION_POINTER(name) decltype(&::name) name;
#define CURSES_VARIABLE_POINTER(type, name) type *name;
    CURSES_FUNCTIONS(CURSES_FUNCTION_POINTER)
    CURSES_VARIABLES(CURSES_VARIABLE_POINTER)
#undef CURSES_FUNCTION_POINTER
#undef CURSES_VARIABLE_POINTER
};

curses_library curses_api;
bool curses_loaded = false;

// Loads the library and fills the table once; false (with the reason in
// `string`) when the library or one of its names is missing.
bool load_curses() {
    if (curses_loaded) return true;
    void *library = dlopen(QOR_CURSES_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char *why = dlerror();
        std::snprintf(string, STRING_SIZE, "Couldn't load the terminal library: %s", why ? why : QOR_CURSES_LIBRARY);
        return false;
    }
    const char *missing = nullptr;
#define CURSES_LOAD_FUNCTION(name)                                                        \
    curses_api.name = reinterpret_cast<decltype(curses_api.name)>(dlsym(library, #name)); \
    if (!curses_api.name && !missing) missing = #name;
#define CURSES_LOAD_VARIABLE(type, name)                              \
    curses_api.name = static_cast<type *>(dlsym(library, #name)); \
    if (!curses_api.name && !missing) missing = #name;
    CURSES_FUNCTIONS(CURSES_LOAD_FUNCTION)
    CURSES_VARIABLES(CURSES_LOAD_VARIABLE)
#undef CURSES_LOAD_FUNCTION
#undef CURSES_LOAD_VARIABLE
    if (missing) {
        std::snprintf(string, STRING_SIZE, "Couldn't load the terminal library: %s lacks '%s'", QOR_CURSES_LIBRARY,
                      missing);
        dlclose(library);
        return false;
    }
    curses_loaded = true;
    return true;
}

}  // namespace

// From here on the curses names are the table's.
#define newterm curses_api.newterm
#define set_escdelay curses_api.set_escdelay
#define endwin curses_api.endwin
#define isendwin curses_api.isendwin
#define def_prog_mode curses_api.def_prog_mode
#define reset_prog_mode curses_api.reset_prog_mode
#define cbreak curses_api.cbreak
#define nocbreak curses_api.nocbreak
#define echo curses_api.echo
#define noecho curses_api.noecho
#define keypad curses_api.keypad
#define intrflush curses_api.intrflush
#define leaveok curses_api.leaveok
#define scrollok curses_api.scrollok
#define curs_set curses_api.curs_set
#define flushinp curses_api.flushinp
#define wtimeout curses_api.wtimeout
#define wgetch curses_api.wgetch
#define wmove curses_api.wmove
#define waddch curses_api.waddch
#define wscrl curses_api.wscrl
#define wclear curses_api.wclear
#define wrefresh curses_api.wrefresh
#define wattrset curses_api.wattrset
#define wbkgdset curses_api.wbkgdset
#define has_colors curses_api.has_colors
#define start_color curses_api.start_color
#define can_change_color curses_api.can_change_color
#define init_pair curses_api.init_pair
#define init_color curses_api.init_color
#define pair_content curses_api.pair_content
#define win_wch curses_api.win_wch
#define getcchar curses_api.getcchar
#define ungetch curses_api.ungetch
#define stdscr (*curses_api.stdscr)
#define LINES (*curses_api.LINES)
#define COLS (*curses_api.COLS)
#define COLORS (*curses_api.COLORS)
#define COLOR_PAIRS (*curses_api.COLOR_PAIRS)

int curinized = 0;
short stdfc = 1, stdbc = 0;
int termpid = -1;
const char *ykey[42];

namespace {

bool colours_prepared = false;  // initcol has run
bool have_colours = false;      // the terminal shows the 63 pairs
bool exit_hook_installed = false;

const char *const need_clear_screen = "need to call 'clear screen' first";

// Program colour numbers to curses colours and back.
const short yc2oc_table[8] = {COLOR_BLACK, COLOR_WHITE,  COLOR_RED,  COLOR_BLUE,
                              COLOR_GREEN, COLOR_YELLOW, COLOR_CYAN, COLOR_MAGENTA};
const char *const colour_names[8][2] = {
    {"black", "bla"}, {"white", "whi"}, {"red", "red"},   {"blue", "blu"},
    {"green", "gre"}, {"yellow", "yel"}, {"cyan", "cya"}, {"magenta", "mag"}};
const char *const short_names[8] = {"Bla", "Whi", "Red", "Blu", "Gre", "Yel", "Cya", "Mag"};

short yc2oc(int yc) { return (yc >= 0 && yc < 8) ? yc2oc_table[yc] : -1; }

int oc2yc(int oc) {
    for (int yc = 0; yc < 8; yc++)
        if (yc2oc_table[yc] == oc) return yc;
    return -1;
}

const char *yc2short(int yc) { return (yc >= 0 && yc < 8) ? short_names[yc] : "***"; }

// Looks a colour name up, ignoring case; -1 when it is none of the table's.
// The name is lower-cased in place, so messages show it that way.
int name2yc(char *name) {
    for (char *p = name; *p; p++) *p = (char)std::tolower((unsigned char)*p);
    for (int yc = 0; yc < 8; yc++)
        if (!std::strcmp(name, colour_names[yc][0]) || !std::strcmp(name, colour_names[yc][1]))
            return yc;
    return -1;
}

chtype pair_attr(int fg, int bg) { return COLOR_PAIR(8 * fg + bg); }

chtype normal_attr() { return have_colours ? pair_attr(stdfc, stdbc) : A_NORMAL; }

// A popped coordinate as a whole number; NaN and huge values are tamed so
// that the conversion to int is always defined.
int to_int(double value) {
    if (std::isnan(value)) return 0;
    if (value > 1e8) return 100000000;
    if (value < -1e8) return -100000000;
    return (int)value;
}

int clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

// The text of a popped string (empty when the entry carries none).
const char *popped_text() {
    qstring *s = pop(stSTRING)->str;
    return s ? s->text : "";
}

bool on_screen(long long col, long long row) {
    return col >= 0 && col < COLS && row >= 0 && row < LINES;
}

// ------------------------------------------------------------ leaving

void restore_at_exit() {
    if (curinized && !isendwin()) endwin();
}

// A fatal signal while the screen is up: give the terminal back, then die
// of the signal as if nothing had been caught.
void restore_and_die(int sig) {
    if (curinized && !isendwin()) endwin();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Signals whose default action kills the process get a handler that first
// restores the terminal; signals the program already handles are left alone.
const int fatal_signals[] = {SIGHUP, SIGINT, SIGQUIT, SIGABRT, SIGTERM, SIGSEGV, SIGFPE, SIGBUS};

void guard_fatal_signals() {
    for (int sig : fatal_signals) {
        struct sigaction old;
        if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_DFL)
            std::signal(sig, restore_and_die);
    }
}

// ----------------------------------------------------------- key names

void copy_name(char *buf, const char *name) {
    std::snprintf(buf, 20, "%s", name);
}

// The name of one key code from wgetch.
void name_key(int code, char *buf) {
    if (!ykey[0]) init_ykey();
    int index = -1;
    switch (code) {
    case KEY_UP: index = 1; break;
    case KEY_DOWN: index = 2; break;
    case KEY_LEFT: index = 3; break;
    case KEY_RIGHT: index = 4; break;
    case KEY_DC: index = 5; break;
    case KEY_IC:
    case KEY_IL: index = 6; break;
    case KEY_CLEAR: index = 7; break;
    case KEY_HOME: index = 8; break;
    case KEY_END: index = 9; break;
    case KEY_BACKSPACE: index = 35; break;
    case KEY_NPAGE: index = 36; break;
    case KEY_PPAGE: index = 37; break;
    case KEY_ENTER: index = 38; break;
    default:
        if (code >= KEY_F0 && code <= KEY_F(24)) index = 10 + (code - KEY_F0);
    }
    if (index >= 0) {
        copy_name(buf, ykey[index]);
    } else if (code >= 0 && code <= 255 && std::isprint(code)) {
        buf[0] = (char)code;
        buf[1] = '\0';
    } else if (code == 9) {
        copy_name(buf, ykey[40]);
    } else if (code == 10) {
        copy_name(buf, ykey[38]);
    } else if (code == 27) {
        copy_name(buf, ykey[39]);
    } else if (code == 127) {
        copy_name(buf, ykey[5]);
    } else if (code >= 0 && code <= 510) {
        std::snprintf(buf, 20, "key%x", code);
    } else {
        buf[0] = '\0';
    }
}

// A typed character of several bytes (UTF-8 in a UTF-8 locale) arrives a
// byte at a time; after its first byte `lead`, the rest is read and the
// character is its key name. False when lead starts no such character; a
// sequence that turns out broken names the first byte as key%x.
bool read_character(int lead, char *name) {
    if (MB_CUR_MAX == 1 || lead < 0xC2 || lead > 0xF4) return false;
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char bytes[5] = {(char)lead};
    int n = 1;
    wtimeout(stdscr, 100);  // the terminal sends the bytes together
    while (n < length) {
        int c = wgetch(stdscr);
        if (c == ERR) break;
        if (c > 255 || (c & 0xC0) != 0x80) {
            ungetch(c);  // the next key, not part of this character
            break;
        }
        bytes[n++] = (char)c;
    }
    bytes[n] = '\0';
    std::mbstate_t state{};
    wchar_t character;
    if (n == length && std::mbrtowc(&character, bytes, (size_t)n, &state) == (size_t)n &&
        std::iswprint(character))
        copy_name(name, bytes);
    else
        std::snprintf(name, 20, "key%x", lead);
    return true;
}

// Reads one key and writes its name into name, waiting at most maxtime
// seconds (no limit when negative); returns its code, ERR when the time
// passes without a key, at the end of input, or when a signal the program
// catches (ON INTERRUPT) cuts the wait short, so the run can stop before
// the next command. Input is taken a character at a time without echo
// while waiting; the program's terminal mode is restored afterwards.
int read_key_code(double maxtime, char *name) {
    cbreak();
    noecho();
    int wait_ms = -1;
    if (maxtime >= 0) wait_ms = maxtime * 1000 >= INT_MAX ? INT_MAX : (int)std::ceil(maxtime * 1000);
    wtimeout(stdscr, wait_ms);
    int code = wgetch(stdscr);
    if (code != ERR && !read_character(code, name)) name_key(code, name);
    wtimeout(stdscr, -1);
    // An interrupted read or the end of input leaves an error entry in
    // curses' key queue, which would end the next line input at once.
    if (code == ERR) flushinp();
    // Back to the program mode: line input with curses' own echo.
    nocbreak();
    echo();
    reset_prog_mode();
    return code;
}

// ------------------------------------------------------ screen strings

// Draws one ten-byte cell (or what is left of it at the end of the text)
// at row, col. Past the end, the cell is a blank in the default pair.
void draw_cell(const char *text, size_t len, size_t offset, int row, int col) {
    char ch = ' ';
    chtype attr = 0;
    if (offset < len) {
        ch = text[offset];
        if (!std::isprint((unsigned char)ch)) ch = ' ';
        int fg = 1, bg = 1;  // unreadable colour names count as white
        char name[4] = {0, 0, 0, 0};
        if (offset + 5 <= len) {
            std::memcpy(name, text + offset + 2, 3);
            int yc = name2yc(name);
            if (yc >= 0) fg = yc;
        }
        if (offset + 9 <= len) {
            std::memcpy(name, text + offset + 6, 3);
            int yc = name2yc(name);
            if (yc >= 0) bg = yc;
        }
        attr = have_colours ? pair_attr(fg, bg) : A_NORMAL;
    }
    mvwaddch(stdscr, row, col, (unsigned char)ch | attr);
}

// The character shown at row, col and its colour pair; a cell holds one
// byte, so anything but printable ASCII reads as a blank.
char shown_character(int row, int col, int *pair) {
    cchar_t cell;
    wchar_t text[CCHARW_MAX + 1] = {};
    attr_t attributes = 0;
    NCURSES_PAIRS_T cell_pair = 0;
    *pair = 0;
    if (wmove(stdscr, row, col) == ERR || win_wch(stdscr, &cell) == ERR ||
        getcchar(&cell, text, &attributes, &cell_pair, nullptr) == ERR)
        return ' ';
    *pair = cell_pair;
    return text[0] >= 32 && text[0] < 127 ? (char)text[0] : ' ';
}

void append_cell(qstring **out, char ch, const char *fg, const char *bg) {
    char cell[16];
    int n = std::snprintf(cell, sizeof cell, "%c:%s:%s,", ch, fg, bg);
    *out = qs_append(*out, cell, (size_t)n);
}

// ---------------------------------------------------------- line input

// Moves the cursor one cell back, to the end of the row above at a row's start.
void step_back() {
    int row, col;
    getyx(stdscr, row, col);
    if (col > 0)
        col--;
    else if (row > 0)
        row--, col = COLS - 1;
    wmove(stdscr, row, col);
}

// Blanks the n cells before the cursor and leaves the cursor on the first.
void erase_cells(int n) {
    bool scrolling = is_scrollok(stdscr);
    scrollok(stdscr, FALSE);  // a blank in the bottom-right corner must not scroll
    for (int i = 0; i < n; i++) {
        step_back();
        int row, col;
        getyx(stdscr, row, col);
        waddch(stdscr, ' ');
        wmove(stdscr, row, col);
    }
    scrollok(stdscr, scrolling);
}

// Echoes one typed byte; returns the number of cells it took (control
// characters show as ^X; the first bytes of a character of several bytes
// take none, curses shows it with its last), so that erasing it takes back
// exactly those.
int echo_byte(int c) {
    int row0, col0, row1, col1;
    getyx(stdscr, row0, col0);
    waddch(stdscr, c == '\t' ? ' ' : (chtype)c);
    getyx(stdscr, row1, col1);
    int cells = (row1 - row0) * COLS + (col1 - col0);
    if (cells < 0) cells += COLS;  // the screen scrolled under the last row
    return cells < 255 ? cells : 255;
}

// Reads one line on the screen: typed bytes are echoed, backspace erases
// one, Ctrl-U the whole line, RETURN ends it; at most max bytes are kept
// (further typing is ignored). The terminal stays in character mode with
// interrupts live, so Ctrl-C works as anywhere else. End of input or a
// caught signal ends the line early. Afterwards the cursor is at the start
// of the next row (scrolling on the last row). Returns the length.
int read_screen_line(char *buffer, int max) {
    static unsigned char widths[STRING_SIZE];
    if (max > (int)STRING_SIZE) max = (int)STRING_SIZE;
    int len = 0;
    cbreak();
    noecho();
    wtimeout(stdscr, -1);
    for (;;) {
        int c = wgetch(stdscr);
        if (c == ERR) {
            flushinp();  // drops the error entry an interrupted read leaves queued
            break;
        }
        if (c == '\n' || c == '\r' || c == KEY_ENTER) break;
        if (c == KEY_BACKSPACE || c == 127 || c == 8) {
            // One character: its last byte and the bytes before it that took no cell.
            if (len > 0) {
                int cells = widths[--len];
                while (len > 0 && widths[len - 1] == 0) cells += widths[--len];
                erase_cells(cells);
            }
        } else if (c == 21) {
            while (len > 0) erase_cells(widths[--len]);
        } else if (c >= 0 && c <= 255 && len < max) {
            buffer[len] = (char)c;
            widths[len++] = (unsigned char)echo_byte(c);
        }
        wrefresh(stdscr);
    }
    buffer[len] = '\0';
    nocbreak();
    echo();
    reset_prog_mode();
    curses_newline();
    return len;
}

}  // namespace

void init_ykey() {
    static const char *const names[42] = {
        "error", "up",  "down", "left", "right", "del", "ins", "clear", "home", "end",
        "f0",    "f1",  "f2",   "f3",   "f4",    "f5",  "f6",  "f7",    "f8",   "f9",
        "f10",   "f11", "f12",  "f13",  "f14",   "f15", "f16", "f17",   "f18",  "f19",
        "f20",   "f21", "f22",  "f23",  "f24",   "backspace", "scrndown", "scrnup", "enter", "esc",
        "tab",   ""};
    for (int i = 0; i < 42; i++) ykey[i] = names[i];
}

// ------------------------------------------------------ screen life cycle

void curinit() {
    if (curinized) return;
    if (!ykey[0]) init_ykey();
    if (!load_curses()) {
        error(ERROR, string);
        return;
    }
    // curses puts handlers of its own on some of these; what the program
    // had before curses started is what counts.
    struct sigaction before[sizeof fatal_signals / sizeof fatal_signals[0]];
    for (size_t i = 0; i < sizeof fatal_signals / sizeof fatal_signals[0]; i++)
        sigaction(fatal_signals[i], nullptr, &before[i]);
    // The screen shows text in the user's character set (UTF-8 as a rule),
    // so a character of several bytes takes one cell, not one per byte.
    std::setlocale(LC_CTYPE, "");
    SCREEN *screen = newterm(nullptr, stdout, stdin);
    for (size_t i = 0; i < sizeof fatal_signals / sizeof fatal_signals[0]; i++)
        sigaction(fatal_signals[i], &before[i], nullptr);
    if (!screen) {
        const char *term = std::getenv("TERM");
        std::snprintf(string, STRING_SIZE, "Couldn't start the terminal screen for terminal type '%s'",
                      term ? term : "");
        error(ERROR, string);
        return;
    }
    // curses waits a second after Escape for the rest of a key sequence;
    // a terminal sends those at once, so the Escape key comes through in
    // 25 ms unless the user set ESCDELAY.
    if (!std::getenv("ESCDELAY")) set_escdelay(25);
    initcol();
    scrollok(stdscr, TRUE);
    leaveok(stdscr, TRUE);
    keypad(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    curs_set(0);
    def_prog_mode();
    curinized = 1;
    guard_fatal_signals();
    if (!exit_hook_installed) {
        std::atexit(restore_at_exit);
        exit_hook_installed = true;
    }
}

void initcol() {
    if (colours_prepared) return;
    colours_prepared = true;
    if (!has_colors()) return;
    start_color();
    if (COLORS < 8 || COLOR_PAIRS < 64) return;
    have_colours = true;
    for (int fg = 0; fg < 8; fg++)
        for (int bg = 0; bg < 8; bg++)
            if (fg || bg) init_pair((short)(8 * fg + bg), yc2oc(fg), yc2oc(bg));
    if (can_change_color()) init_color(COLOR_YELLOW, 1000, 1000, 0);
    short fg = COLOR_WHITE, bg = COLOR_BLACK;
    pair_content(0, &fg, &bg);
    stdfc = (short)oc2yc(fg);
    stdbc = (short)oc2yc(bg);
    if (stdfc < 0) stdfc = 1;
    if (stdbc < 0) stdbc = 0;
    wbkgdset(stdscr, normal_attr());
}

bool leave_curses() {
    if (!curinized || isendwin()) return false;
    endwin();
    return true;
}

void reenter_curses() {
    if (!curinized) return;
    guard_fatal_signals();  // a handler that ran meanwhile may have reset its signal
    wrefresh(stdscr);
}

void program_done_wait() {
    static const char message[] = "---Program done, press RETURN---\n";
    if (curinized) {
        guard_fatal_signals();
        if (isendwin()) wrefresh(stdscr);
        curses_write(message, sizeof message - 1);
        char reply[2];
        read_screen_line(reply, 1);
        return;
    }
    std::fputs(message, stdout);
    std::fflush(stdout);
    int c;
    do c = std::getchar();
    while (c != '\n' && c != EOF);
}

void end_curses() {
    if (!curinized) return;
    if (!isendwin()) endwin();
    curinized = 0;
}

// ------------------------------------------------ helpers for print/input

void curses_write(const char *text, size_t len) {
    for (size_t i = 0; i < len; i++) waddch(stdscr, (unsigned char)text[i]);
    wrefresh(stdscr);
}

void curses_newline() {
    int row, col;
    getyx(stdscr, row, col);
    (void)col;
    if (row >= LINES - 1) {
        scroll(stdscr);
        row = LINES - 2;
    }
    wmove(stdscr, row + 1, 0);
    wrefresh(stdscr);
}

void curses_readline(char *buffer, int size) {
    int len = read_screen_line(buffer, size - 2);
    buffer[len] = '\n';
    buffer[len + 1] = '\0';
}

int screen_height() { return curinized ? LINES : 0; }
int screen_width() { return curinized ? COLS : 0; }

// ------------------------------------------------------------- handlers

void clearscreen(command *) {
    if (!curinized) curinit();
    if (!curinized) return;
    wclear(stdscr);
    wrefresh(stdscr);
}

void mymove(command *) {
    int y = to_int(pop(stNUMBER)->value);
    int x = to_int(pop(stNUMBER)->value);
    if (!curinized) {
        error(ERROR, need_clear_screen);
        return;
    }
    wmove(stdscr, clamp(y, 0, LINES - 1), clamp(x, 0, COLS - 1));
    wrefresh(stdscr);
}

void colour(command *cmd) {
    int mode = cmd->operand;
    if (mode == 0) {
        if (curinized) wattrset(stdscr, normal_attr());
        return;
    }
    std::string fgname, bgname;  // whole, so a message shows the name as given
    if (mode == 3) {
        bgname = popped_text();
    }
    if (mode >= 2) {
        fgname = popped_text();
    }
    if (!curinized) {
        error(ERROR, need_clear_screen);
        return;
    }
    if (!have_colours) {
        wattrset(stdscr, A_REVERSE);
        return;
    }
    if (mode == 1) {
        wattrset(stdscr, pair_attr(stdbc, stdfc));
        return;
    }
    int fg = name2yc(fgname.data());
    if (fg < 0) {
        std::snprintf(string, STRING_SIZE, "unknown foreground colour: '%s'", fgname.c_str());
        error(ERROR, string);
        return;
    }
    int bg = stdbc;
    if (mode == 3) {
        bg = name2yc(bgname.data());
        if (bg < 0) {
            std::snprintf(string, STRING_SIZE, "unknown background colour: '%s'", bgname.c_str());
            error(ERROR, string);
            return;
        }
    }
    wattrset(stdscr, pair_attr(fg, bg));
}

void putchars(command *) {
    int y = to_int(pop(stNUMBER)->value);
    int x = to_int(pop(stNUMBER)->value);
    qstring *screen = pop(stSTRING)->str;
    if (!curinized) {
        error(ERROR, need_clear_screen);
        return;
    }
    int width = 0, height = 0, header = -1;
    if (!screen || std::sscanf(screen->text, "%d,%d:%n", &width, &height, &header) < 2 || header < 0 ||
        width < 0 || height < 0) {
        error(ERROR, "illegal screen string");
        return;
    }
    const char *cells = screen->text + header;
    size_t len = screen->len - (size_t)header;
    // Only places on the screen are drawn; a cell's bytes are found from its
    // place, so cells off the screen cost nothing.
    int first_col = clamp(x, 0, COLS), last_col = (int)std::min<long long>((long long)x + width, COLS);
    int first_row = clamp(y, 0, LINES), last_row = (int)std::min<long long>((long long)y + height, LINES);
    bool scrolling = is_scrollok(stdscr);
    scrollok(stdscr, FALSE);  // drawing the bottom-right corner must not scroll
    for (int col = first_col; col < last_col; col++)
        for (int row = first_row; row < last_row; row++) {
            unsigned long long index = (unsigned long long)(col - x) * (unsigned)height + (unsigned)(row - y);
            unsigned long long offset = index * 10;
            draw_cell(cells, len, offset > len ? len : (size_t)offset, row, col);
        }
    scrollok(stdscr, scrolling);
    wattrset(stdscr, normal_attr());
    wmove(stdscr, (int)std::clamp<long long>((long long)y + height, 0, LINES - 1),
          (int)std::clamp<long long>((long long)x + width, 0, COLS - 1));
    wrefresh(stdscr);
}

// ------------------------------------------------------------- functions

qstring *getchars(double fx1, double fy1, double fx2, double fy2) {
    int x1 = to_int(fx1), y1 = to_int(fy1), x2 = to_int(fx2), y2 = to_int(fy2);
    if (!curinized) {
        error(ERROR, need_clear_screen);
        return qs_empty();
    }
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    long long width = (long long)x2 - x1 + 1, height = (long long)y2 - y1 + 1;
    if (width * height > 1000000) {
        std::snprintf(string, STRING_SIZE, "screen region of %lld x %lld characters is too large",
                      width, height);
        error(ERROR, string);
        return qs_empty();
    }
    char head[32];
    int n = std::snprintf(head, sizeof head, "%lld,%lld:", width, height);
    qstring *out = qs_reserve(qs_make(head, (size_t)n), (size_t)n + (size_t)(width * height) * 10);
    int row0, col0;
    getyx(stdscr, row0, col0);
    for (int col = x1; col <= x2; col++)
        for (int row = y1; row <= y2; row++) {
            if (!on_screen(col, row)) {
                // Places off the screen read as blanks in the normal colours,
                // keeping every cell ten bytes long for putscreen.
                append_cell(&out, ' ', yc2short(stdfc), yc2short(stdbc));
                continue;
            }
            int pair = 0;
            char ch = shown_character(row, col, &pair);
            if (have_colours) {
                append_cell(&out, ch, yc2short(pair / 8), yc2short(pair % 8));
            } else {
                append_cell(&out, ch, "???", "???");
            }
        }
    wmove(stdscr, row0, col0);
    if (out->len > (size_t)n) out->text[--out->len] = '\0';
    return out;
}

void gettermkey(char *buf) {
    if (!curinized) {
        buf[0] = '\0';
        return;
    }
    int code;
    do code = wgetch(stdscr);
    while (code == ERR);
    name_key(code, buf);
}

qstring *inkey(double maxtime) {
    if (maxtime >= 0 && maxtime < 0.01) maxtime = 0.01;
    if (std::isnan(maxtime)) maxtime = 0.01;
    if (!curinized) {
        error(ERROR, need_clear_screen);
        return qs_empty();
    }
    std::fflush(stdout);
    char name[20] = "";
    read_key_code(maxtime, name);
    return qs_from(name);
}

// Built-in functions and the statements that stand beside them: the FUNCTION
// dispatcher with its function codes, the string commands (token, split,
// glob, partial assignment), number formatting and base conversion, system
// access with peek and poke, and DATA, READ and RESTORE.
#pragma once

#include <cstddef>

#include "core.h"

// ---------------------------------------------------------- function codes

// The code of a FUNCTION command (`command.operand`). Codes are grouped by
// their number of arguments; the boundary codes name no function:
// 0..7 none, 9..64 one, 66..95 two, 97..108 three, 110..114 four, 116 five,
// 118..119 six.
namespace fn {
enum code {
    RAN = 0,
    DATE_S = 1,
    TIME_S = 2,
    MESSAGE_S = 3,
    NUMWINDOWS = 4,
    CLIPBOARDPASTE_S = 5,
    ISCOMPUTERON = 6,
    MOUSEMOVE_S = 7,
    ZEROARGS = 8,  // boundary
    INKEY_S = 9,
    SIN = 10,
    ASIN = 11,
    COS = 12,
    ACOS = 13,
    TAN = 14,
    ATAN = 15,
    SYSTEM_S = 16,
    SYSTEM = 17,
    PEEK = 18,
    PEEK_S = 19,
    PEEKFILE = 20,
    TELL = 21,
    EXP = 22,
    LOG = 23,
    LEN = 24,
    STR_S = 25,
    SQRT = 26,
    SQR = 27,
    FRAC = 28,
    ABS = 29,
    SIG = 30,
    RAN2 = 31,
    INT = 32,
    VAL = 33,
    ASC = 34,
    HEX_S = 35,
    BIN_S = 36,
    DEC = 37,
    UPPER_S = 38,
    LOWER_S = 39,
    LTRIM_S = 40,
    RTRIM_S = 41,
    TRIM_S = 42,
    CHR_S = 43,
    TRANSLATE_S = 44,
    MOUSEMESSAGE_S = 45,
    ISMOUSEIN = 46,
    TEXTCONTROLGET_S = 47,
    KEYBOARDMESSAGE_S = 48,
    COLUMNBOXCOUNT = 49,
    CALENDARGET_S = 50,
    LISTBOXCOUNT = 51,
    TREEBOXCOUNT = 52,
    STACKVIEWGET = 53,
    SPINCONTROLGET = 54,
    DROPBOXCOUNT = 55,
    SLIDERGET = 56,
    TEXTEDITGET_S = 57,
    DRAWGET3_S = 58,
    TABVIEWGET = 59,
    LISTBOXGETNUM = 60,
    DROPBOXGETNUM = 61,
    COLUMNBOXGETNUM = 62,
    TREEBOXGETNUM = 63,
    SOUNDPLAY = 64,
    ONEARGS = 65,  // boundary
    DEC2 = 66,
    ATAN2 = 67,
    LEFT_S = 68,
    AND = 69,
    OR = 70,
    EOR = 71,
    LOG2 = 72,
    RIGHT_S = 73,
    INSTR = 74,
    RINSTR = 75,
    STR2_S = 76,
    MOD = 77,
    MIN = 78,
    MAX = 79,
    PEEK2_S = 80,
    MID2_S = 81,
    WINDOWGETNUM = 82,
    VIEWGETNUM = 83,
    LISTBOXGET_S = 84,
    TREEBOXGET_S = 85,
    SCROLLBARGET = 86,
    SPLITVIEWGET = 87,
    DROPBOXGET_S = 88,
    COLORCONTROLGET = 89,
    TEXTGET2 = 90,
    DRAWGET2 = 91,
    TEXTGET3_S = 92,
    MESSAGESEND = 93,
    THREADKILL = 94,
    THREADGET = 95,
    TWOARGS = 96,  // boundary
    MID_S = 97,
    INSTR2 = 98,
    RINSTR2 = 99,
    STR3_S = 100,
    COLUMNBOXGET_S = 101,
    DRAWGET1 = 102,
    TEXTGET4 = 103,
    TEXTGET5 = 104,
    PRINTER = 105,
    LOADFILEPANEL_S = 106,
    TREEBOXGETOPT = 107,
    BITMAPSAVE = 108,
    THREEARGS = 109,  // boundary
    GETSCREEN_S = 110,
    DRAWIMAGE = 111,
    POPUPMENU_S = 112,
    SAVEFILEPANEL_S = 113,
    DRAWGET4 = 114,
    FOURARGS = 115,  // boundary
    ALERT = 116,
    FIVEARGS = 117,  // boundary
    SVG = 118,
    DRAWIMAGE2 = 119,
};
}

// Number of arguments a function code takes (0 for the boundary codes and
// codes outside the table).
int function_argcount(int code);

// One built-in function computed here: its code, its name (for messages and
// tests), the kinds of its arguments in source order ('x' a number, 's' a
// string) and the routine that computes it. The routine gets the popped
// arguments in source order, reads them in place and pushes one result (or,
// after an error report, nothing). Each family keeps a table of these.
using function_routine = void (*)(stackslot *const *args, command *cmd, QorInterface *app);
struct function_entry {
    int code;
    const char *name;
    const char *args;
    function_routine run;
};
struct function_family {
    const function_entry *entries;
    int count;
};
extern const function_family numeric_functions;  // numeric.cpp
extern const function_family string_functions;   // strings.cpp
extern const function_family format_functions;   // format.cpp
extern const function_family system_functions;   // system.cpp

// The entry of a code computed here, NULL for GUI codes, boundary codes and
// codes outside the table.
const function_entry *find_function(int code);

// A number truncated toward zero to a 32-bit integer for positions, lengths
// and counts: values beyond the range give the nearest end of it, NaN 0.
int clamp_int(double value);

// The functions of numbers alone that report nothing (sin, int, mod, min…),
// for fused code: the number of arguments of a code (1 or 2; 0 for any
// other code), and the result for the arguments x and y (y unused by one).
int pure_number_arguments(int code);
double pure_number(int code, double x, double y);

// The numeric questions about texts that report nothing (len, asc, val,
// instr, rinstr), for fused code: the kinds of a code's arguments ("s",
// "ss" or "ssx"; NULL for any other code), and the answer for the texts a
// (and b) and the number x, read in place.
const char *text_question_arguments(int code);
double text_question(int code, const qstring *a, const qstring *b, double x);
// asc(mid$(s, p, n)): the code of the first character of that cut of s, 0
// when the cut is empty; the text is read in place.
double code_at(const qstring *s, double p, double n);

// ------------------------------------------------------------------ creators

// FUNCTION with the given code; the arguments are compiled before it.
void create_function(int code);

// CHANGESTRING (mid$(v$,..)= , left$(v$,..)= , right$(v$,..)= ) with the
// function code of the form: fn::MID_S, fn::MID2_S, fn::LEFT_S, fn::RIGHT_S.
void create_changestring(int code);

// DATA items, linked in compile order (lastdata).
void create_dbldata(double value);
void create_strdata(const char *text);
// One READ target: READDATA of type 'd' or 's'; the caller emits the
// assignment to the target after it.
void create_readdata(int type);
// RESTORE to the label (NULL or "" for the first DATA item of the file).
void create_restore(const char *label);

// POKE for type 's' or 'd', POKEFILE for 'S' or 'D'.
void create_poke(int type);
// ON INTERRUPT: flag 1 break, 0 continue.
void create_exception(int flag);

// ------------------------------------------------ formatting and conversion

// Writes x formatted by `format` (a printf format starting with '%', or a
// picture of '#', ',' and '.') into dest, which has room for STRING_SIZE
// bytes. sep (may be NULL): with two or more bytes, the bytes that replace
// ',' and '.' in a picture. Returns 1, or 0 when the format is not valid.
int myformat(char *dest, double x, const char *format, const char *sep);

// Digits of floor(|x|) in base 16 or 2, with '-' for negative x. New string.
qstring *dec2other(double x, int base);

// Value of the digit string s (len bytes) in base 2 or 16; reports a wrong
// base or digit at level error and gives 0.
double other2dec(const char *s, size_t len, int base);

// ----------------------------------------------------------- string helpers

// Bytes from..to (0-based, inclusive) of s, clipped; the empty string when
// the range is empty. Never copies more than the result.
qstring *fromto(qstring *s, int from, int to);

// The text of the strings in the slots left + right, taking the left text
// over when nobody else holds it (the slot then holds none).
qstring *joined(stackslot *left, stackslot *right);

// 1 when s matches the wildcard pattern ('*' and '?'), else 0.
int do_glob(const char *s, const char *pattern);

// ------------------------------------------------------------ system access

// Output of the shell command (the empty string when it cannot be started).
qstring *do_system(const char *command_text);
// Raw wait status of the shell command run with system().
double do_system2(const char *command_text);

// peek(key), peek$(key), peek$(key, name), peek(#n). `cmd` is the calling
// FUNCTION command (its file answers peek$("library")).
double peek(const char *key);
qstring *peek2(const char *key, command *cmd);
qstring *peek3(const char *key, const char *name);
double peekfile(int stream);

// --------------------------------------------------------------------- DATA

extern command *lastdata;  // most recently compiled DATA command, NULL before

// --------------------------------------------------------------- GUI codes

// Runs a GUI function code: args[0..n-1] are the popped arguments in source
// order; pushes exactly one result. Provided by the GUI side once it is built
// in; until then it reports the function as not available.
void gui_function(command *cmd, QorInterface *app, stackslot *const *args);

// The numeric peek keys that ask the desktop ("deskbarposition",
// "desktopwidth", "scrollbarwidth", ...; key in lower case).
double gui_peek(const char *key);
// Whether peek(key) asks the desktop (any case of the key).
bool peek_asks_desktop(const char *key);
// peek$("refsreceived"): the file the desktop handed over, "" when none.
qstring *gui_refs_received();

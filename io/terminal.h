// The full-screen terminal: the curses screen started by CLEAR SCREEN, cursor
// placement, colours, screen strings (getscreen$, putscreen) and single-key
// input (inkey$). Everything curses-related lives behind this header, so the
// other parts of the interpreter never include curses themselves.
#pragma once

#include <cstddef>

#include "core.h"

// ------------------------------------------------------------- state

extern int curinized;        // 1 while the curses screen is active
extern short stdfc, stdbc;   // normal foreground and background (program colour numbers)
// Pid of a key-reader child process, -1 when none; end_it leaves at once
// when it sees 0 (inside such a child). inkey$ reads keys in the process
// itself with a curses time-out, so no child exists and this stays -1.
extern int termpid;
extern const char *ykey[42]; // names inkey$ gives special keys; 41 names and a final ""

// Fills `ykey`; called once by initialize (curinit fills it if that has not happened).
void init_ykey();

// ------------------------------------------------ screen life cycle

void curinit();   // start curses (CLEAR SCREEN does this when needed)
void initcol();   // prepare colour pairs once per process

// Leave curses for shell mode around text written past it (diagnostics,
// system). Returns true when curses was on and has been left; only then
// must the caller call reenter_curses() afterwards.
bool leave_curses();
void reenter_curses();

// End of run: write "---Program done, press RETURN---\n" to the terminal
// (the curses screen when active, standard output otherwise) and wait for
// one line of input (at most one character kept). The caller decides whether
// the wait is wanted (curses used or windows open, and no EXIT).
void program_done_wait();

// End of run: leave curses for good, if it was ever started.
void end_curses();

// -------------------------------------------- helpers for print/input

// Text and line ends written to the curses screen at the cursor (refreshes).
void curses_write(const char *text, size_t len);
void curses_newline();
// One line of input on the screen into buffer (capacity size, at least 3):
// the typed text plus "\n" and NUL. Typed bytes are echoed; backspace and
// Ctrl-U erase; Ctrl-C interrupts as anywhere else. Afterwards the cursor is
// at the start of the next row, scrolling when read on the last row.
void curses_readline(char *buffer, int size);

int screen_height();  // LINES of the curses screen (0 before clear screen)
int screen_width();   // COLS of the curses screen

// ------------------------------------------ functions of inkey$ and getscreen$

// inkey$(t): one key's name, "" when t seconds pass without a key; t < 0
// waits without limit. Returns a new string (one reference).
qstring *inkey(double maxtime);
// getscreen$(x1, y1 to x2, y2): the screen string of the rectangle.
qstring *getchars(double x1, double y1, double x2, double y2);
// Reads one key from the curses screen and writes its name into buf
// (at least 20 bytes); empty for codes without a name.
void gettermkey(char *buf);

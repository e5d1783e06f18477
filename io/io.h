// Streams, files, PRINT and INPUT: the stream table with its current-stream
// switch, the creators the grammar calls for these statements, and the
// routines other parts use to write, read and query streams.
#pragma once

#include "core.h"

#include <cstdio>

// ------------------------------------------------------------ the stream table

constexpr int STREAM_SLOTS = 128;     // size of the table; slot 0 is standard input
constexpr int MAX_STREAM = 124;       // highest stream number a program may open
constexpr int TERMINAL_STREAM = 1234; // the terminal (standard input and output)

extern FILE *streams[STREAM_SLOTS];   // handle of each stream number; NULL when closed
extern int stream_modes[STREAM_SLOTS];// 1 = open for reading, 2 = open for writing, 0 = closed
extern int currstr;                   // current stream: > 0 input, <= 0 output (by magnitude)
extern FILE *cinstr, *coutstr;        // input and output handle of the current stream
extern int oldstream;                 // signed stream number the most recent push selected
// errorcode and errorstring (the last OPEN or SEEK failure) live in core.h.

// Sets up the table: every slot closed, slot 0 standard input; the terminal is
// current. Called once by initialize.
void init_streams();

// Writes out everything still buffered in open files and in standard output.
// Call before anything else looks at the files or the terminal behind the
// program's back (shell commands, fork). Reports a failed write at level
// error and returns 0 then, else 1.
int flush_all_streams();

// Flushes and closes every open file stream. The driver calls this on every
// way out (end, EXIT, error, fatal error, signal) so no written data is lost.
void close_all_streams();

// 0 when n is 1234 or in 1..124. Otherwise formats the invalid-stream text;
// with code 0 reports it at level error, else stores it with the code as the
// last stream failure. Returns 1 then.
int badstream(int n, int code);

// Mode bits of stream n (1 read, 2 write); the terminal 1234 reads and writes.
// Safe for any n: numbers outside the table give 0.
int stream_mode(int n);

// 1 when the current stream can be used in its direction, else reports and 0.
int checkstream();

// Makes n the current stream (> 0 input from |n|, <= 0 output to |n|).
void myswitch(int n);

// Byte offset of stream n for tell(#n). An invalid n is reported by badstream,
// a stream that is not open with "stream %d not opened"; both give 0 (the
// caller learns of the error through `errorlevel`/program_state as usual).
// For the terminal it is the offset of standard input when that is a file,
// else 0.
double tell_stream(int n);

// Next byte of stream n for peek(#n): 0..255, -1 at end of file. n = 0 reads
// standard input, 1234 the terminal's input (the rest of the current line
// first). Reports and gives 0 when n is invalid or not open for reading.
double peek_stream(int n);

// Writes the bytes for poke #n to stream n (the terminal for 1234). Reports
// an invalid number or "Stream %d not open for writing" and writes nothing.
void poke_stream(int n, const char *bytes, size_t len);

// 1 when stream n is at its end (eof): closed and write-only streams count as
// at their end; for the terminal, standard input is at its end and nothing of
// the current line is left.
int stream_at_end(int n);

// ------------------------------------------------------------------ creators

// OPEN with the operand bits in `extra`: 1 = a stream number is given,
// 2 = a mode is given.
void create_myopen(int bits);

// cPUSHSTREAM or cPOPSTREAM (`kind` is cmd::cPUSHSTREAM or cmd::cPOPSTREAM);
// input is 1 for INPUT, 0 for PRINT.
void create_pps(int kind, int input);

// PRINT of one item; kind is 's', 'd', 'u', 'U', 'n' or 't'.
void create_print(int kind);

// READ of one INPUT target: type 'd' or 's'; line is 1 for LINE INPUT.
void create_myread(int type, int line);

// ONESTRING: prints a text fixed at compile time.
void create_onestring(const char *text);

// ------------------------------------------------------------ print and input

extern int last;          // print kind of the most recently printed item
extern int prompted;      // text was written since the last terminal line was read
extern int read_controls; // deliver control characters in input (poke "read_controls")

// Writes text to the current stream (the curses screen when it is active and
// the terminal is current). The one output routine of PRINT.
void onestring(const char *text);
void write_current(const char *text, size_t len);  // the same for counted text

// Character input from the current stream: a newline or end of file gives 0.
int onechar();
void backchar(int c);
// Reads the next terminal line into the line buffer.
void readline();

// ------------------------------------ shared by the stream, print and input files

extern bool unflushed_writes;   // a file stream holds output not yet flushed
// getc that, at end of file, first writes out pending file output and tries
// again, so a file written by one stream can be read back through another.
int read_byte(FILE *f);
int terminal_getbyte();         // next terminal input byte, -1 at end of input
int terminal_at_end();          // 1 when no terminal input is left
double terminal_input_offset(); // bytes of standard input consumed, 0 when not a file
// End of a PRINT or INPUT statement: what it wrote to a file, a pipe or the
// terminal is handed to the system now (one write per statement).
void end_of_statement_output();
// True when f holds written bytes not yet handed to the system.
inline bool output_buffered(FILE *f) {
#if defined(__GLIBC__)
    return f->_IO_write_ptr > f->_IO_write_base;
#else
    (void)f;
    return true;
#endif
}
// For the fast paths (fast_paths.h), which alone call them.
// After a PRINT statement's stream switch or one of its items: the plain
// items that follow (constants and resolved variables, newline, tab), the
// colour reset and the closing stream pop are done at once, as those
// commands would do them; `current` moves to the last one done.
void print_rest();

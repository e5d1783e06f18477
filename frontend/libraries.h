// Libraries and import: the records of the compiled source files, the stack
// of files being read, the search for library files, the switch of the
// current library, and the qualification of names with a file's prefix.
#pragma once

#include <cstdio>

#include "core.h"

constexpr int LIBFILE_STACK_SIZE = 5;      // nesting depth of imports, main program included (as the lexer's include_stack)
constexpr int MAX_LIBFILES = 100;          // files in libfile_chain
constexpr int LIBRARY_NAME_SIZE = 200;     // library names
constexpr const char *LIBRARY_EXTENSION = ".qor";
constexpr const char *END_OF_IMPORT_NAME = "__END_OF_IMPORT";

// Files being read: slot 0 the main program, then one slot per nested import.
// include_stack_ptr (the lexer's) is the slot of the file being read.
extern libfile *libfile_stack[LIBFILE_STACK_SIZE];
extern libfile *libfile_chain[MAX_LIBFILES];  // every file in order of opening, main first
extern int libfile_chain_length;
extern int inlib;           // 1 while a library (not the main program) is compiled
extern int end_of_import;   // set once "__END_OF_IMPORT" was imported: later imports do nothing
// currlib (core.h) is the libfile whose text is being compiled.

// The record of a file: the existing one of the same path in a bound
// executable, none when that path was read already, else a new record.
// Without a short name the last path component up to its first "." is used.
libfile *new_file(const char *path, const char *shortname);

// The lexer's IMPORT_NAME rule: `text` is what follows the word import
// (leading blanks included). Makes the library's text the lexer's input.
// 1 to go on, 0 when the import failed (after an error report).
int import_lib(const char *text);

// Opens the library `name`, searched in the current directory, the main
// program's folder, library_path, the user's library folder and the
// installed one; `*path` receives the last full path tried (a static
// buffer). With flag 1 names without the extension are tried as well. NULL
// after an error, whose message lists the folders tried.
FILE *open_library(const char *name, char **path, int flag);

// Makes the file of the current include-stack slot the current library.
void switchlib();

// The qualified name: prefix of the current library, ".", name; with local
// 1 also "@" and the SUB being compiled. A name with "." stays as it is.
// The result lives in a static buffer, valid until the next call.
char *dotify(const char *name, int local);

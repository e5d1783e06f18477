// The interpreter's side of the GUI: loading the module libqorgui.so on the
// first GUI statement (from the executable's directory, then from the
// install location), the table of callbacks it hands the module, and the
// GUI statements and functions that need no window and so are answered here.
#pragma once

#include "gui/QorSeam.h"

// The interpreter's table for the module (gui/interpreter/QorModule.cpp).
extern const QorHost qor_host;

// The module, loaded on first use; on failure a GUI error ends the program
// (so this returns only with a module).
const QorGuiModule *gui_module(QorInterface *app);

// The LOCALIZE statements (gui/interpreter/QorLocale.cpp): without and with
// a language file. They need no window, so they never start the GUI.
void localize1(command *cmd, QorInterface *app);
void localize2(command *cmd, QorInterface *app);

// Runs a GUI command kind (the execution loop's dispatch for kinds OPENWIN
// to statusbarset).
void gui_statement(command *cmd, QorInterface *app);

// The file name GUI error messages show for a command: "main" for the main
// program (the application object turns it into the main file's name), the
// library's file otherwise.
const char *gui_file_name(const command *cmd);

// The windows the program has opened and not closed itself ("window count",
// and the wait for RETURN at the end of a run).
extern int winopened;

// Run-time compilation and calls by name: COMPILE appends the commands of a
// program text to the list, EXECUTE and EXECUTE$ call a subroutine whose
// name is a string computed at run time.
#include "common/globals.h"
#include "core.h"
#include "frontend/grammar.h"
#include "frontend/lexer.h"
#include "frontend/libraries.h"
#include "handlers.h"
#include "runtime/stack.h"
#include "runtime/symbol.h"

#include <cstring>

void compile(command *cmd) {
    stackslot *s = pop(stSTRING);
    qstring *text = qs_ref(s->str);
    int line = yylineno;
    // The text's lines count from the COMPILE statement's own line, so that
    // messages about the compiled code point into the program, not past its
    // end.
    yylineno = cmd->line;
    // The text belongs to the file whose COMPILE runs: its names get that
    // file's prefix, where an EXECUTE of the same file looks for them.
    libfile *compiling = currlib;
    if (cmd->source) currlib = cmd->source;
    open_string(text->text, text->len);
    qs_unref(text);
    int failed = yyparse();
    add_command(cmd::END, nullptr);
    currlib = compiling;
    yylineno = line;
    if (failed && errorlevel > ERROR) error(ERROR, "Couldn't parse program");
}

void create_execute(int flag) {
    command *c = add_command(flag ? cmd::EXECUTE_S : cmd::EXECUTE, nullptr);
    c->payload = my_strdup(dotify("", 0));
}

void execute(command *cmd) {
    // The name entry lies just above the nearest free entry.
    stackslot *name = nullptr;
    stackslot *s = stackhead->next;
    for (; s != stackroot && s->type != stFREE; s = s->next) name = s;
    if (s == stackroot || !name || name->type != stSTRING) {
        error(ERROR, "need a string as a function name");
        return;
    }
    const char *given = name->str->text;
    bool string_function = name->str->len > 0 && given[name->str->len - 1] == '$';
    bool wanted = cmd->type == cmd::EXECUTE_S;
    if (string_function != wanted) {
        std::snprintf(string, STRING_SIZE,
                      wanted ? "expecting the name of a string function (not '%s')"
                             : "expecting the name of a numeric function (not '%s')",
                      given);
        error(ERROR, string);
        return;
    }
    // A name with a library prefix ("lib.f") is taken as it is, as a call
    // written in the program would take it.
    char full[1000];
    const char *prefix = std::strchr(given, '.') ? "" : static_cast<const char *>(cmd->payload);
    std::snprintf(full, sizeof full, "%s%s", prefix, given);
    qs_unref(name->str);
    name->str = nullptr;
    name->type = stFREE;

    command *target = find_subroutine(full);
    if (!target) {
        std::snprintf(string, STRING_SIZE, "subroutine '%s' not defined", full);
        error(ERROR, string);
        return;
    }
    stackslot *ret = push();
    ret->type = stRETADDCALL;
    ret->caller = cmd;
    reshufflestack(ret);
    current = target;
}

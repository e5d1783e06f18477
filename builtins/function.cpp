// The FUNCTION command: its creator and the one dispatcher that pops a
// built-in function's arguments and runs it, through the function tables of
// the families (numeric, string, formatting, system) or the GUI side.
#include <cmath>
#include <climits>
#include <initializer_list>

#include "builtins/builtins.h"
#include "handlers.h"
#include "runtime/stack.h"

// How a code computed here is called: its entry, its number of arguments
// and the stack kind each argument must have (in source order). A FUNCTION
// command keeps the one of its code (function_way()).
struct function_dispatch {
    const function_entry *entry = nullptr;
    int count = 0;
    int kinds[6] = {};
};

namespace {

constexpr int CODE_COUNT = 120;
using dispatch = function_dispatch;

// Index of every code computed here, built once from the family tables.
struct function_index {
    dispatch by_code[CODE_COUNT];

    function_index() {
        for (const function_family *family :
             {&numeric_functions, &string_functions, &format_functions, &system_functions}) {
            for (int i = 0; i < family->count; i++) {
                const function_entry &e = family->entries[i];
                dispatch &d = by_code[e.code];
                d.entry = &e;
                d.count = function_argcount(e.code);
                for (int a = 0; a < d.count; a++) d.kinds[a] = e.args[a] == 's' ? stSTRING : stNUMBER;
            }
        }
    }
};

const function_index &index() {
    static const function_index built;
    return built;
}

bool is_boundary(int code) {
    return code == fn::ZEROARGS || code == fn::ONEARGS || code == fn::TWOARGS || code == fn::THREEARGS ||
           code == fn::FOURARGS || code == fn::FIVEARGS;
}

void not_implemented() { error(ERROR, "function called but not implemented"); }

// The way of a code computed here, NULL for the others.
const dispatch *dispatch_of(int code) {
    if (code < 0 || code >= CODE_COUNT || !index().by_code[code].entry) return nullptr;
    return &index().by_code[code];
}

// Takes the arguments off the stack when all of them are there with the
// right kinds, as pop() would, and returns true; otherwise leaves the stack
// alone for pop() to take them and report.
inline bool took_arguments(const dispatch *d, stackslot **args) {
    stackslot *s = stackhead;
    for (int i = d->count - 1; i >= 0; i--) {
        if (s == stackroot) return false;
        s = s->next;
        if (s->type != d->kinds[i]) return false;
        args[i] = s;
    }
    stackhead = s;
    return true;
}

}  // namespace

int function_argcount(int code) {
    if (code < 0 || code >= CODE_COUNT || is_boundary(code)) return 0;
    if (code > fn::FIVEARGS) return 6;
    if (code > fn::FOURARGS) return 5;
    if (code > fn::THREEARGS) return 4;
    if (code > fn::TWOARGS) return 3;
    if (code > fn::ONEARGS) return 2;
    if (code > fn::ZEROARGS) return 1;
    return 0;
}

const function_entry *find_function(int code) {
    const dispatch *d = dispatch_of(code);
    return d ? d->entry : nullptr;
}

int clamp_int(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return INT_MAX;
    if (value <= -2147483648.0) return INT_MIN;
    return static_cast<int>(value);
}

void create_function(int code) {
    command *cmd = add_command(cmd::FUNCTION, nullptr);
    cmd->operand = code;
}

namespace {

// The first call of a FUNCTION command, and the GUI codes: the way of the
// code is looked up (and kept when it is one computed here), then the
// arguments are popped with their checks.
[[gnu::noinline]] void function_slow(command *cmd, QorInterface *app) {
    const dispatch *d = dispatch_of(cmd->operand);
    stackslot *args[6];
    if (d) {
        cmd->symbol_cache = const_cast<dispatch *>(d);
        if (!took_arguments(d, args)) {
            // Arguments come off the stack last first; each is checked for its kind.
            for (int i = d->count - 1; i >= 0; i--) args[i] = pop(d->kinds[i]);
        }
        d->entry->run(args, cmd, app);
        return;
    }
    int code = cmd->operand;
    if (code < 0 || code >= CODE_COUNT || is_boundary(code)) {
        not_implemented();
        return;
    }
    int count = function_argcount(code);
    for (int i = count - 1; i >= 0; i--) args[i] = pop(stSTRING_OR_NUMBER);
    gui_function(cmd, app, args);
}

}  // namespace

// A FUNCTION command keeps the way of its code in its symbol_cache (it has
// no name, so nothing clears it).
void function(command *cmd, QorInterface *app) {
    const dispatch *d = cmd->function_way();
    stackslot *args[6];
    if (d && took_arguments(d, args)) {
        d->entry->run(args, cmd, app);
        return;
    }
    function_slow(cmd, app);
}

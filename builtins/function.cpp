// The FUNCTION command: its creator and the one dispatcher that pops a
// built-in function's arguments and runs it, through the function tables of
// the families (numeric, string, formatting, system) or the GUI side.
#include <cmath>
#include <climits>
#include <initializer_list>

#include "builtins/builtins.h"
#include "handlers.h"

namespace {

constexpr int CODE_COUNT = 120;

// Index of every code computed here, built once from the family tables.
struct function_index {
    const function_entry *by_code[CODE_COUNT] = {};

    function_index() {
        for (const function_family *family :
             {&numeric_functions, &string_functions, &format_functions, &system_functions}) {
            for (int i = 0; i < family->count; i++) by_code[family->entries[i].code] = &family->entries[i];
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
    if (code < 0 || code >= CODE_COUNT) return nullptr;
    return index().by_code[code];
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

void function(command *cmd, QorInterface *app) {
    int code = cmd->operand;
    const function_entry *entry = find_function(code);
    int count = function_argcount(code);
    stackslot *args[6];

    if (entry) {
        // Arguments come off the stack last first; each is checked for its kind.
        for (int i = count - 1; i >= 0; i--) args[i] = pop(entry->args[i] == 's' ? stSTRING : stNUMBER);
        entry->run(args, cmd, app);
        return;
    }
    if (code < 0 || code >= CODE_COUNT || is_boundary(code)) {
        not_implemented();
        return;
    }
    for (int i = count - 1; i >= 0; i--) args[i] = pop(stSTRING_OR_NUMBER);
    gui_function(cmd, app, args);
}

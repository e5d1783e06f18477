// Operators and comparisons: the creators the grammar calls while compiling
// an expression, and the handlers that pop the operands and push the result.
// Every binary handler pops the right operand first; operands are read
// completely before the result is pushed, since the push may reuse (and
// release) the slot of a popped string.
#include "builtins/operators.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "handlers.h"
#include "runtime/numeric.h"
#include "runtime/stack.h"

// ------------------------------------------------------------- creators

void create_dblbin(char op) {
    switch (op) {
        case '+': add_command(cmd::DBLADD, nullptr); break;
        case '-': add_command(cmd::DBLMIN, nullptr); break;
        case '*': add_command(cmd::DBLMUL, nullptr); break;
        case '/': add_command(cmd::DBLDIV, nullptr); break;
        case '^': add_command(cmd::DBLPOW, nullptr); break;
        default: break;
    }
}

void create_dblrelop(char op) {
    switch (op) {
        case '=': add_command(cmd::EQ, nullptr); break;
        case '!': add_command(cmd::NE, nullptr); break;
        case '<': add_command(cmd::LT, nullptr); break;
        case '{': add_command(cmd::LE, nullptr); break;
        case '>': add_command(cmd::GT, nullptr); break;
        case '}': add_command(cmd::GE, nullptr); break;
        default: break;
    }
}

void create_strrelop(char op) {
    switch (op) {
        case '=': add_command(cmd::STREQ, nullptr); break;
        case '!': add_command(cmd::STRNE, nullptr); break;
        case '<': add_command(cmd::STRLT, nullptr); break;
        case '{': add_command(cmd::STRLE, nullptr); break;
        case '>': add_command(cmd::STRGT, nullptr); break;
        case '}': add_command(cmd::STRGE, nullptr); break;
        default: break;
    }
}

void create_boole(char op) {
    switch (op) {
        case '&': add_command(cmd::AND, nullptr); break;
        case '|': add_command(cmd::OR, nullptr); break;
        case '!': add_command(cmd::NOT, nullptr); break;
        default: break;
    }
}

// ------------------------------------------------------------- handlers

namespace {

// The result of a division by zero, reported.
double divided_by_zero() {
    std::snprintf(string, STRING_SIZE, "Division by zero, set to %g", LARGEST_NUMBER);
    error(NOTE, string);
    return LARGEST_NUMBER;
}

const char *text_of(stackslot *slot) { return slot->str ? slot->str->text : ""; }

bool is_string_kind(int kind) { return kind == stSTRING || kind == stSWITCH_STRING; }
bool is_number_kind(int kind) { return kind == stNUMBER || kind == stSWITCH_NUMBER; }

}  // namespace

// The left operand's slot takes the result in place: one pop, no push.
void dblbin(command *cmd) {
    double right = pop_num();
    stackslot *top = top_num();
    double left = top ? top->value : pop(stNUMBER)->value;
    double result;
    if (!num_arith(cmd->type, left, right, &result)) {
        if (cmd->type == cmd::DBLDIV) {
            result = divided_by_zero();
        } else {
            error(ERROR, "result is not a real number");
            if (top) stackhead = top;  // both operands are gone, as without a result
            return;
        }
    }
    if (top)
        top->value = result;
    else
        push_number(result);
}

void negate(command *) {
    stackslot *top = stackhead->next;
    top->value = -top->value;
}

void boole(command *cmd) {
    bool result;
    if (cmd->type == cmd::NOT) {
        result = num_not(pop_num());
    } else {
        double right = pop_num();
        double left = pop_num();
        result = cmd->type == cmd::AND ? num_and(left, right) : num_or(left, right);
    }
    push_num(result ? 1.0 : 0.0);
}

void dblrelop(command *cmd) {
    double right = pop_num();
    double left = pop_num();
    push_num(num_compare(cmd->type, left, right) ? 1.0 : 0.0);
}

void strrelop(command *cmd) {
    stackslot *right = pop(stSTRING);
    stackslot *left = pop(stSTRING);
    bool result = order_holds(cmd->type, std::strcmp(text_of(left), text_of(right)));
    push_number(result ? 1.0 : 0.0);
}

// ANDSHORT / ORSHORT, followed by the GOTO that skips the right operand.
// The shortcut decides on the same truncated value that AND and OR use, so
// a fractional left operand gives the same result with or without it.
void logical_shortcut(command *cmd) {
    double x = stackhead->next->value;
    bool truth = truncate_int32(x) != 0;
    bool taken = cmd->type == cmd::ORSHORT ? truth : !truth;
    if (taken) {
        push_number(x);
        if (infolevel >= DEBUG) error(DEBUG, "logical shortcut taken");
    } else {
        current = current->next;
    }
}

void switch_compare(command *) {
    stackslot *value = pop(stANY);
    stackslot *subject = stackhead->next;
    double result;
    if (is_string_kind(subject->type) && value->type == stSTRING) {
        result = subject->type == stSWITCH_STRING || std::strcmp(text_of(subject), text_of(value)) == 0;
    } else if (is_number_kind(subject->type) && value->type == stNUMBER) {
        result = subject->type == stSWITCH_NUMBER || subject->value == value->value;
    } else {
        error(ERROR, "Cannot mix strings and numbers in a single switch statement");
        result = 0.0;
    }
    push_number(result);
}

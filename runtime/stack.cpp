// The value stack: slots recycled rather than freed, push and pop with their
// kind checks, the debug trace line, the commands that move numbers and
// strings between the command list, variables and the stack, and the
// generated jump labels the parser keeps on the stack while compiling.
#include "common/globals.h"
#include "core.h"
#include "driver/driver.h"
#include "handlers.h"
#include "runtime/stack.h"
#include "runtime/symbol.h"
#include "runtime/teardown.h"

#include <cstdlib>
#include <cstring>

stackslot *stackroot = nullptr;
stackslot *stackhead = nullptr;
int labelcount = 0;

namespace {

// Releases what a slot owns from an earlier use (strings and names) and
// clears both pointers, so no stale pointer survives into the next use.
inline void release_payload(stackslot *s) {
    switch (s->type) {
    case stSTRING:
    case stSWITCH_STRING:
        qs_unref(s->str);
        break;
    case stSTRINGARRAYREF:
    case stNUMARRAYREF:
    case stLABEL:
        std::free(s->payload);
        break;
    default:  // a goto name is not released: the parser may have handed it on
        break;
    }
    s->str = nullptr;
    s->payload = nullptr;
}

// More entries than any sound program needs at once (a GOSUB that never
// returns gets there): the run stops with an error instead of exhausting
// memory.
constexpr long MAX_STACK_SLOTS = 4000000;

stackslot *new_slot() {
    static long slots = 0;
    if (++slots == MAX_STACK_SLOTS + 1) {  // reported once; the run stops after this command
        std::snprintf(string, STRING_SIZE, "value stack overflow (more than %ld entries)", MAX_STACK_SLOTS);
        error(ERROR, string);
    }
    auto *s = static_cast<stackslot *>(my_malloc(sizeof(stackslot)));
    s->type = stFREE;
    s->prev = nullptr;
    s->next = nullptr;
    s->payload = nullptr;
    s->str = nullptr;
    s->caller = nullptr;
    s->value = 0;
    return s;
}

// Trace text of one entry, appended to out (room: left bytes).
int trace_entry(const stackslot *s, char *out, size_t left) {
    switch (s->type) {
    case stGOTO: return std::snprintf(out, left, "goto");
    case stSTRING:
        if (!s->str) return std::snprintf(out, left, "''");
        // Long strings are shortened so a trace line stays readable.
        if (s->str->len > 60) return std::snprintf(out, left, "'%.57s...'", s->str->text);
        return std::snprintf(out, left, "'%s'", s->str->text);
    case stSTRINGARRAYREF:
    case stNUMARRAYREF:
        if (s->payload) return std::snprintf(out, left, "%.200s()", s->payload);
        return std::snprintf(out, left, "ARRAY()");
    case stNUMBER: return std::snprintf(out, left, "%g", s->value);
    case stLABEL: return std::snprintf(out, left, "label");
    case stRETADD: return std::snprintf(out, left, "retadd");
    case stRETADDCALL: return std::snprintf(out, left, "retaddcall");
    case stFREE: return std::snprintf(out, left, "free");
    case stROOT: return std::snprintf(out, left, "root");
    case stSWITCH_MARK: return std::snprintf(out, left, "switch_mark");
    case stSWITCH_STRING: return std::snprintf(out, left, "switch_string");
    case stSWITCH_NUMBER: return std::snprintf(out, left, "switch_number");
    default: return std::snprintf(out, left, "unknown");
    }
}

[[noreturn]] void popped_too_much() {
    error(FATAL, "Popped too much.");
    std::abort();  // not reached: a fatal report ends the run
}

// A generated label name "***%d", a fresh heap text.
char *new_label_name() {
    char *name = static_cast<char *>(my_malloc(20));
    std::snprintf(name, 20, "***%d", labelcount++);
    return name;
}

void push_name_entry(int kind, char *name) {
    stackslot *s = push();
    s->type = kind;
    s->payload = name;
}

}  // namespace

// ------------------------------------------------------------ push and pop

stackslot *push() {
    stackslot *s = stackhead;
    if (!s->prev) {
        stackslot *spare = new_slot();
        spare->next = s;
        s->prev = spare;
    }
    release_payload(s);
    stackhead = s->prev;
    return s;
}

stackslot *pop(int expected) {
    if (stackhead == stackroot) popped_too_much();
    stackslot *s = stackhead->next;
    stackhead = s;
    int found = s->type;
    if (found == expected || expected == stANY) return s;
    if (expected == stSTRING_OR_NUMBER && (found == stSTRING || found == stNUMBER)) return s;
    if (expected == stSTRING_OR_NUMBER_ARRAYREF && (found == stSTRINGARRAYREF || found == stNUMARRAYREF))
        return s;

    char want[100], got[100];
    stackdesc(expected, want);
    stackdesc(found, got);
    std::snprintf(string, STRING_SIZE, "expected %s but found %s", want, got);
    if (expected == stSTRING || expected == stNUMBER || expected == stSTRING_OR_NUMBER) {
        // Hand the command a harmless replacement so it can finish; the
        // error stops the run after it.
        release_payload(s);
        if (expected == stNUMBER) {
            s->type = stNUMBER;
            s->value = 0;
        } else {
            s->type = stSTRING;
            s->str = qs_empty();
        }
        error(ERROR, string);
        return s;
    }
    error(FATAL, string);
    return s;  // not reached
}

void swap() {
    stackslot *a = stackhead->next;  // top
    if (a == stackroot || a->next == stackroot) {
        error(ERROR, "Nothing to swap on stack !");
        return;
    }
    stackslot *b = a->next;
    // Exchange the two entries by relinking: ... c <- b <- a <- head
    // becomes ... c <- a <- b <- head.
    stackslot *c = b->next;
    stackslot *head = stackhead;
    head->next = b;
    b->prev = head;
    b->next = a;
    a->prev = b;
    a->next = c;
    c->prev = a;
}

void duplicate() {
    double value = stackhead->next->value;
    push_number(value);
}

void stackdesc(int kind, char *out) {
    const char *text = nullptr;
    switch (kind) {
    case stGOTO: text = "a goto"; break;
    case stSTRING: text = "a string"; break;
    case stSTRINGARRAYREF: text = "a reference to a string array"; break;
    case stNUMBER: text = "a number"; break;
    case stNUMARRAYREF: text = "a reference to a numeric array"; break;
    case stLABEL: text = "a label"; break;
    case stRETADD: text = "a return address for gosub"; break;
    case stRETADDCALL: text = "a return address for a subroutine"; break;
    case stFREE: text = "nothing"; break;
    case stROOT: text = "the root of the stack"; break;
    case stANY: text = "anything"; break;
    case stSTRING_OR_NUMBER: text = "a string or a number"; break;
    case stSTRING_OR_NUMBER_ARRAYREF: text = "reference to a string or an array"; break;
    case stSWITCH_STRING: text = "string for switch"; break;
    case stSWITCH_NUMBER: text = "number for switch"; break;
    default: std::sprintf(out, "type %d", kind); return;
    }
    std::strcpy(out, text);
}

void pushname(const char *text) { push_text(text, std::strlen(text)); }

void push_number(double value) {
    stackslot *s = push();
    s->type = stNUMBER;
    s->value = value;
}

void push_string(qstring *str) {
    stackslot *s = push();
    s->type = stSTRING;
    s->str = str;
}

void push_text(const char *text, size_t len) { push_string(qs_make(text, len)); }

void popany() { pop(stANY); }

void pushfree() { push()->type = stFREE; }

// ------------------------------------------------------------ debug trace

void std_diag(const char *action, int kind, const char *name) {
    if (infolevel < DEBUG) return;
    char line[1000];
    size_t used;
    int n;
    if (kind < 0 || kind >= cmd::END_OF_TABLE + 1)
        n = std::snprintf(line, sizeof line, "%s Illegal %d ", action, kind);
    else if (name)
        n = std::snprintf(line, sizeof line, "%s '%s' (%.300s) ", action, explanation[kind], name);
    else
        n = std::snprintf(line, sizeof line, "%s '%s' ", action, explanation[kind]);
    used = n < 0 ? 0 : (size_t(n) < sizeof line ? size_t(n) : sizeof line - 1);

    if (stackhead && stackhead->next != stackroot && stackhead != stackroot) {
        used += std::snprintf(line + used, sizeof line - used, "t[");
        int shown = 0, more = 0;
        for (stackslot *s = stackhead->next; s && s != stackroot; s = s->next) {
            if (shown == 5) {
                more++;
                continue;
            }
            if (shown) line[used++] = ',';
            int w = trace_entry(s, line + used, sizeof line - used - 20);
            used += w < 0 ? 0 : size_t(w);
            if (used > sizeof line - 40) used = sizeof line - 40;
            shown++;
        }
        if (more) used += std::snprintf(line + used, sizeof line - used, ";+%d", more);
        std::snprintf(line + used, sizeof line - used, "]b");
    }
    error(DEBUG, line);
}

// --------------------------------------------------- push creators, handlers

void create_pushdbl(double value) { add_command(cmd::PUSHDBL, nullptr)->value = value; }

void create_pushstr(const char *text) { create_pushstr_len(text, text ? std::strlen(text) : 0); }

void create_pushstr_len(const char *text, size_t len) {
    command *c = add_command(cmd::PUSHSTR, nullptr);
    c->payload = text ? qs_make(text, len) : qs_empty();
}

void pushdbl(command *cmd) { push_num(cmd->value); }

void pushstr(command *cmd) { push_string(qs_ref(static_cast<qstring *>(cmd->payload))); }

// ------------------------------------------------------- variables

// Numeric variables cache the address of their value, string variables the
// address of their text pointer, in the command's symbol_cache.

namespace {

double *resolve_number(command *cmd) {
    symbol *sym = cmd->name ? find_own_local(cmd->name, SYM_NUMBER) : nullptr;
    if (!sym) sym = get_sym(cmd->name, SYM_NUMBER, smGLOBAL);
    if (!sym) return nullptr;
    cmd->symbol_cache = &sym->value;
    return &sym->value;
}

inline double *number_of(command *cmd) {
    double *cached = cmd->number_variable();
    return cached ? cached : resolve_number(cmd);
}

}  // namespace

double *variable_number(command *cmd) { return number_of(cmd); }

namespace {

qstring **text_of(command *cmd) {
    qstring **cached = cmd->text_variable();
    if (cached) return cached;
    symbol *sym = get_sym(cmd->name, SYM_STRING, 3);
    if (!sym) return nullptr;
    cmd->symbol_cache = &sym->str;
    return &sym->str;
}

}  // namespace

qstring **variable_text(command *cmd) { return text_of(cmd); }

void pushdblsym(command *cmd) {
    if (!cmd->name) {
        error(WARNING, "invalid pushdblsym");
        push_number(0);
        return;
    }
    double *value = number_of(cmd);
    push_num(value ? *value : 0);
}

void popdblsym(command *cmd) {
    double value = pop_num();
    double *target = number_of(cmd);
    if (target) *target = value;
}

void pushstrsym(command *cmd) {
    qstring **text = text_of(cmd);
    if (text && *text)
        push_string(qs_ref(*text));
    else
        push_string(qs_empty());
}

void popstrsym(command *cmd) {
    if (!cmd->name) return;
    stackslot *s = pop(stSTRING);
    qstring **text = text_of(cmd);
    if (!text) return;
    // Take the popped reference over; the old text goes (after, so that
    // assigning a variable to itself keeps it).
    qstring *old = *text;
    *text = s->str;
    s->str = nullptr;
    qs_unref(old);
}

void pushstrptr(command *cmd) {
    qstring **text = text_of(cmd);
    stackslot *s = push();
    s->type = stSTRING;
    if (!text) {
        s->str = qs_empty();
        return;
    }
    // The variable's own text, made private so CHANGESTRING may alter it in
    // place. The entry holds a reference of its own, so the text stays alive
    // even if the statement assigns the variable before it is used.
    if (!*text) *text = qs_make("", 0);
    *text = qs_unique(*text);
    s->str = qs_ref(*text);
}

// ------------------------------------------------- parser label operations

void pushlabel() {
    char *name = new_label_name();
    create_goto(name);
    push_name_entry(stLABEL, name);
}

void poplabel() {
    stackslot *s = pop(stLABEL);
    create_label(s->payload, cmd::LABEL);
}

void pushgoto() {
    char *name = new_label_name();
    create_label(name, cmd::LABEL);
    push_name_entry(stGOTO, name);
}

void popgoto() {
    stackslot *s = pop(stGOTO);
    create_goto(s->payload);
    // Slot reuse does not release goto names, so the name goes here.
    std::free(s->payload);
    s->payload = nullptr;
}

void storelabel() { push_name_entry(stLABEL, new_label_name()); }

void matchgoto() {
    const char *name = stackhead->next->payload;
    create_goto(name ? name : "");
}

void forget_stack(owned_blocks &owned) {
    // Goto names of an abandoned parse are left on the stack (popgoto
    // frees the others).
    for (stackslot *s = stackhead->next; s && s != stackroot; s = s->next)
        if (s->type == stGOTO && s->payload) {
            owned.insert(s->payload);
            s->payload = nullptr;
        }
    stackhead = stackroot->prev;  // the root entry on top again
    for (stackslot *s = stackhead; s; s = s->prev) release_payload(s);
}

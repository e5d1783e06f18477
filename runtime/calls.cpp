// SUB calls: the entry and exit of a call done in one step when its SUB's
// entry is plain, with numparams, the parameters and the leading LOCAL
// variables in home records of the SUB whose caches stay valid from call to
// call (their frames inline in call_frames.h), the ordinary PUSHSYMLIST,
// POPSYMLIST and CLEARREFS around them, and the calls made from fused code.
#include "common/globals.h"
#include "core.h"
#include "handlers.h"
#include "runtime/calls.h"
#include "runtime/call_frames.h"
#include "runtime/fast_paths.h"
#include "runtime/fused_ops.h"
#include "runtime/shapes.h"
#include "runtime/stack.h"
#include "runtime/symbol.h"
#include "runtime/teardown.h"
#include "runtime/tiers.h"

#include <cstring>
#include <unistd.h>
#include <vector>

using namespace frames;

unsigned calls_resolved = 0;

namespace {
int depth_for_memory() {
    constexpr long BYTES_PER_LEVEL = 400, LEAST = 200000, MOST = 1000000;
    long pages = sysconf(_SC_PHYS_PAGES), page_size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || page_size <= 0) return int(LEAST);
    double levels = double(pages) * double(page_size) / 16 / BYTES_PER_LEVEL;
    return int(levels < LEAST ? LEAST : levels > MOST ? MOST : levels);
}
}  // namespace

const int max_call_depth = depth_for_memory();

namespace {

// Parameters of a SUB whose entry is done in one step at most.
constexpr int MAX_PLAIN_PARAMETERS = 64;

}  // namespace

// The saved records of a list, made for the SUB of `shape` (any old ones
// are released first).
void frames::make_saved(call_shape *shape, symlist *list) {
    if (list->saved_for) my_free(list->saved);
    list->saved = static_cast<symbol *>(my_malloc(sizeof(symbol) * size_t(shape->records)));
    for (int i = 0; i < shape->records; i++) {
        symbol *c = list->saved + i;
        *c = shape->home[i];
        c->payload = nullptr;
        c->next = i + 1 < shape->records ? c + 1 : nullptr;
    }
    list->saved_last = list->saved + shape->records - 1;
    list->saved_for = shape;
}

symbol *leave_home(symlist *list, int *count) {
    call_shape *shape = list->shape;
    symbol *own = shape->home_last->next;
    shape->home_last->next = nullptr;
    for (int i = 0; i < shape->records; i++) {
        symbol *h = shape->home + i;
        if (infolevel >= DEBUG) {
            std::snprintf(string, STRING_SIZE,
                          h->type == SYM_STRING ? "removing string symbol '%s'" : "removing numeric symbol '%s'",
                          h->name);
            error(DEBUG, string);
        }
        if (h->type == SYM_STRING) {
            qs_unref(h->str);
            h->str = nullptr;
        }
        ++*count;
    }
    if (list->evicted)
        move_back(shape, list->evicted);
    else
        shape->holder = nullptr;
    return own;
}

// The records a call made in one step made itself (after the home records,
// up to the list's last) are released and kept for reuse.
void frames::release_own(symlist *list, symbol *last_home) {
    symbol *own = last_home->next;
    for (symbol *s = own; s; s = s->next) release_quietly(s);
    list->last->next = spare_symbols;
    spare_symbols = own;
    last_home->next = nullptr;
}

// The home records that are texts give them up.
void frames::release_texts(call_shape *shape) {
    for (symbol *h = shape->home + 1, *end = shape->home_last; h <= end; h++)
        if (h->type == SYM_STRING) {
            qs_unref(h->str);
            h->str = nullptr;
        }
}

void leave_call(symlist *list) { release_call(list); }

void leave_slow_call(symlist *list) {
    if (list->slow) list->slow->slow_calls--;
}

namespace {

inline void clear_chain(command *cmd) {
    for (command *c = cmd->next_named; c; c = c->next_named) c->symbol_cache = nullptr;
}

// Whether the commands after a PUSHSYMLIST are the usual entry of a SUB:
// CLEARREFS, NUMPARAM, for every number or string parameter REQUIRE,
// MAKELOCAL and POPDBLSYM or POPSTRSYM of that name, then REQUIRE nothing
// and POP. The locals are then made in a fresh list in this order, so
// whether MAKELOCAL finds a duplicate depends on the names alone: the entry
// qualifies only when none of them clash.
bool plain_entry(command *cmd) {
    if (cmd->emitted != shSUB_ENTRY) return false;
    command *c = cmd->next;
    if (c == cmdhead || c->type != cmd::CLEARREFS) return false;
    c = c->next;
    if (c == cmdhead || c->type != cmd::NUMPARAM || !c->name) return false;
    command *made[MAX_PLAIN_PARAMETERS];
    int count = 0;
    for (;;) {
        command *r = c->next;
        if (r == cmdhead || r->type != cmd::REQUIRE) return false;
        if (r->operand == stFREE) return r->next != cmdhead && r->next->type == cmd::POP;
        bool number = r->operand == stNUMBER;
        if (!number && r->operand != stSTRING) return false;
        command *m = r->next;
        if (m == cmdhead || m->type != cmd::MAKELOCAL || !m->name || m->operand != (number ? SYM_NUMBER : SYM_STRING))
            return false;
        command *a = m->next;
        if (a == cmdhead || a->type != (number ? cmd::POPDBLSYM : cmd::POPSTRSYM) || !a->name ||
            std::strcmp(a->name, m->name) != 0)
            return false;
        if (number && std::strcmp(m->name, cmd->next->next->name) == 0) return false;  // numparams
        for (int i = 0; i < count; i++)
            if (made[i]->operand == m->operand && std::strcmp(made[i]->name, m->name) == 0) return false;
        if (count == MAX_PLAIN_PARAMETERS) return false;
        made[count++] = m;
        c = a;
    }
}

// Kinds whose caches need no clearing: their handlers never look at
// symbol_cache, or (a resolved call, see call_ahead) keep there what stays
// right for the whole run.
bool keeps_no_symbol(int type) {
    switch (type) {
    case cmd::NUMPARAM:
    case cmd::MAKELOCAL:
    case cmd::MAKESTATIC:
    case cmd::LABEL:
    case cmd::GOTO:
    case cmd::QGOTO:
    case cmd::GOSUB:
    case cmd::QGOSUB:
    case cmd::CALL:
    case cmd::QCALL: return true;
    default: return false;
    }
}

// Whether a body command resolves to one of the home records: a number or
// text variable of a home record's name and kind (kinds these commands keep
// for the whole run).
bool names_home(const call_shape *shape, const command *c) {
    if (!c->name) return false;
    bool number = c->type == cmd::PUSHDBLSYM || c->type == cmd::POPDBLSYM;
    bool text = c->type == cmd::PUSHSTRSYM || c->type == cmd::POPSTRSYM || c->type == cmd::PUSHSTRPTR;
    if (!number && !text) return false;
    int kind = number ? SYM_NUMBER : SYM_STRING;
    for (int i = 0; i < shape->records; i++)
        if (shape->home[i].type == kind && std::strcmp(c->name, shape->home[i].name) == 0) return true;
    return false;
}

// The names the body makes local in some way (LOCAL, STATIC, array
// parameters), whatever their kind.
std::vector<const char *> local_names(const call_shape *shape) {
    std::vector<const char *> names;
    for (command *n = shape->clearrefs->next_named; n; n = n->next_named) {
        if (n->type == cmd::MAKELOCAL || n->type == cmd::ARRAYLINK)
            names.push_back(n->name);
        else if (n->type == cmd::MAKESTATIC)
            names.push_back(static_cast<const char *>(n->payload));
    }
    return names;
}

// Whether a body command is a variable or an array whose name the body
// never makes local: in every call it resolves to the global of that name,
// which lives for the whole run, so its cache stays right.
bool names_global(const std::vector<const char *> &locals, const command *c) {
    switch (c->type) {
    case cmd::PUSHDBLSYM:
    case cmd::POPDBLSYM:
    case cmd::PUSHSTRSYM:
    case cmd::POPSTRSYM:
    case cmd::PUSHSTRPTR:
    case cmd::DOARRAY: break;
    default: return false;
    }
    if (!c->name) return false;
    for (const char *name : locals)
        if (std::strcmp(name, c->name) == 0) return false;
    return true;
}

}  // namespace

void frames::list_others(call_shape *shape) {
    shape->others.clear();
    shape->unresolved = false;
    shape->resolved_at = calls_resolved;
    std::vector<const char *> locals = local_names(shape);
    for (command *n = shape->clearrefs->next_named; n; n = n->next_named) {
        if (names_home(shape, n) || keeps_no_symbol(n->type) || names_global(locals, n)) continue;
        shape->others.push_back(n);
        if (n->type == cmd::FUNCTION_OR_ARRAY || n->type == cmd::STRINGFUNCTION_OR_ARRAY) shape->unresolved = true;
    }
    shape->clears_none = shape->others.empty();
}

namespace {

// Whether `m`, following the entry or a LOCAL taken in already, is a LOCAL
// number or text whose name no record before it has (a clash is reported
// by its handler, which must then run).
bool takes_local_home(const command *m, const std::vector<command *> &makers, const command *numparam) {
    if (m == cmdhead || m->type != cmd::MAKELOCAL || !m->name) return false;
    if (m->operand != SYM_NUMBER && m->operand != SYM_STRING) return false;
    if (m->operand == SYM_NUMBER && std::strcmp(m->name, numparam->name) == 0) return false;
    for (const command *made : makers)
        if (made->operand == m->operand && std::strcmp(made->name, m->name) == 0) return false;
    return makers.size() < size_t(MAX_PLAIN_PARAMETERS);
}

// The home records of numparams, the parameters and the leading locals, in
// no list yet (a text one holds no text then), chained in order.
void make_home(call_shape *shape, command *numparam) {
    std::vector<command *> makers;
    command *c = numparam;
    while (c->next->operand != stFREE) {  // REQUIRE, MAKELOCAL, POP...SYM
        makers.push_back(c->next->next);
        c = c->next->next->next;
    }
    shape->last = c->next->next;
    shape->parameters = int(makers.size());
    for (command *m = shape->last->next; takes_local_home(m, makers, numparam); m = m->next) {
        makers.push_back(m);
        shape->last = m;
    }
    shape->records = int(makers.size()) + 1;
    shape->home = static_cast<symbol *>(my_malloc(sizeof(symbol) * size_t(shape->records)));
    shape->home_last = shape->home + shape->records - 1;
    shape->wanted.assign(size_t(shape->records), stNUMBER);
    shape->numbers_only = true;
    shape->texts = false;
    for (int i = 0; i < shape->records; i++) {
        symbol *h = shape->home + i;
        h->type = i == 0 ? SYM_NUMBER : makers[size_t(i - 1)]->operand;
        h->link = nullptr;
        h->next = i + 1 < shape->records ? h + 1 : nullptr;
        h->name = i == 0 ? numparam->name : makers[size_t(i - 1)]->name;
        h->payload = nullptr;
        h->spare = 0;
        h->value = 0;
        if (h->type != SYM_NUMBER) {
            shape->wanted[size_t(i)] = stSTRING;
            shape->texts = true;
            if (i <= shape->parameters) shape->numbers_only = false;
        }
    }
}

call_shape *make_shape(command *pushsymlist) {
    auto *shape = new call_shape;
    shape->clearrefs = pushsymlist->next;
    make_home(shape, shape->clearrefs->next);
    list_others(shape);
    shape->holder = nullptr;
    shape->slow_calls = 0;
    return shape;
}

[[gnu::noinline]] call_shape *first_shape(command *pushsymlist) {
    pushsymlist->entry_class() = plain_entry(pushsymlist) ? 1 : -1;
    if (pushsymlist->entry_class() > 0) pushsymlist->payload = make_shape(pushsymlist);
    return pushsymlist->entry_class() > 0 ? pushsymlist->entry_shape() : nullptr;
}

// The shape of the SUB whose PUSHSYMLIST this is, when its entry is plain.
inline call_shape *shape_of(command *pushsymlist) {
    if (pushsymlist->entry_class() > 0) return pushsymlist->entry_shape();
    return pushsymlist->entry_class() < 0 ? nullptr : first_shape(pushsymlist);
}

// The free entry below the arguments on top of the stack when they are
// what the parameters want and a call may be made in one step now, with
// their number in *count; NULL otherwise. `first_on_top`: the first
// argument is on top (else the last one).
inline stackslot *fitting_arguments(const call_shape *shape, bool first_on_top, int *count) {
    if (shape->slow_calls || call_depth >= max_call_depth || stackhead == stackroot) return nullptr;
    stackslot *marker = stackhead->next;
    int n = 0;
    if (shape->numbers_only) {
        for (; marker->type == stNUMBER; marker = marker->next) n++;  // the root is no number
    } else {
        for (; marker != stackroot && marker->type != stFREE; marker = marker->next) n++;
    }
    if (marker->type != stFREE || n > shape->parameters) return nullptr;
    if (!shape->numbers_only) {
        const int *wanted = shape->wanted.data();
        stackslot *arg = first_on_top ? stackhead->next : marker->prev;
        for (int i = 1; i <= n; i++, arg = first_on_top ? arg->next : arg->prev)
            if (arg->type != wanted[i]) return nullptr;
    }
    *count = n;
    return marker;
}

// The list of a call made in one step, with numparams `count` and the
// arguments above `marker` (as fitting_arguments found them), whose slots
// give up their texts; missing ones are 0 or "". The arguments and the free
// entry leave the stack.
[[gnu::always_inline]] inline void enter_home(call_shape *shape, stackslot *marker, bool first_on_top, int count) {
    symbol *h = open_home(shape, count), *last = shape->home + shape->parameters;
    stackslot *arg = first_on_top ? stackhead->next : marker->prev;
    if (shape->numbers_only) {
        for (symbol *given = shape->home + count; h <= given; h++) {
            h->value = arg->value;
            arg = first_on_top ? arg->next : arg->prev;
        }
        stackhead = marker;
        start_missing(shape, h);
        return;
    }
    for (int i = 1; h <= last; h++, i++) {
        bool given = i <= count;
        if (h->type == SYM_NUMBER) {
            h->value = given ? arg->value : 0;
        } else {
            qs_unref(h->str);
            if (given && arg->str) {
                h->str = arg->str;
                arg->str = nullptr;
            } else {
                h->str = qs_empty();
            }
        }
        if (given) arg = first_on_top ? arg->next : arg->prev;
    }
    stackhead = marker;
    start_locals(shape);
}

// add_local for the entry below, which knows the name missing and the list
// a SUB's (never the global one), and runs untraced.
inline symbol *fresh_local(const char *name, int kind) {
    symbol *s = spare_record();
    s->type = kind;
    s->link = nullptr;
    s->next = nullptr;
    s->name = const_cast<char *>(name);
    s->spare = 0;
    s->payload = nullptr;
    if (kind == SYM_STRING) s->str = qs_empty();
    s->value = 0;
    if (symhead->last)
        symhead->last->next = s;
    else
        symhead->first = s;
    symhead->last = s;
    return s;
}

// Runs the entry after `cmd` (a PUSHSYMLIST) as its commands would, with
// what their handlers do and in their order, as far as every argument is of
// the kind wanted; current is left at the last command done, so that the
// first one that would report runs in the ordinary way.
void entry_ahead(command *cmd) {
    if (!shape_of(cmd)) return;
    command *c = cmd->next;  // CLEARREFS
    current = c;
    clear_chain(c);
    c = c->next;  // NUMPARAM: the list is still empty
    current = c;
    int count = 0;  // as count_entries counts
    stackslot *entry = stackhead->next;
    for (; entry && entry != stackroot && entry->type != stFREE; entry = entry->next) count++;
    if (!entry || entry == stackroot) count = -1;
    fresh_local(c->name, SYM_NUMBER)->value = count < 0 ? 0 : count;
    for (;;) {
        command *r = current->next;  // REQUIRE
        if (stackhead == stackroot) return;
        stackslot *top = stackhead->next;
        if (r->operand == stFREE) {
            if (top == stackroot || top->type != stFREE) return;
            stackhead = top;  // POP
            current = r->next;
            return;
        }
        if (top == stackroot || (top->type != r->operand && top->type != stFREE)) return;
        command *m = r->next;
        command *a = m->next;
        symbol *s = fresh_local(m->name, m->operand);
        if (top->type == stFREE) {
            // A missing argument: REQUIRE would supply 0 or "", as the
            // local already holds.
        } else if (m->operand == SYM_NUMBER) {
            s->value = top->value;
            stackhead = top;
        } else {
            qstring *old = s->str;
            s->str = top->str;
            top->str = nullptr;
            qs_unref(old);
            stackhead = top;
        }
        if (m->operand == SYM_NUMBER)
            a->symbol_cache = &s->value;
        else
            a->symbol_cache = &s->str;
        current = a;
    }
}

// Whether POPSYMLIST, RETVAL and RET_FROM_FUN follow an exit CLEARREFS and
// RETVAL would not report (the SUB returns what it should, or nothing,
// which RETVAL supplies).
bool exit_commands(command *cmd) {
    if (cmd->emitted != shSUB_EXIT) return false;
    command *p = cmd->next;
    if (p == cmdhead || p->type != cmd::POPSYMLIST) return false;
    command *v = p->next;
    if (v == cmdhead || v->type != cmd::RETVAL) return false;
    command *r = v->next;
    if (r == cmdhead || r->type != cmd::RET_FROM_FUN) return false;
    return v->operand == v->expected_result() || v->operand == 0;
}

// The POPSYMLIST after an exit CLEARREFS when the exit_commands follow
// (kept in the CLEARREFS's extra: 2 they do and a result is given, 1 they
// do without one, -1 they do not) and the stack holds the result, if one is
// given, and right below it the return address. NULL otherwise.
inline void classify_exit(command *cmd) {
    if (cmd->exit_class() == 0) {
        command *v = cmd->next->next;
        if (!exit_commands(cmd))
            cmd->exit_class() = -1;
        else
            cmd->exit_class() = v->operand == v->expected_result() ? 2 : 1;
    }
}

inline command *plain_exit(command *cmd) {
    classify_exit(cmd);
    if (cmd->exit_class() < 0 || stackhead == stackroot) return nullptr;
    command *p = cmd->next;
    command *v = p->next;
    stackslot *ret = stackhead->next;
    if (v->operand == v->expected_result()) {
        if (ret == stackroot) return nullptr;
        ret = ret->next;
    }
    if (ret == stackroot || ret->type != stRETADDCALL) return nullptr;
    return p;
}

// RET_FROM_FUN with the result on top and the return address right below
// it, as swap and pop would do it: the return address's slot goes above the
// result, and off the stack.
inline void return_below_result() {
    stackslot *head = stackhead;
    stackslot *result = head->next;
    stackslot *ret = result->next;
    stackslot *below = ret->next;
    head->next = ret;
    ret->prev = head;
    ret->next = result;
    result->prev = ret;
    result->next = below;
    below->prev = result;
    stackhead = ret;
    current = ret->caller;
}

// RETVAL and RET_FROM_FUN after a plain exit's POPSYMLIST `p` has run.
inline void return_ahead(command *p) {
    command *v = p->next;
    current = v;
    if (v->operand != v->expected_result()) {
        if (v->expected_result() == 1)
            push_number(0);
        else
            push_string(qs_empty());
    }
    return_below_result();
}

// Runs POPSYMLIST, RETVAL and RET_FROM_FUN after an exit CLEARREFS when
// they qualify (see plain_exit); clears the caches of the body either way.
// Those of a call made in one step that name its home records stay: they
// are right for whichever call of the SUB runs next.
void exit_ahead(command *cmd) {
    command *p = plain_exit(cmd);
    if (!p) {
        clear_chain(cmd);
        return;
    }
    call_shape *shape = symhead->shape;
    if (shape && cmd->next_named == shape->clearrefs) {
        finish_call(symhead);
    } else {
        clear_chain(cmd);
        current = p;
        popsymlist(p);
    }
    return_ahead(p);
}

// The exit of a call made in one step, as exit_ahead would do it, for the
// usual case: the exit commands as plain_exit wants them (known from an
// earlier exit), the result given of the right kind on top and the return
// address below it. False, with nothing done, otherwise.
inline bool return_home(command *cmd) {
    symlist *list = symhead;
    call_shape *shape = list->shape;
    if (!shape || cmd->exit_class() != 2 || cmd->next_named != shape->clearrefs || stackhead == stackroot) return false;
    stackslot *result = stackhead->next;
    if (result == stackroot) return false;
    stackslot *ret = result->next;
    if (ret == stackroot || ret->type != stRETADDCALL) return false;
    finish_call(list);
    return_below_result();
    return true;
}

}  // namespace

namespace {
// The shape of the SUB a resolved call calls, when its entry is plain. The
// call keeps it in its symbol_cache, which the call's own handler never
// looks at.
inline call_shape *shape_of_call(command *call) {
    auto *shape = call->call_shape_of();
    if (!shape) {
        command *entry = call->jump_cache->next;
        if (entry->type != cmd::PUSHSYMLIST) return nullptr;
        shape = shape_of(entry);
        call->symbol_cache = shape;
    }
    return shape;
}

// What follows a call made in one step gets the number it returned, on top
// of the stack; when that is the exit of the calling SUB (which returns what
// it computed), that exit is done at once too, and so on.
inline void pass_on_results() {
    for (;;) {
        stackslot *result = stackhead->next;
        if (result->type != stNUMBER) return;
        stackhead = result;
        push_operand(result->value);
        command *next = current->next;
        if (next->type != cmd::CLEARREFS || !return_home(next)) return;
    }
}
}  // namespace

bool call_ahead(command *call) {
    call_shape *shape = shape_of_call(call);
    if (!shape) return false;
    int count;
    stackslot *marker = fitting_arguments(shape, false, &count);
    if (!marker) return false;
    enter_home(shape, marker, false, count);
    push_return_address(stRETADDCALL, call);
    current = shape->last;
    return true;
}

bool takes_arguments(command *call, int count, uint32_t texts) {
    if (call->type != cmd::QCALL || !call->jump_cache || count > 32) return false;
    call_shape *shape = shape_of_call(call);
    if (!shape || count > shape->parameters) return false;
    for (int i = 0; i < count; i++)
        if ((shape->wanted[size_t(i + 1)] == stSTRING) != ((texts >> i & 1) != 0)) return false;
    return true;
}

// The parameters of a SUB taking texts from the arguments in fused code
// (texts as text_slot, each getting a reference of its own), those not
// given 0 or "", and the locals as LOCAL makes them.
void frames::give_texts_and_numbers(call_shape *shape, symbol *h, const double *args, int count) {
    symbol *last = shape->home + shape->parameters;
    for (int i = 0; h <= last; h++, i++) {
        if (h->type == SYM_NUMBER) {
            h->value = i < count ? args[i] : 0;
        } else {
            qs_unref(h->str);
            h->str = i < count ? qs_ref(const_cast<qstring *>(fusion::slot_text(args[i]))) : qs_empty();
        }
    }
    start_locals(shape);
}

bool exits_with_number(command *exit) {
    if (exit->type != cmd::CLEARREFS || exit->name) return false;
    classify_exit(exit);
    return exit->exit_class() == 2 && exit->next->next->expected_result() == 1;
}

void hand_on_result(double value) {
    push_operand(value);
    command *next = current->next;
    if (next->type == cmd::CLEARREFS && return_home(next)) pass_on_results();
}

void pushsymlist(command *cmd) {
    call_shape *shape = shape_of(cmd);
    pushsymlist();
    // The call engine notes a call entered the ordinary way: no call of the
    // SUB in one step may take its home records meanwhile.
    if (shape) {
        symhead->slow = shape;
        shape->slow_calls++;
    }
    if (++call_depth > max_call_depth) {
        std::snprintf(string, STRING_SIZE, "subroutine calls nested too deeply (more than %d levels)",
                      max_call_depth);
        error(ERROR, string);
    }
}

void sub_entered(command *cmd) {
    if (call_shape *shape = shape_of(cmd)) {
        // Reached the ordinary way (CALL before it is resolved, EXECUTE):
        // the arguments lie first one on top, above the free entry and the
        // return address.
        int count;
        if (stackslot *marker = fitting_arguments(shape, true, &count)) {
            enter_home(shape, marker, true, count);
            current = shape->last;
            return;
        }
    }
    pushsymlist(cmd);
    if (endreason == 0) entry_ahead(cmd);
}

void call_entered(command *call) {
    if (call_ahead(call)) return;
    jump(call);
    // A SUB's marker does nothing: its entry starts at once.
    command *entry = current->next;
    if (entry->type == cmd::PUSHSYMLIST) {
        current = entry;
        sub_entered(entry);
    }
}

void sub_left(command *cmd) {
    if (return_home(cmd))
        pass_on_results();
    else
        exit_ahead(cmd);
}

void popsymlist(command *) {
    if (symhead == symroot) return;
    popsymlist();
    call_depth--;
}

// -------------------------------------------------------- cached references

void clearrefs(command *cmd) {
    int count = 0;
    for (command *c = cmd->next_named; c; c = c->next_named) {
        c->symbol_cache = nullptr;
        count++;
    }
    if (infolevel >= DEBUG) {
        std::snprintf(string, STRING_SIZE, "removed references from %d symbols", count);
        error(DEBUG, string);
    }
}

command *create_clearrefs(int entry) {
    if (entry) {
        // An empty name chains the command: it heads the body's chain.
        command *c = add_command(cmd::CLEARREFS, "");
        firstref = c;
        lastref = c;
        return c;
    }
    command *c = add_command(cmd::CLEARREFS, nullptr);
    c->next_named = firstref;
    return c;
}

// ------------------------------------------------- the generator's layouts

bool sub_entry_layout(const command *pushsymlist) {
    const command *c = pushsymlist->next;
    if (pushsymlist->type != cmd::PUSHSYMLIST || c == cmdhead || c->type != cmd::CLEARREFS) return false;
    c = c->next;
    if (c == cmdhead || c->type != cmd::NUMPARAM) return false;
    for (;;) {
        const command *r = c->next;
        if (r == cmdhead || r->type != cmd::REQUIRE) return false;
        if (r->operand == stFREE) return r->next != cmdhead && r->next->type == cmd::POP;
        const command *m = r->next;
        if (m == cmdhead) return false;
        if (m->type == cmd::ARRAYLINK) {
            c = m;
            continue;
        }
        const command *a = m->next;
        if (m->type != cmd::MAKELOCAL || a == cmdhead || (a->type != cmd::POPDBLSYM && a->type != cmd::POPSTRSYM))
            return false;
        c = a;
    }
}

bool sub_exit_layout(const command *clearrefs) {
    const command *p = clearrefs->next;
    if (clearrefs->type != cmd::CLEARREFS || p == cmdhead || p->type != cmd::POPSYMLIST) return false;
    const command *v = p->next;
    if (v == cmdhead || v->type != cmd::RETVAL) return false;
    const command *r = v->next;
    return r != cmdhead && r->type == cmd::RET_FROM_FUN;
}

// ------------------------------------------------------------- forgetting

void forget_call_shapes() {
    for (command *c = cmdroot; c && c != cmdhead; c = c->next) {
        if (c->type != cmd::PUSHSYMLIST || c->entry_class() <= 0 || !c->payload) continue;
        call_shape *shape = c->entry_shape();
        my_free(shape->home);
        delete shape;
        c->payload = nullptr;
    }
    calls_resolved = 0;
}

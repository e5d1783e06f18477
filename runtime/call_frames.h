// The frames of SUB calls made in one step (calls.cpp): what the one-step
// entry and exit know of a SUB, its home records, and the entry and exit
// themselves, inline for the calls and returns made from fused code
// (fusion.cpp), which go through them for every call.
#pragma once

#include "common/globals.h"
#include "core.h"
#include "runtime/calls.h"
#include "runtime/stack.h"
#include "runtime/symbol.h"
#include "runtime/tiers.h"

#include <cstdint>
#include <vector>

// What the one-step entry and exit know of a SUB whose entry is plain (see
// plain_entry), learnt when it is first called.
//
// The calls of such a SUB made in one step keep numparams, the parameters
// and the LOCAL numbers and texts declared first in the body (right after
// the entry, so that no command of the body runs before them and no jump
// can come back to them unseen) in home records of the SUB: the running call's are always
// there, so the commands of the body naming them resolve to the same records
// in every such call, and their caches stay valid from call to call. A call
// made while another call holds the home records (recursion) first moves
// that call's values into saved records at the head of that call's list, and
// moves them back when it ends. Calls made by the ordinary entry (traced, or
// with arguments it turns down) have records of their own; while one of them
// runs, no call of the SUB is made in one step.
struct call_shape {
    command *clearrefs;          // the entry CLEARREFS, head of the body's named commands
    command *last;               // the entry's last command (POP): the body follows
    symbol *home;                // numparams, the parameters, the locals in order (an array)
    symbol *home_last;           // the last of them
    int records;                 // their number
    int parameters;              // the parameters among them
    std::vector<int> wanted;     // the stack kind each parameter wants (from 1)
    bool numbers_only;           // no parameter is a string
    bool texts;                  // some home record (parameter or local) is a string
    // The named commands of the body not naming a home record, whose caches
    // are cleared at entry and exit; listed again once a FUNCTION_OR_ARRAY
    // among them has become a call (whose cache needs no clearing).
    std::vector<command *> others;
    bool clears_none;            // others is empty: entry and exit skip it
    bool unresolved;             // a FUNCTION_OR_ARRAY is among them
    unsigned resolved_at;        // calls_resolved when they were listed
    symlist *holder;             // the call whose locals the home records are, or NULL
    int slow_calls;              // calls made by the ordinary entry, still running
};

namespace frames {

// Out of line in calls.cpp: the rarer work, which would only lengthen the
// usual entry and exit.
[[gnu::noinline]] void make_saved(call_shape *shape, symlist *list);
[[gnu::noinline]] void release_own(symlist *list, symbol *last_home);
[[gnu::noinline]] void release_texts(call_shape *shape);
void list_others(call_shape *shape);
[[gnu::noinline]] void give_texts_and_numbers(call_shape *shape, symbol *h, const double *args, int count);

// The numbers of `n` records, or of `n` numbers, into records: SUBs have a
// few parameters and locals, so the usual counts are written out one by
// one (a loop would cost more in setting up than in copying).
#define COPIED_ONE_BY_ONE(X) X(7) X(6) X(5) X(4) X(3) X(2) X(1) X(0)
#define COPY_ONE(i)     \
    case i + 1:         \
        to[i].value = from[i] COPIED_VALUE; \
        [[fallthrough]];
inline void copy_values(symbol *to, const symbol *from, int n) {
#define COPIED_VALUE .value
    switch (n) {
    default:
        for (int i = 8; i < n; i++) to[i].value = from[i].value;
        [[fallthrough]];
        COPIED_ONE_BY_ONE(COPY_ONE)
    case 0: break;
    }
#undef COPIED_VALUE
}
inline void give_values(symbol *to, const double *from, int n) {
#define COPIED_VALUE
    switch (n) {
    default:
        for (int i = 8; i < n; i++) to[i].value = from[i];
        [[fallthrough]];
        COPIED_ONE_BY_ONE(COPY_ONE)
    case 0: break;
    }
#undef COPIED_VALUE
}
#undef COPY_ONE
#undef COPIED_ONE_BY_ONE

// The values of the home records go to the saved records of the list whose
// call holds them, which take their place at the head of the list (the rest
// of the list follows them).
inline void move_out(call_shape *shape, symlist *list) {
    if (list->saved_for != shape) make_saved(shape, list);
    symbol *h = shape->home, *end = shape->home_last, *c = list->saved;
    if (!shape->texts) {
        copy_values(c, h, shape->records);
    } else {
        for (; h <= end; h++, c++) {
            c->value = h->value;
            c->payload = h->payload;
            h->payload = nullptr;
        }
    }
    symbol *saved_last = list->saved_last;
    saved_last->next = end->next;
    list->first = list->saved;
    if (list->last == end) list->last = saved_last;
}

// The reverse of move_out, once the call that took the home records has
// ended: the list's call holds them again.
inline void move_back(call_shape *shape, symlist *list) {
    symbol *h = shape->home, *end = shape->home_last, *c = list->saved;
    if (!shape->texts) {
        copy_values(h, c, shape->records);
    } else {
        for (; h <= end; h++, c++) {
            h->value = c->value;
            h->payload = c->payload;
            c->payload = nullptr;
        }
    }
    symbol *saved_last = list->saved_last;
    end->next = saved_last->next;
    list->first = shape->home;
    if (list->last == saved_last) list->last = end;
    shape->holder = list;
}

// popsymlist for a call made in one step, untraced. The rarer work is done
// out of line, so that the usual exit stays short.
inline void release_call(symlist *list) {
    call_shape *shape = list->shape;
    symbol *last_home = shape->home_last;
    if (last_home->next) release_own(list, last_home);
    if (shape->texts) release_texts(shape);
    if (list->evicted)
        move_back(shape, list->evicted);
    else
        shape->holder = nullptr;
    list->first = list->last = nullptr;
    list->shape = nullptr;
    list->evicted = nullptr;
    symhead = list->below;
}

// The caches of the body that name no home record are cleared.
inline void clear_others(const call_shape *shape) {
    if (shape->clears_none) return;
    command *const *c = shape->others.data();
    command *const *end = c + shape->others.size();
    for (; c != end; ++c) (*c)->symbol_cache = nullptr;
}

// The end of a call made in one step, untraced: its caches, its list and
// its depth go.
inline void finish_call(symlist *list) {
    clear_others(list->shape);
    release_call(list);
    call_depth--;
}

// The list of a call made in one step, holding the home records with
// numparams `count`; the first parameter's record, for the caller to fill.
inline symbol *open_home(call_shape *shape, int count) {
    if (shape->unresolved && shape->resolved_at != calls_resolved) list_others(shape);
    symlist *holder = shape->holder;
    if (holder) move_out(shape, holder);
    // A list above the innermost one has been popped, which leaves it clean.
    symlist *list = symhead->above;
    if (list)
        symhead = list;
    else {
        pushsymlist();
        list = symhead;
    }
    call_depth++;
    list->shape = shape;
    list->evicted = holder;
    symbol *home = shape->home, *last = shape->home_last;
    home[0].value = count;
    last->next = nullptr;
    list->first = home;
    list->last = last;
    shape->holder = list;
    clear_others(shape);
    return home + 1;
}

// The locals among the home records start as LOCAL makes them: 0 or "".
inline void start_locals(call_shape *shape) {
    symbol *h = shape->home + shape->parameters + 1, *last = shape->home_last;
    if (!shape->texts) {
        for (; h <= last; h++) h->value = 0;
        return;
    }
    for (; h <= last; h++) {
        if (h->type == SYM_NUMBER) {
            h->value = 0;
        } else {
            qs_unref(h->str);
            h->str = qs_empty();
        }
    }
}

// The parameters of numbers from `h` on, not given, and the locals start as
// 0 (and "" for texts).
inline void start_missing(call_shape *shape, symbol *h) {
    if (!shape->texts) {
        for (symbol *last = shape->home_last; h <= last; h++) h->value = 0;
        return;
    }
    for (symbol *last = shape->home + shape->parameters; h <= last; h++) h->value = 0;
    start_locals(shape);
}

}  // namespace frames

// When such a call can now be made in one step (untraced, not too deep, no
// ordinary call of the SUB running): enters the SUB as call_ahead would,
// the arguments in order in args and nothing of them on the stack (each
// text gets a reference of its own), and returns the entry's last command
// (the body follows it). The caller then pushes the return address
// (push_return_address(stRETADDCALL, call)) above whatever it has to put on
// the stack below it, and goes on after that command. NULL, with nothing
// done, otherwise.
[[gnu::always_inline]] inline command *enter_with_values(command *call, const double *args, int count) {
    using namespace frames;
    auto *shape = call->call_shape_of();
    if (!speedups_on() || !shape || shape->slow_calls || call_depth >= max_call_depth || count > shape->parameters)
        return nullptr;
    symbol *h = open_home(shape, count);
    if (shape->numbers_only) {
        give_values(h, args, count);
        start_missing(shape, h + count);
    } else {
        give_texts_and_numbers(shape, h, args, count);
    }
    return shape->last;
}

// At the exit CLEARREFS of a call made in one step, with the number it
// returns in hand (nothing of it on the stack): does the exit (caches,
// list, depth, return address) and leaves current at the call; false, with
// nothing done, when the commands must do it.
[[gnu::always_inline]] inline bool returned(command *exit) {
    using namespace frames;
    symlist *list = symhead;
    call_shape *shape = list->shape;
    if (!shape || exit->exit_class() != 2 || exit->next_named != shape->clearrefs || stackhead == stackroot) return false;
    stackslot *ret = stackhead->next;
    if (ret == stackroot || ret->type != stRETADDCALL) return false;
    finish_call(list);
    stackhead = ret;
    current = ret->caller;
    return true;
}

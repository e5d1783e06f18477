// Symbols and scopes: the stack of symbol lists (global at the bottom, one
// per active SUB call), lookup and creation by qualified name, links,
// LOCAL, STATIC, numparams, array parameters and the rewriting of
// FUNCTION_OR_ARRAY commands. SUB calls themselves live in calls.cpp.
#include "core.h"
#include "frontend/libraries.h"
#include "handlers.h"
#include "runtime/calls.h"
#include "runtime/fast_paths.h"
#include "runtime/stack.h"
#include "runtime/symbol.h"
#include "runtime/teardown.h"
#include "runtime/tiers.h"

#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

extern char *current_function;  // the SUB being compiled (the grammar's)

symlist *symroot = nullptr;
symlist *symhead = nullptr;
int call_depth = 0;

symbol *spare_symbols = nullptr;

namespace {

// Global symbols by name, one slot per kind, so that lookups that miss the
// innermost list do not walk a long global list. Global symbols are never
// released, so their names can serve as keys.
struct by_kind {
    symbol *kinds[4] = {nullptr, nullptr, nullptr, nullptr};
};
std::unordered_map<std::string_view, by_kind> &global_index() {
    static std::unordered_map<std::string_view, by_kind> index;
    return index;
}

const char *array_suffix(int kind) { return kind == SYM_ARRAY ? "()" : ""; }

symbol *new_symbol(int kind, const char *name, bool borrowed) {
    symbol *s = spare_symbols;
    if (s)
        spare_symbols = s->next;
    else
        s = static_cast<symbol *>(my_malloc(sizeof(symbol)));
    s->type = kind;
    s->link = nullptr;
    s->next = nullptr;
    s->name = borrowed ? const_cast<char *>(name) : my_strdup(name);
    s->spare = borrowed ? 0 : 1;
    s->payload = nullptr;
    if (kind == SYM_STRING) s->str = qs_empty();
    s->value = 0;
    return s;
}

void append(symlist *list, symbol *s) {
    if (list->last)
        list->last->next = s;
    else
        list->first = s;
    list->last = s;
    if (list == symroot && s->type >= 0 && s->type <= 3) {
        by_kind &slot = global_index()[std::string_view(s->name)];
        if (!slot.kinds[s->type]) slot.kinds[s->type] = s;
    }
}

// Names are short and mostly share their library prefix: an inline loop
// beats a library call here, and a name often is the very same text.
inline bool same_name(const char *a, const char *b) {
    if (a == b) return true;
    while (*a == *b) {
        if (!*a) return true;
        a++;
        b++;
    }
    return false;
}

symbol *search_list(symlist *list, const char *name, int kind, int *compared) {
    // Most lookups come with the symbol's own name text (see adopt_name):
    // a pass over the pointers alone finds those. The count is what the
    // pass over the texts would have counted.
    int position = 0;
    for (symbol *s = list->first; s; s = s->next) {
        position++;
        if (s->name == name && s->type == kind) {
            *compared += position;
            return s;
        }
    }
    for (symbol *s = list->first; s; s = s->next) {
        ++*compared;
        if (s->type == kind && same_name(s->name, name)) return s;
    }
    return nullptr;
}

// The executing command, looking up its own name, takes over the found
// symbol's text when that lives as long as the command (a global's, or one
// a command lent), so that its next lookup (after every CLEARREFS in a SUB)
// matches on the pointer. The text is the same; the old copy stays unused.
void adopt_name(const char *name, symbol *found, bool global) {
    if (current && current->name == name && found->name != name && (global || !found->spare))
        current->name = found->name;
}

symbol *search_global(const char *name, int kind, int *compared) {
    if (infolevel >= DEBUG || kind < 0 || kind > 3) return search_list(symroot, name, kind, compared);
    ++*compared;
    auto &index = global_index();
    auto found = index.find(std::string_view(name));
    return found == index.end() ? nullptr : found->second.kinds[kind];
}

void report_found(symbol *s, int compared, int lists) {
    if (infolevel < DEBUG) return;
    if (s->link)
        std::snprintf(string, STRING_SIZE,
                      "found symbol '%s%s', linked to %s after searching %d symbol(s) in %d stack(s)", s->name,
                      array_suffix(s->type), s->link->name, compared, lists);
    else
        std::snprintf(string, STRING_SIZE, "found symbol '%s%s' after searching %d symbol(s) in %d stack(s)",
                      s->name, array_suffix(s->type), compared, lists);
    error(DEBUG, string);
}

void report_created(const char *where, symbol *s) {
    if (infolevel < DEBUG) return;
    std::snprintf(string, STRING_SIZE, "created %s symbol %s%s", where, s->name, array_suffix(s->type));
    error(DEBUG, string);
}

// A new local in the innermost list, for a name known to be missing there.
symbol *add_local(const char *name, int kind, bool borrowed) {
    symbol *s = new_symbol(kind, name, borrowed);
    append(symhead, s);
    report_created("local", s);
    return s;
}

// The full search of lookup_symbol, with what it reports while traced.
[[gnu::noinline]] symbol *search_and_create(const char *name, int kind, int mode, bool borrowed) {
    int compared = 0, lists = 0;
    symbol *found = nullptr;
    symlist *first = symhead;
    if (mode == smFIND_CALLER && symhead->below) first = symhead->below;

    lists++;
    bool global = first == symroot;
    found = global ? search_global(name, kind, &compared) : search_list(first, name, kind, &compared);
    if (!found && first != symroot && mode != smLOCAL && mode != smFIND_INNERMOST) {
        lists++;
        global = true;
        found = search_global(name, kind, &compared);
    }
    if (found) {
        report_found(found, compared, lists);
        adopt_name(name, found, global);
        return found->link ? found->link : found;
    }
    if (mode == smLOCAL) return add_local(name, kind, borrowed);
    if (mode == smGLOBAL) {
        symbol *s = new_symbol(kind, name, false);  // globals outlive any command's use
        append(symroot, s);
        report_created("global", s);
        return s;
    }
    return nullptr;
}

}  // namespace

// The lookup behind get_sym. `borrowed` names belong to a command (which
// lives for the whole run) and are not copied for a created symbol: the
// locals of every call are made without copying their names.
// Names a command lends are made the symbol's own text (see adopt_name), so
// find_own_local mostly finds a SUB's locals at once.
symbol *lookup_symbol(const char *name, int kind, int mode, bool borrowed) {
    if (!name || !symhead) return nullptr;
    if (mode != smFIND_CALLER) {
        if (symbol *s = find_own_local(name, kind)) return s;
    }
    return search_and_create(name, kind, mode, borrowed);
}

symbol *get_sym(const char *name, int kind, int mode) { return lookup_symbol(name, kind, mode, false); }

symbol *create_symbol(int kind, const char *name) { return new_symbol(kind, name, false); }

void link_symbols(symbol *sym, symbol *target) {
    sym->link = target;
    if (infolevel >= DEBUG) {
        std::snprintf(string, STRING_SIZE, "linking symbol '%s' to '%s'", sym->name, target->name);
        error(DEBUG, string);
    }
}

void freesym(symbol *sym) {
    bool debug = infolevel >= DEBUG;
    if (sym->link) {
        if (debug) std::snprintf(string, STRING_SIZE, "removing linked symbol '%s'", sym->name);
    } else if (sym->type == SYM_STRING) {
        if (debug) std::snprintf(string, STRING_SIZE, "removing string symbol '%s'", sym->name);
        qs_unref(sym->str);
    } else if (sym->type == SYM_ARRAY) {
        if (debug) std::snprintf(string, STRING_SIZE, "removing array symbol '%s()'", sym->name);
        if (sym->arr) free_array(sym->arr);
    } else {
        if (debug) std::snprintf(string, STRING_SIZE, "removing numeric symbol '%s'", sym->name);
    }
    if (debug) error(DEBUG, string);
    sym->payload = nullptr;
    sym->link = nullptr;
    if (sym->spare) my_free(sym->name);
    sym->name = nullptr;
}

// ------------------------------------------------------------ symbol lists

void pushsymlist() {
    symlist *list = symhead ? symhead->above : nullptr;
    if (!list) {
        list = static_cast<symlist *>(my_malloc(sizeof(symlist)));
        list->above = nullptr;
        list->below = symhead;
        list->saved_for = nullptr;
        if (symhead) symhead->above = list;
    }
    list->first = list->last = nullptr;
    list->shape = nullptr;
    list->evicted = nullptr;
    list->slow = nullptr;
    if (!symroot) symroot = list;
    symhead = list;
}

namespace {
// Releases the records from `first` to `last` (the rest of a list), which
// go to the spare ones; the number released while traced.
int release_records(symbol *first, symbol *last) {
    if (!first) return 0;
    int count = 0;
    if (infolevel < DEBUG) {
        for (symbol *s = first; s; s = s->next) release_quietly(s);
    } else {
        for (symbol *s = first; s; s = s->next) {
            freesym(s);
            count++;
        }
    }
    last->next = spare_symbols;
    spare_symbols = first;
    return count;
}
}  // namespace

void popsymlist() {
    if (!symhead || symhead == symroot) return;
    symlist *list = symhead;
    if (list->shape && speedups_on()) {
        leave_call(list);
        return;
    }
    int count = 0;
    symbol *own = list->first;  // the records the list owns
    if (list->shape) own = leave_home(list, &count);
    count += release_records(own, list->last);
    if (infolevel >= DEBUG) {
        std::snprintf(string, STRING_SIZE, "removed symbol list with %d symbols", count);
        error(DEBUG, string);
    }
    leave_slow_call(list);
    list->first = list->last = nullptr;
    list->shape = nullptr;
    list->evicted = nullptr;
    list->slow = nullptr;
    symhead = list->below;  // the record stays above for the next call
}

// ------------------------------------------------------- locals and statics

command *create_makelocal(const char *name, int kind) {
    command *c = add_command(cmd::MAKELOCAL, name);
    c->operand = kind;
    return c;
}

// Reports when the call's own list already holds the name ("local" or
// "static" names the statement in the message).
static bool already_defined(const char *name, int kind, const char *what) {
    int compared = 0;
    if (!search_list(symhead, name, kind, &compared)) return false;
    std::snprintf(string, STRING_SIZE, "%s variable '%s' already defined within this subroutine", what,
                  strip(name));
    error(ERROR, string);
    return true;
}

void makelocal(command *cmd) {
    if (already_defined(cmd->name, cmd->operand, "local")) return;
    add_local(cmd->name, cmd->operand, true);  // the search above found none
}

// The command's name is the storage name (name "@" sub); its payload holds
// the local name, cut at the "@".
command *create_makestatic(const char *name, int kind) {
    command *c = add_command(cmd::MAKESTATIC, name);
    c->operand = kind;
    const char *at = std::strchr(name, '@');
    c->payload = at ? my_strndup(name, size_t(at - name)) : my_strdup(name);
    return c;
}

void makestatic(command *cmd) {
    const char *local = static_cast<const char *>(cmd->payload);
    if (already_defined(local, cmd->operand, "static")) return;
    symbol *storage = lookup_symbol(cmd->name, cmd->operand, smGLOBAL, false);
    symbol *alias = lookup_symbol(local, cmd->operand, smLOCAL, true);
    link_symbols(alias, storage);
}

// ---------------------------------------------------------- argument count

command *create_numparam() {
    // "numparams" qualified with the library's prefix.
    return add_command(cmd::NUMPARAM, dotify("numparams", 0));
}

void numparam(command *cmd) {
    int count = count_entries(0, nullptr);
    // Mostly the first command of a call: a SUB's list still empty cannot
    // hold the name, and the lookup would create it there.
    symbol *s = symhead != symroot && !symhead->first ? add_local(cmd->name, SYM_NUMBER, true)
                                                      : lookup_symbol(cmd->name, SYM_NUMBER, smLOCAL, true);
    s->value = count < 0 ? 0 : count;
}

// -------------------------------------------------------- array parameters

command *create_arraylink(const char *name, int kind) {
    command *c = add_command(cmd::ARRAYLINK, name);
    c->operand = kind;
    c->payload = current_function ? my_strdup(current_function) : nullptr;
    return c;
}

command *create_pusharrayref(const char *name, int kind) {
    command *c = add_command(cmd::PUSHARRAYREF, name);
    c->operand = kind;
    return c;
}

void pusharrayref(command *cmd) {
    stackslot *s = push();
    s->type = cmd->operand;
    s->payload = my_strdup(cmd->name);
}

void arraylink(command *cmd) {
    int compared = 0;
    if (search_list(symhead, cmd->name, SYM_ARRAY, &compared)) {
        std::snprintf(string, STRING_SIZE, "'%s()' already defined within this subroutine", strip(cmd->name));
        error(ERROR, string);
        return;
    }
    stackslot *ref = pop(cmd->operand);
    symbol *target = ref->payload ? lookup_symbol(ref->payload, SYM_ARRAY, smFIND_CALLER, false) : nullptr;
    symbol *local = lookup_symbol(cmd->name, SYM_ARRAY, smLOCAL, true);
    if (target && target->arr) {
        link_symbols(local, target);
        return;
    }
    if (infolevel >= DEBUG) error(DEBUG, "creating dummy array");
    local->arr = create_array(cmd->operand == stSTRINGARRAYREF ? 's' : 'd', 0);
    if (infolevel >= DEBUG) {
        std::snprintf(string, STRING_SIZE, "creating 0-dimensional dummy array '%s()'", cmd->name);
        error(DEBUG, string);
    }
}

// ------------------------------------------------------ function or array

void function_or_array(command *cmd) {
    if (find_subroutine(cmd->name)) {
        cmd->type = cmd::CALL;
        cmd->payload = cmd->name;
        calls_resolved++;
        if (infolevel >= DEBUG) error(DEBUG, "converting FUNCTION_OR_ARRAY to FUNCTION");
        return;
    }
    cmd->access_mode() = cmd->type == cmd::STRINGFUNCTION_OR_ARRAY ? 2 : 0;
    cmd->operand = -1;
    cmd->type = cmd::DOARRAY;
    if (infolevel >= DEBUG) error(DEBUG, "converting FUNCTION_OR_ARRAY to ARRAY");
}

// ------------------------------------------------------------- forgetting

void forget_symbols(owned_blocks &owned) {
    while (symhead != symroot) popsymlist();
    call_depth = 0;
    for (symbol *s = symroot->first; s;) {
        symbol *next = s->next;
        if (!s->link) {
            if (s->type == SYM_STRING) qs_unref(s->str);
            else if (s->type == SYM_ARRAY && s->arr) free_array(s->arr);
        }
        if (s->spare) owned.insert(s->name);  // a command may have adopted it
        owned.insert(s);
        s = next;
    }
    symroot->first = symroot->last = nullptr;
    global_index().clear();
    for (symbol *s = spare_symbols; s; s = s->next) owned.insert(s);
    spare_symbols = nullptr;
    for (symlist *list = symroot->above; list;) {
        symlist *above = list->above;
        if (list->saved_for) my_free(list->saved);
        my_free(list);
        list = above;
    }
    symroot->above = nullptr;
}

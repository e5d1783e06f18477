// Symbols and scopes, arrays, labels and jumps, loops and switch: the symbol
// records and their list stack, the array records, the marker chain of labels
// and subroutines, the creators the grammar calls for these statements, and
// COMPILE/EXECUTE. The handlers themselves are declared in handlers.h.
#pragma once

#include "core.h"
#include "runtime/tiers.h"

// ================================================================ symbols

// Kinds of symbol (`symbol.type`).
enum symkind { SYM_STRING = 0, SYM_NUMBER = 1, SYM_FREE = 2, SYM_ARRAY = 3 };

struct array;

// One variable, array or link. A string symbol's `str` is never NULL: it
// starts as a reference to the shared empty string, and assigning releases
// the old reference. An array symbol's `arr` is NULL until dimensioned.
struct symbol {
    int type;
    symbol *link;  // when set, lookups return this symbol instead
    symbol *next;  // next symbol of the same list
    char *name;    // qualified name
    union {
        qstring *str;  // SYM_STRING
        array *arr;    // SYM_ARRAY
        void *payload;
    };
    int spare;     // 1 when `name` is a private copy (else it belongs to a command)
    double value;  // SYM_NUMBER
};

struct call_shape;  // what the one-step entry knows of a SUB (symbol.cpp)

// One symbol list: the global one at the bottom, one per active SUB call.
struct symlist {
    symbol *first;
    symbol *last;       // for appending in creation order
    symlist *above;     // the list pushed after this one (kept for reuse once popped)
    symlist *below;
    // A call made in one step: its list starts with the home records of its
    // SUB (numparams and the parameters), which it took from `evicted`.
    call_shape *shape;
    symlist *evicted;
    call_shape *slow;   // a call of such a SUB made by the ordinary entry
    // While a later call holds the home records this list's call had, their
    // values are in these records (an array, chained in order), at the head
    // of the list. Kept for the next time: they fit the SUB saved_for.
    symbol *saved;
    symbol *saved_last;
    call_shape *saved_for;
};

extern symlist *symroot;  // the global list
extern symlist *symhead;  // the innermost list
extern int call_depth;    // number of lists above the global one

// Active SUB calls at most; one more ends the run with an error instead of
// exhausting memory. Set by the machine's memory: a small SUB takes about
// 400 bytes a level, and calls may take a sixteenth of the memory, but at
// least 200000 and at most 1000000 levels (the value stack holds 4000000
// entries).
extern const int max_call_depth;

// The lookup of get_sym; a `borrowed` name belongs to a command (which lives
// for the whole run) and is not copied into a created local.
symbol *lookup_symbol(const char *name, int kind, int mode, bool borrowed);

// Lookup modes of get_sym.
enum symmode {
    smFIND = 0,           // innermost, then global; none if absent
    smFIND_CALLER = 1,    // the caller's list (below the innermost), then global
    smLOCAL = 2,          // innermost only; create there
    smGLOBAL = 3,         // innermost, then global; create global
    smFIND_INNERMOST = 4, // innermost only; none if absent
};

// Inside a SUB call most lookups are a command's own name after CLEARREFS,
// whose text is the local's own: a pass over the innermost list comparing
// pointers finds it as the full search would, without its bookkeeping
// (which only matters while traced). NULL when that pass does not apply or
// finds nothing; the full lookup then decides.
inline symbol *find_own_local(const char *name, int kind) {
    if (symhead == symroot || !speedups_on()) return nullptr;
    for (symbol *s = symhead->first; s; s = s->next)
        if (s->name == name && s->type == kind) return s->link ? s->link : s;
    return nullptr;
}

// The symbol of that kind and name (the target of a link), or NULL. The name
// is copied when a symbol is created.
symbol *get_sym(const char *name, int kind, int mode);
// New symbol with a copy of the name: no link, empty text or no array, 0.
symbol *create_symbol(int kind, const char *name);
void link_symbols(symbol *sym, symbol *target);
// Releases what the symbol owns (and its name); the record is not freed.
void freesym(symbol *sym);

// A new empty innermost list (the global one at start-up, from initialize)
// and the release of the innermost list with all its symbols.
void pushsymlist();
void popsymlist();

// ================================================================= arrays

constexpr int MAX_SUBSCRIPTS = 10;

// Elements of up to ten subscripts. extents[k] is the number of elements
// along a subscript (bound + 1), stored in reverse source order: extents[0]
// belongs to the last subscript written. `data` is double[] for type 'd' and
// qstring*[] for 's' (every element a counted string, never NULL).
struct array {
    int extents[MAX_SUBSCRIPTS];
    int subscripts;  // 0 marks a dummy for a missing array argument
    void *data;
    char type;       // 'd' or 's'
};

inline double *number_elements(array *a) { return static_cast<double *>(a->data); }
inline qstring **string_elements(array *a) { return static_cast<qstring **>(a->data); }
// Number of elements (the product of the extents; 0 for a dummy array).
long array_elements(const array *a);

// New record of type 'd'/'s' (case ignored) and the dimension: bounds 0, no data.
array *create_array(int type, int dimension);
// Allocates the elements for the current extents: 0 or empty strings.
void allocate_elements(array *a);
// Releases the elements (and their texts), leaving the record without data.
void release_elements(array *a);
// Releases elements and record.
void free_array(array *a);
// Makes `a` a one-subscript array of `count` elements (0 or empty strings),
// releasing the old ones: what token/split and the docu$ array need.
void renew_one_dimension(array *a, int count);


// Records of released symbols, reused by the next call's locals.
extern symbol *spare_symbols;

// What freesym does when not traced, inline for the locals of every call.
inline void release_quietly(symbol *sym) {
    if (!sym->link) {
        if (sym->type == SYM_STRING)
            qs_unref(sym->str);
        else if (sym->type == SYM_ARRAY && sym->arr)
            free_array(sym->arr);
    }
    sym->payload = nullptr;
    sym->link = nullptr;
    if (sym->spare) my_free(sym->name);
    sym->name = nullptr;
}

inline symbol *spare_record() {
    symbol *s = spare_symbols;
    if (s)
        spare_symbols = s->next;
    else
        s = static_cast<symbol *>(my_malloc(sizeof(symbol)));
    return s;
}

long ind_to_off(const int *index, const array *a);
void off_to_ind(long offset, const array *a, int *index);
// Entries above the nearest free entry (skipping the top one when skip is
// set); negated when one of them is not a number; -1 without a free entry.
int count_args(int skip);
// The number of entries above the nearest free entry (skipping the top one
// when skip is set), -1 without a free entry; *numeric (may be NULL) tells
// whether all of them are numbers.
int count_entries(int skip, bool *numeric);

// ============================================= labels, jumps, subroutines

extern command *labelroot, *labelhead;  // the marker chain (next_in_family)
extern command *firstref;  // the entry CLEARREFS of the SUB being compiled

// Flags of search_label.
constexpr int slFUNCTION = 1;  // USER_FUNCTION
constexpr int slSUBLINK = 2;   // cSUBLINK (the SUB it stands for is returned)
constexpr int slLABEL = 4;     // LABEL
constexpr int slNOLOCAL = 8;   // compare names up to their "@"

command *search_label(const char *name, int flags);
// The USER_FUNCTION marker of a subroutine as CALL finds it: by name, else
// through the exported alias "main.<name after the dot>"; NULL if absent.
command *find_subroutine(const char *name);
void link_label(command *marker);
// The jump destination a resolved jump to `target` caches: the last of the
// markers (labels, loop and break marks) that directly follow it, since they
// do nothing when executed. `target` itself while commands are traced.
command *past_markers(command *target);

// GOTO, GOSUB, CALL with a copy of the target name in `payload`.
void create_goto(const char *name);
void create_gosub(const char *name);
void create_call(const char *name);
// LABEL or USER_FUNCTION (kind cmd::LABEL or cmd::USER_FUNCTION), after the
// duplicate check.
void create_label(const char *name, int kind);
// Inside a library: the cSUBLINK alias "main.<name>" of an exported SUB.
void create_sublink(const char *name);
void create_endfunction();
// CLEARREFS of a SUB: entry 1 at the head of the body (starts the chain of
// named commands: firstref = lastref = it); entry 0 before a return (its
// next_named is firstref).
command *create_clearrefs(int entry);

// Moves the return entry just pushed below the argument list and reverses
// the arguments, so that the first one is on top.
void reshufflestack(stackslot *ret);

// ========================================================= symbol commands

command *create_makelocal(const char *name, int kind);   // kind: symkind
command *create_makestatic(const char *name, int kind);  // name: storage name with "@"
command *create_arraylink(const char *name, int kind);   // kind: stSTRINGARRAYREF / stNUMARRAYREF
command *create_pusharrayref(const char *name, int kind);
command *create_numparam();                              // names q("numparams")
command *create_require(int kind);                       // expected stack kind
command *create_retval(int given, int expected);         // 0 none, 1 number, 2 string

// DIM with type 'd'/'s' (LOCAL: innermost list) or 'D'/'S' (DIM: found or global).
command *create_dim(const char *name, int type);
// DOARRAY with access mode 0 read number, 1 write number, 2 read string,
// 3 write string, 4 string element for in-place change.
command *create_doarray(const char *name, int mode);

// EXECUTE (flag 0) or EXECUTE$ (flag 1), with the current library's prefix.
void create_execute(int flag);

// ======================================================= loops and switch

// Compile-time nesting: loops and SWITCH statements enclosing the current point.
extern int in_loop;
extern int max_switch_id;

// BREAK_MARK with the two nesting changes (-1, 0, +1); adds major to in_loop.
void create_break_mark(int minor, int major);
// CLEAN_SWITCH_MARK with keep (0/1) and toreturn (0/1).
void create_clean_switch_mark(int keep, int toreturn);

void push_switch_id();
void pop_switch_id();
int get_switch_id();     // innermost open SWITCH, 0 outside
int get_switch_depth();

// Reports message at level and then one open block, when a block is open.
void report_missing(int level, const char *message);

// Code generators of the loop statements, called by the grammar at the
// points named; expressions and bodies are compiled by the grammar between
// them. They use the label stack of driver.h.
//   for v = a to b [step c] body next:
//     for_head(); a; b; c (or create_pushdbl(1)); for_setup(q(v)); body; for_tail();
void for_head();
void for_setup(const char *qualified_variable);
void for_tail();
//   while (cond) body wend:   while_head(); cond; while_test(); body; while_tail();
void while_head();
void while_test();
void while_tail();
//   repeat body until (cond): repeat_head(); body; cond; repeat_tail();
void repeat_head();
void repeat_tail();
//   do body loop:             do_head(); body; do_tail();
void do_head();
void do_tail();
//   switch value ... end switch:
//     switch_head(); value; per case: case_head(); value; case_test(); body; case_tail();
//     default: default_head(); body;  end: switch_tail();
void switch_head();
void case_head();
void case_test();
void case_tail();
void default_head();
void switch_tail();
// BREAK / CONTINUE, with "break outside loop" / "continue outside loop".
void create_break();
void create_continue();
// on n goto/gosub l1, l2 ...: n; on_head(); per label on_target(label, gosub); on_tail();
void on_head();
void on_target(const char *label, int gosub);
void on_tail();

// The SKIPONCE a FOR loop's RESETSKIPONCE sets, found and cached; NULL if none.
command *loop_skip_of(command *reset);
// For fused code built before a BREAK or MINOR_BREAK has run: makes it the
// resolved GOTO its first run would make it; false when it is none or
// leads nowhere (it then reports when it runs).
bool resolve_break(command *cmd);
// Caches in a FOR loop's SKIPONCE (whose GOTO to the step has resolved) the
// first command of the step in jump_cache and its DECIDE in symbol_cache;
// false when the step is not of the usual shape.
bool prepare_loop_step(command *skip);

// Compile-time counters of open blocks (owned by the grammar).
extern int missing_endif, missing_endif_line, missing_next, missing_next_line;
extern int missing_wend, missing_wend_line, missing_until, missing_until_line;
extern int missing_loop, missing_loop_line;

// ============================================================== string refs

// PUSHSTRPTR and DOARRAY mode 4 push a string entry whose `str` is the
// variable's or element's own text, made private (refs 1) and not counted
// again: the consumer (CHANGESTRING, token$/split$) changes it in place and
// clears the entry's `str` when done.

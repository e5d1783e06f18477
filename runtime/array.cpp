// Arrays: the element records of up to ten subscripts, DIM (which creates
// and enlarges them), element access through DOARRAY, and the shape queries
// arraydim and arraysize.
#include "core.h"
#include "frontend/libraries.h"
#include "handlers.h"
#include "runtime/fast_paths.h"
#include "runtime/shapes.h"
#include "runtime/stack.h"
#include "runtime/symbol.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <unistd.h>

namespace {

// A number truncated toward zero, clipped to the int range (NaN gives 0).
int truncate_to_int(double x) {
    // NaN must be caught first: it compares false with both limits and would reach the cast, which
    // is undefined for it and for values outside the int range.
    if (std::isnan(x)) return 0;
    if (x >= double(INT_MAX)) return INT_MAX;
    if (x <= double(INT_MIN)) return INT_MIN;
    return int(x);
}

// Both letter cases count, because dim takes an uppercase type as a global array and a lowercase
// one as local.
bool is_string_type(int type) { return type == 's' || type == 'S'; }

// The format must hold exactly one %s, which receives the stripped name. The message is built in
// the shared buffer string.
void report_array(const char *format, const char *name) {
    std::snprintf(string, STRING_SIZE, format, strip(name));
    error(ERROR, string);
}

}  // namespace

// ---------------------------------------------------------------- records

long array_elements(const array *a) {
    if (a->subscripts == 0) return 0;
    long total = 1;
    for (int k = 0; k < a->subscripts; k++) total *= a->extents[k];
    return total;
}

// Makes a record without elements: the caller fills in the extents and then calls
// allocate_elements. Unused extents must be 0, since ind_to_off stops at the first zero and
// off_to_ind skips zeros.
array *create_array(int type, int dimension) {
    auto *a = static_cast<array *>(my_malloc(sizeof(array)));
    for (int &e : a->extents) e = 0;
    a->subscripts = dimension;
    a->data = nullptr;
    a->type = is_string_type(type) ? 's' : 'd';
    return a;
}

// The extents must be set before this call, as they determine the size. At least one slot is
// requested even for zero elements, so that no allocation of size zero is made. Text elements
// start as empty strings and never as null, numbers as 0.
void allocate_elements(array *a) {
    long total = array_elements(a);
    if (a->type == 's') {
        auto *texts = static_cast<qstring **>(my_malloc(sizeof(qstring *) * size_t(total ? total : 1)));
        for (long i = 0; i < total; i++) texts[i] = qs_empty();
        a->data = texts;
    } else {
        auto *numbers = static_cast<double *>(my_malloc(sizeof(double) * size_t(total ? total : 1)));
        for (long i = 0; i < total; i++) numbers[i] = 0;
        a->data = numbers;
    }
}

// Drops the reference each text element holds, then the block. The extents must still describe the
// old data here, because they give the number of texts. Clearing data makes a second call
// harmless.
void release_elements(array *a) {
    if (!a->data) return;
    if (a->type == 's') {
        long total = array_elements(a);
        qstring **texts = string_elements(a);
        for (long i = 0; i < total; i++) qs_unref(texts[i]);
    }
    my_free(a->data);
    a->data = nullptr;
}

void free_array(array *a) {
    release_elements(a);
    my_free(a);
}

// Here count is the extent itself, not the highest subscript: 5 gives the subscripts 0 to 4. The
// old elements go first, while the old extents can still count them.
void renew_one_dimension(array *a, int count) {
    release_elements(a);
    for (int &e : a->extents) e = 0;
    a->subscripts = 1;
    a->extents[0] = count;
    allocate_elements(a);
}

// Extents and index are both in reverse order, so entry 0 is the last subscript and varies
// fastest. With extents 4 and 3, index 2 and 1 give 2 + 4 * 1 = 6. The caller must have checked
// the ranges.
long ind_to_off(const int *index, const array *a) {
    long multiplier = 1, offset = 0;
    for (int k = 0; k < MAX_SUBSCRIPTS && a->extents[k]; k++) {
        offset += multiplier * index[k];
        multiplier *= a->extents[k];
    }
    return offset;
}

// The inverse of ind_to_off, working from the slowest subscript down. With extents 4 and 3, offset
// 6 starts with divisor 12: 12 / 3 = 4, 6 / 4 = 1 with 2 left; then 4 / 4 = 1 gives 2, so index is
// 2 and 1.
void off_to_ind(long offset, const array *a, int *index) {
    long divisor = 1;
    for (int k = 0; k < MAX_SUBSCRIPTS; k++) {
        index[k] = 0;
        if (a->extents[k]) divisor *= a->extents[k];
    }
    for (int k = MAX_SUBSCRIPTS - 1; k >= 0; k--) {
        if (!a->extents[k]) continue;
        divisor /= a->extents[k];
        index[k] = int(offset / divisor);
        offset -= long(index[k]) * divisor;
    }
}

// Walks down from the top of the stack to the stFREE marker and counts the entries above it,
// popping nothing. A nonzero skip leaves out the top entry, such as the value of an assignment.
// Without a marker the result is -1. The numeric pointer may be null.
int count_entries(int skip, bool *numeric) {
    stackslot *s = stackhead->next;
    if (skip && s != stackroot) s = s->next;
    int count = 0;
    bool all_numbers = true;
    for (; s && s != stackroot; s = s->next) {
        if (s->type == stFREE) {
            if (numeric) *numeric = all_numbers;
            return count;
        }
        if (s->type != stNUMBER) all_numbers = false;
        count++;
    }
    if (numeric) *numeric = all_numbers;
    return -1;
}

// The sign carries the kind: three numbers give 3, three entries with a string among them give -3.
// So -1 means either a missing marker or a single entry that is not a number.
int count_args(int skip) {
    bool numeric = true;
    int count = count_entries(skip, &numeric);
    if (count < 0) return -1;
    return numeric ? count : -count;
}

// -------------------------------------------------------------------- DIM

command *create_dim(const char *name, int type) {
    command *c = add_command(cmd::DIM, name);
    c->array_type() = type;
    // A negative operand means the subscripts are not counted yet; dim counts them on its first
    // run and keeps the result for later ones.
    c->operand = -1;
    return c;
}

namespace {

// The subscripts of a DIM, popped last first into bounds (reverse order,
// as extents are kept). 0 after an error report.
int pop_bounds(int count, int *bounds) {
    for (int k = 0; k < count; k++) {
        double x = pop(stNUMBER)->value;
        if (std::isnan(x)) {
            std::snprintf(string, STRING_SIZE, "array index %d is not a number", count - k);
            error(ERROR, string);
            return 0;
        }
        int n = truncate_to_int(x);
        if (n <= 0) {
            std::snprintf(string, STRING_SIZE, "array index %d is less or equal zero", count - k);
            error(ERROR, string);
            return 0;
        }
        if (n == INT_MAX) n = INT_MAX - 1;  // too large: the size check refuses it
        // Subscripts run from 0 to n inclusive, so DIM a(5) makes 6 elements. Without the clipping
        // above, adding 1 to INT_MAX would overflow.
        bounds[k] = n + 1;
    }
    return 1;
}

// Half the machine's memory: an array larger than that could only thrash
// or get the process killed, so DIM refuses it with a message.
double array_memory_limit() {
    static double limit = 0;
    if (limit == 0) {
        // Asked once and kept in limit. If the system does not tell, half of LONG_MAX serves
        // instead.
        long pages = sysconf(_SC_PHYS_PAGES), page_size = sysconf(_SC_PAGE_SIZE);
        limit = pages > 0 && page_size > 0 ? double(pages) * double(page_size) / 2 : double(LONG_MAX / 2);
    }
    return limit;
}

// 1 when the elements of these bounds fit in memory. A bound of INT_MAX
// stands for a subscript too large for any array.
bool reasonable_size(const int *bounds, int count, size_t element_size) {
    // Multiplied as a double, since ten large bounds could overflow a long. This check therefore
    // has to come before array_elements is used on the same bounds.
    double total = double(element_size);
    for (int k = 0; k < count; k++) {
        if (bounds[k] == INT_MAX) return false;
        total *= bounds[k];
    }
    return total <= array_memory_limit();
}

// A new array with the given bounds, holding the old array's elements at
// the same subscripts (texts are moved, not copied).
array *grown_array(array *old, int type, int count, const int *bounds) {
    array *a = create_array(type, count);
    for (int k = 0; k < count; k++) a->extents[k] = bounds[k];
    allocate_elements(a);
    if (!old) return a;
    long total = array_elements(old);
    int index[MAX_SUBSCRIPTS];
    for (long off = 0; off < total; off++) {
        off_to_ind(off, old, index);
        // The same subscripts usually land elsewhere: growing extents 3 and 2 to 4 and 2 moves
        // offset 3 to 4. No new bound may be smaller than the old one, or the target could lie
        // outside the new block.
        long to = ind_to_off(index, a);
        if (a->type == 's') {
            // The new slot already holds an empty string, whose reference must go before the moved
            // text replaces it.
            qs_unref(string_elements(a)[to]);
            string_elements(a)[to] = string_elements(old)[off];
            string_elements(old)[off] = nullptr;
        } else {
            number_elements(a)[to] = number_elements(old)[off];
        }
    }
    // Only the memory is freed, not the elements through free_array: the texts now belong to the
    // new array.
    my_free(old->data);
    my_free(old);
    return a;
}

}  // namespace

// Checks the name and the number of subscripts, pops the bounds and replaces the array by a larger
// one only if some bound exceeds the present extent. Repeating a DIM with equal or smaller bounds
// leaves the elements untouched.
void dim(command *cmd) {
    if (cmd->operand < 0) {
        bool numeric = true;
        int count = count_entries(0, &numeric);
        if (!numeric) {
            error(ERROR, "only numerical indices allowed for arrays");
            return;
        }
        cmd->operand = count < 0 ? 0 : count;
    }
    int count = cmd->operand;
    bool global = std::isupper(cmd->array_type());
    symbol *sym = lookup_symbol(cmd->name, SYM_ARRAY, global ? smGLOBAL : smLOCAL, true);
    if (find_subroutine(cmd->name)) {
        report_array("array '%s()' conflicts with user subroutine", cmd->name);
        return;
    }
    // Must precede pop_bounds, as bounds has room for MAX_SUBSCRIPTS entries only.
    if (count > MAX_SUBSCRIPTS) {
        error(ERROR, "more than 10 indices");
        return;
    }
    array *old = sym->arr;
    if (old && old->subscripts != count) {
        std::snprintf(string, STRING_SIZE, "cannot change dimension of '%s()' from %d to %d", strip(cmd->name),
                      old->subscripts, count);
        error(ERROR, string);
        return;
    }
    int bounds[MAX_SUBSCRIPTS];
    if (!pop_bounds(count, bounds)) return;
    pop(stFREE);

    bool grow = !old;
    if (old) {
        for (int k = 0; k < count; k++) {
            if (bounds[k] > old->extents[k]) grow = true;
            // Each bound keeps the larger value, so no dimension shrinks: extents 6 and 4 with
            // bounds 4 and 8 become 6 and 8.
            if (old->extents[k] > bounds[k]) bounds[k] = old->extents[k];
        }
    }
    if (!grow) return;
    int type = std::tolower(cmd->array_type());
    if (!reasonable_size(bounds, count, type == 's' ? sizeof(qstring *) : sizeof(double))) {
        std::snprintf(string, STRING_SIZE, "array '%s()' is too large", strip(cmd->name));
        error(ERROR, string);
        return;
    }
    // grown_array has freed the old record, so the symbol must take the new one.
    sym->arr = grown_array(old, type, count, bounds);
}

// ---------------------------------------------------------------- DOARRAY

command *create_doarray(const char *name, int mode) {
    command *c = add_command(cmd::DOARRAY, name);
    c->access_mode() = mode;
    c->operand = -1;
    mark_element_access(c);
    return c;
}

namespace {

symbol *array_of(command *cmd) {
    symbol *sym = cmd->array_symbol();
    if (sym) return sym;
    // Only a successful lookup is cached, so an array created by a later DIM is still found.
    sym = lookup_symbol(cmd->name, SYM_ARRAY, smFIND, false);
    if (!sym || !sym->arr) return nullptr;
    cmd->symbol_cache = sym;
    return sym;
}

// The element offset of the subscripts on the stack (popped last first);
// -1 after an error report.
long pop_offset(array *a, int count) {
    long offset = 0, multiplier = 1;
    for (int k = 0; k < count; k++) {
        double x = pop_num();
        int extent = a->extents[k];
        // Truncated toward zero, x lies in 0 .. extent-1 (NaN fails too).
        if (!(x > -1.0 && x < extent)) {
            if (std::isnan(x))
                std::snprintf(string, STRING_SIZE, "index %d is not a number", count - k);
            else
                std::snprintf(string, STRING_SIZE, "index %d (=%d) out of range", count - k, truncate_to_int(x));
            error(ERROR, string);
            return -1;
        }
        // The last subscript comes off first and pairs with extents[0], which gives the same
        // offset as ind_to_off: a(1,2) with extents 4 and 3 is 2 + 4 * 1 = 6.
        offset += multiplier * long(x);
        multiplier *= extent;
    }
    return offset;
}

}  // namespace

void doarray(command *cmd) {
    symbol *sym = array_of(cmd);
    if (!sym) {
        report_array("'%s()' is neither array nor subroutine", cmd->name);
        return;
    }
    int mode = cmd->access_mode();
    bool write = mode == 1 || mode == 3;
    if (cmd->operand < 0) {
        bool numeric = true;
        // In an assignment the value lies above the subscripts, so it is left out of the count and
        // popped before them further down.
        int count = count_entries(write ? 1 : 0, &numeric);
        if (!numeric) {
            error(ERROR, "only numerical indices allowed for arrays");
            return;
        }
        cmd->operand = count < 0 ? 0 : count;
    }
    int count = cmd->operand;
    array *a = sym->arr;

    if (count == 0 && !write) {
        // The array named as a whole: a reference to it.
        pop(stFREE);
        stackslot *ref = push();
        ref->type = mode == 0 ? stNUMARRAYREF : stSTRINGARRAYREF;
        ref->payload = my_strdup(cmd->name);
        return;
    }
    // Tested before the count comparison, so that a parameter left unsupplied gets its own
    // message.
    if (a->subscripts == 0) {
        report_array("array parameter '%s()' has not been supplied", cmd->name);
        return;
    }
    if (count != a->subscripts) {
        std::snprintf(string, STRING_SIZE, "%d indices supplied, %d expected for '%s()'", count, a->subscripts,
                      strip(cmd->name));
        error(ERROR, string);
        return;
    }

    stackslot *value = nullptr;
    double number = 0;
    if (mode == 1)
        number = pop_num();
    else if (write)
        value = pop(stSTRING);
    long offset = pop_offset(a, count);
    if (offset < 0) return;
    // The marker below the subscripts has to go before a result is pushed in its place.
    pop_free();

    switch (mode) {
    case 0: push_operand(number_elements(a)[offset]); break;
    case 1: number_elements(a)[offset] = number; break;
    // The stack gets a reference of its own, so the element keeps its text when the entry is
    // popped.
    case 2: push_string(qs_ref(string_elements(a)[offset])); break;
    case 3: {
        // The popped text passes to the element; the old one goes after, so
        // that a$(i) = a$(i) keeps it.
        qstring *old = string_elements(a)[offset];
        string_elements(a)[offset] = value->str;
        value->str = nullptr;
        qs_unref(old);
        break;
    }
    case 4: {
        qstring **place = &string_elements(a)[offset];
        *place = qs_unique(*place);
        stackslot *s = push();
        s->type = stSTRING;
        s->str = qs_ref(*place);  // kept alive even if the element is reassigned meanwhile
        break;
    }
    default: break;
    }
}

// -------------------------------------------------------- shape queries

void query_array(command *cmd) {
    int asked = 0;
    // The number of the dimension lies above the array reference and must be popped first.
    if (cmd->type == cmd::ARRAYSIZE) asked = truncate_to_int(pop(stNUMBER)->value);
    stackslot *ref = pop(stSTRING_OR_NUMBER_ARRAYREF);
    // Not cached: the command carries no name, so CLEARREFS could not reach it.
    symbol *sym = ref->payload ? lookup_symbol(ref->payload, SYM_ARRAY, smFIND, false) : nullptr;
    if (!sym || !sym->arr) {
        report_array("array '%s()' is not defined", ref->payload ? ref->payload : "");
        return;
    }
    array *a = sym->arr;
    if (cmd->type == cmd::ARRAYDIMENSION) {
        push_number(a->subscripts);
        return;
    }
    if (asked < 1 || asked > a->subscripts) {
        std::snprintf(string, STRING_SIZE, "only indices between 1 and %d allowed", a->subscripts);
        error(ERROR, string);
        return;
    }
    // Undoes both the reverse order and the added 1: after DIM a(2,3) the extents are 4 and 3, so
    // dimension 1 gives extents[1] - 1 = 2 and dimension 2 gives 3.
    push_number(a->extents[a->subscripts - asked] - 1);
}

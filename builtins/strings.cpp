// String functions and commands: substrings, chr$, str$, case and trimming,
// joining with '+', splitting into arrays (token, split), consuming splits of
// a variable (token$, split$), the wildcard match glob, and the partial
// assignments mid$(...)= , left$(...)= and right$(...)= .
#include <cctype>
#include <cmath>
#include <cstring>

#include "builtins/builtins.h"
#include "handlers.h"
#include "runtime/stack.h"
#include "runtime/symbol.h"

namespace {

using args_t = stackslot *const *;

double num(args_t a, int i) { return a[i]->value; }
qstring *str(args_t a, int i) { return a[i]->str; }

// A position or length argument as clamp_int gives it; the common case of
// a number well inside the range is decided here.
inline long long position(double x) {
    if (x > -2147483648.0 && x < 2147483647.0) return static_cast<int>(x);
    return clamp_int(x);
}

// Pushes a function's text. After the arguments are popped the top slot is
// the first argument's, which a push would release: a text there is let go
// here and the slot takes the result.
inline void string_result(qstring *result) {
    stackslot *s = stackhead;
    if (s->type == stSTRING && s->prev) {
        qs_unref(s->str);
        s->str = result;
        stackhead = s->prev;
        return;
    }
    push_string(result);
}

// Shared one-byte strings, so cutting a text into characters allocates nothing.
qstring *one_byte(unsigned char c) {
    static qstring *table[256];
    if (!table[c]) {
        char text = static_cast<char>(c);
        table[c] = qs_make(&text, 1);
        table[c]->refs = 1 << 30;  // never released
    }
    return qs_ref(table[c]);
}

// Takes over the text of a popped argument when nobody else holds it, so it
// can be changed in place; otherwise a private copy.
qstring *take_unique(stackslot *slot) {
    qstring *s = slot->str;
    if (s->refs == 1) {
        slot->str = nullptr;
        return s;
    }
    return qs_make(s->text, s->len);
}

bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// 0-based inclusive bounds as 64-bit numbers, so p+n never overflows.
qstring *cut(qstring *s, long long from, long long to) {
    long long last = static_cast<long long>(s->len) - 1;
    if (from > to || to < 0 || from > last) return qs_empty();
    if (from < 0) from = 0;
    if (to > last) to = last;
    if (from == 0 && to == last) return qs_ref(s);
    if (from == to) return one_byte(static_cast<unsigned char>(s->text[from]));
    return qs_make(s->text + from, static_cast<size_t>(to - from + 1));
}

void f_left(args_t a, command *, QorInterface *) {
    long long n = position(num(a, 1));
    string_result(cut(str(a, 0), 0, n - 1));
}

void f_right(args_t a, command *, QorInterface *) {
    qstring *s = str(a, 0);
    long long n = position(num(a, 1));
    long long len = static_cast<long long>(s->len);
    string_result(cut(s, len - n, len - 1));
}

void f_mid(args_t a, command *, QorInterface *) {
    long long p = position(num(a, 1)), n = position(num(a, 2));
    string_result(cut(str(a, 0), p - 1, p + n - 2));
}

void f_mid2(args_t a, command *, QorInterface *) {
    qstring *s = str(a, 0);
    long long p = position(num(a, 1));
    string_result(cut(s, p - 1, static_cast<long long>(s->len)));
}

void f_str(args_t a, command *, QorInterface *) {
    char text[40];
    int len = std::snprintf(text, sizeof text, "%g", num(a, 0));
    push_text(text, static_cast<size_t>(len));
}

void f_chr(args_t a, command *, QorInterface *) {
    double x = num(a, 0);
    double code = std::floor(x);
    if (!(code >= 0 && code <= 255)) {
        std::snprintf(string, STRING_SIZE, "can\xb4t convert %g to character", x);
        error(ERROR, string);
        return;
    }
    if (code == 0) {
        push_string(qs_empty());
        return;
    }
    push_string(one_byte(static_cast<unsigned char>(code)));
}

// Case mapping touches the ASCII letters only, as in the C locale.
char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <char (*map)(char)>
void f_case(args_t a, command *, QorInterface *) {
    qstring *s = take_unique(a[0]);
    for (size_t i = 0; i < s->len; i++) s->text[i] = map(s->text[i]);
    string_result(s);
}

// Trimming copies only the bytes kept.
void trim(args_t a, bool leading, bool trailing) {
    qstring *s = str(a, 0);
    size_t from = 0, to = s->len;
    if (leading)
        while (from < to && is_space(s->text[from])) from++;
    if (trailing)
        while (to > from && is_space(s->text[to - 1])) to--;
    string_result(cut(s, static_cast<long long>(from), static_cast<long long>(to) - 1));
}

void f_ltrim(args_t a, command *, QorInterface *) { trim(a, true, false); }
void f_rtrim(args_t a, command *, QorInterface *) { trim(a, false, true); }
void f_trim(args_t a, command *, QorInterface *) { trim(a, true, true); }

const function_entry entries[] = {
    {fn::STR_S, "str$", "x", f_str},
    {fn::UPPER_S, "upper$", "s", f_case<ascii_upper>},
    {fn::LOWER_S, "lower$", "s", f_case<ascii_lower>},
    {fn::LTRIM_S, "ltrim$", "s", f_ltrim},
    {fn::RTRIM_S, "rtrim$", "s", f_rtrim},
    {fn::TRIM_S, "trim$", "s", f_trim},
    {fn::CHR_S, "chr$", "x", f_chr},
    {fn::LEFT_S, "left$", "sx", f_left},
    {fn::RIGHT_S, "right$", "sx", f_right},
    {fn::MID2_S, "mid$", "sx", f_mid2},
    {fn::MID_S, "mid$", "sxx", f_mid},
};

// ---------------------------------------------------------------- glob

void trace_glob(const char *s, const char *pattern) {
    if (infolevel < DEBUG) return;
    std::snprintf(string, STRING_SIZE, "globbing '%s' on '%s'", s, pattern);
    error(DEBUG, string);
}

// Matches with one remembered '*': on a mismatch the last '*' takes one more
// byte and matching resumes behind it, which finds every match the
// recursive try-each-position search finds, in time s x pattern at most.
int glob_match(const char *s, const char *pattern) {
    const char *star_pattern = nullptr, *star_s = nullptr;
    for (;;) {
        trace_glob(s, pattern);
        if (*pattern == '*') {
            while (*pattern == '*') pattern++;
            star_pattern = pattern;
            star_s = s;
            continue;
        }
        if (*pattern == '\0' ? *s == '\0' : (*s && (*pattern == '?' || *pattern == *s))) {
            if (*pattern == '\0') return 1;
            s++;
            pattern++;
            continue;
        }
        if (!star_pattern || !*star_s) return 0;
        s = ++star_s;
        pattern = star_pattern;
    }
}

}  // namespace

const function_family string_functions = {entries, sizeof entries / sizeof entries[0]};

qstring *fromto(qstring *s, int from, int to) { return cut(s, from, to); }

double code_at(const qstring *s, double p, double n) {
    // The bounds of f_mid's cut, decided as cut() decides them.
    long long from = position(p) - 1, to = from + position(n) - 1;
    long long last = static_cast<long long>(s->len) - 1;
    if (from > to || to < 0 || from > last) return 0;
    if (from < 0) from = 0;
    return static_cast<unsigned char>(s->text[from]);
}

int do_glob(const char *s, const char *pattern) { return glob_match(s, pattern); }

void glob(command *) {
    stackslot *pattern = pop(stSTRING);
    stackslot *s = pop(stSTRING);
    push_number(do_glob(s->str->text, pattern->str->text));
}

// ------------------------------------------------------------- joining

namespace {

// Pops a string; the wrong kind or an empty stack is reported by pop().
inline stackslot *pop_string_slot() {
    stackslot *head = stackhead;
    if (head != stackroot && head->next->type == stSTRING) {
        stackhead = head->next;
        return stackhead;
    }
    return pop(stSTRING);
}

}  // namespace

qstring *joined(stackslot *left, stackslot *right) {
    if (right->str->len == 0) return qs_ref(left->str);
    if (left->str->len == 0) return qs_ref(right->str);
    if (left->str->refs == 1) {
        // A left text nobody else holds (a chain of '+') grows in place.
        qstring *grown = qs_append(left->str, right->str->text, right->str->len);
        left->str = nullptr;
        return grown;
    }
    qstring *fresh = qs_reserve(qs_empty(), left->str->len + right->str->len);
    fresh = qs_append(fresh, left->str->text, left->str->len);
    return qs_append(fresh, right->str->text, right->str->len);
}

void concat(command *) {
    stackslot *right = pop_string_slot();
    stackslot *left = pop_string_slot();
    string_result(joined(left, right));
}

// ------------------------------------------------- splitting into arrays

namespace {

const char DEFAULT_DELIMITERS[] = " \t";

// Delimiter lookup for one command: a byte table instead of strchr per byte.
struct delimiter_set {
    bool is[256] = {};
    explicit delimiter_set(const char *d) {
        for (; *d; d++) is[static_cast<unsigned char>(*d)] = true;
    }
    bool operator()(char c) const { return is[static_cast<unsigned char>(c)]; }
};

// Token mode: maximal runs of non-delimiters. Split mode: the fields between
// delimiters, empty ones included (none for the empty text). Calls
// take(start, length) for every piece; returns the number of pieces.
template <typename Take>
int each_piece(const qstring *s, const delimiter_set &delim, bool split_mode, Take take) {
    if (split_mode && s->len == 0) return 0;
    int count = 0;
    size_t start = 0;
    bool in_run = false;
    for (size_t i = 0; i <= s->len; i++) {
        bool at_delimiter = i == s->len || delim(s->text[i]);
        if (split_mode) {
            if (at_delimiter) {
                take(start, i - start);
                count++;
                start = i + 1;
            }
        } else if (at_delimiter) {
            if (in_run) {
                take(start, i - start);
                count++;
            }
            in_run = false;
        } else if (!in_run) {
            in_run = true;
            start = i;
        }
    }
    return count;
}

// The array of an array reference for token and split, or NULL after a report.
array *one_dimensional_array(const char *name) {
    symbol *sym = name ? get_sym(name, SYM_ARRAY, smFIND) : nullptr;
    if (!sym || !sym->arr) {
        std::snprintf(string, STRING_SIZE, "array '%s()' is not defined", strip(name ? name : ""));
        error(ERROR, string);
        return nullptr;
    }
    if (sym->arr->type != 's') {
        std::snprintf(string, STRING_SIZE, "array '%s()' is not defined", strip(name));
        error(ERROR, string);
        return nullptr;
    }
    if (sym->arr->subscripts > 1) {
        error(ERROR, "only one dimensional arrays allowed");
        return nullptr;
    }
    return sym->arr;
}

}  // namespace

void token(command *cmd) {
    bool with_delimiters = cmd->type == cmd::TOKEN2 || cmd->type == cmd::SPLIT2;
    bool split_mode = cmd->type == cmd::SPLIT || cmd->type == cmd::SPLIT2;
    const char *delimiters = with_delimiters ? pop(stSTRING)->str->text : DEFAULT_DELIMITERS;
    delimiter_set delim(delimiters);
    stackslot *ref = pop(stSTRINGARRAYREF);
    qstring *s = pop(stSTRING)->str;

    array *arr = one_dimensional_array(ref->payload);
    if (!arr) {
        push_number(0);
        return;
    }
    int count = each_piece(s, delim, split_mode, [](size_t, size_t) {});
    renew_one_dimension(arr, count + 1);
    qstring **elements = string_elements(arr);
    int next = 1;
    each_piece(s, delim, split_mode, [&](size_t start, size_t length) {
        qs_unref(elements[next]);
        elements[next++] = cut(s, static_cast<long long>(start), static_cast<long long>(start + length) - 1);
    });
    push_number(count);
}

// token$(v$) and split$(v$): the first piece of the variable's text, which
// loses that piece and the delimiter after it.
void tokenalt(command *cmd) {
    bool with_delimiters = cmd->type == cmd::TOKENALT2 || cmd->type == cmd::SPLITALT2;
    bool split_mode = cmd->type == cmd::SPLITALT || cmd->type == cmd::SPLITALT2;
    const char *delimiters = with_delimiters ? pop(stSTRING)->str->text : DEFAULT_DELIMITERS;
    delimiter_set delim(delimiters);
    stackslot *ref = pop(stSTRING);
    qstring *text = ref->str;  // the variable's own text, changed in place

    size_t start = 0, len = text->len;
    if (!split_mode)
        while (start < len && delim(text->text[start])) start++;
    size_t end = start;
    while (end < len && !delim(text->text[end])) end++;
    size_t piece_len = end - start;
    qstring *piece = piece_len == 0   ? qs_empty()
                     : piece_len == 1 ? one_byte(static_cast<unsigned char>(text->text[start]))
                                      : qs_make(text->text + start, piece_len);
    size_t rest = end;
    if (rest < len) {
        rest++;
        if (!split_mode)
            while (rest < len && delim(text->text[rest])) rest++;
    }
    if (rest > 0) {
        std::memmove(text->text, text->text + rest, len - rest);
        text->len = len - rest;
        text->text[text->len] = '\0';
    }
    push_string(piece);
}

// --------------------------------------------------- partial assignment

void create_changestring(int code) {
    command *cmd = add_command(cmd::CHANGESTRING, nullptr);
    cmd->operand = code;
}

void changestring(command *cmd) {
    int code = cmd->operand;
    qstring *t = pop(stSTRING)->str;
    long long n = 0, p = 0;
    if (code == fn::MID_S) n = clamp_int(pop(stNUMBER)->value);
    if (code != fn::LEFT_S && code != fn::RIGHT_S) p = clamp_int(pop(stNUMBER)->value);
    if (code == fn::LEFT_S || code == fn::RIGHT_S) n = clamp_int(pop(stNUMBER)->value);
    stackslot *ref = pop(stSTRING);
    qstring *target = ref->str;  // the variable's own text, changed in place
    long long len = static_cast<long long>(target->len);
    if (len == 0) return;

    // The region [first, last] of the target (1-based) and the position of
    // the target that receives t's first byte.
    long long first, last, origin;
    switch (code) {
        case fn::MID_S: first = p, last = p + n - 1, origin = p; break;
        case fn::MID2_S: first = p, last = len, origin = p; break;
        case fn::LEFT_S: first = 1, last = n, origin = 1; break;
        case fn::RIGHT_S: first = len - n + 1, last = len, origin = len - n + 1; break;
        default: return;
    }
    if (first < 1) first = 1;
    if (last > len) last = len;
    long long t_len = static_cast<long long>(t->len);
    if (last - origin >= t_len) last = origin + t_len - 1;
    // t may be the target's own text (mid$(a$, 2) = a$): copy as by a copy.
    if (first <= last)
        std::memmove(target->text + first - 1, t->text + (first - origin), static_cast<size_t>(last - first + 1));
}

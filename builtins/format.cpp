// Number formatting and base conversion: the format language shared by
// str$(x, f), str$(x, f, sep) and PRINT ... USING (printf formats and
// pictures of '#', ',' and '.'), and hex$, bin$ and dec.
#include <cctype>
#include <cmath>
#include <cstring>

#include "builtins/builtins.h"
#include "runtime/stack.h"

namespace {

using args_t = stackslot *const *;

const char DIGITS[] = "0123456789abcdef";

// ------------------------------------------------------ printf formats

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads an unsigned decimal number; false when there are no digits or it
// is too large to make sense as a width or precision.
bool read_number(const char *&p, bool &present) {
    long long value = 0;
    present = false;
    while (is_digit(*p)) {
        value = value * 10 + (*p++ - '0');
        present = true;
        if (value >= static_cast<long long>(STRING_SIZE)) return false;
    }
    return true;
}

// '%', flags (each at most once), then W.PC, W.C, .PC or WC with C one of
// "feEgG" and nothing after it.
bool valid_printf_format(const char *format) {
    const char *p = format + 1;
    const char *flags = "+- #0";
    bool seen[5] = {};
    for (;;) {
        const char *f = *p ? std::strchr(flags, *p) : nullptr;
        if (!f || seen[f - flags]) break;
        seen[f - flags] = true;
        p++;
    }
    // A repeated blank or sign ends the flags but may still open the width
    // (as scanf's %u reads it); printf takes it as a flag again. Other white
    // space would be no flag to printf, so it stays invalid.
    const char *w = p;
    while (*w == ' ') w++;
    if (*w == '+' || *w == '-') w++;
    if (is_digit(*w)) p = w;
    bool width = false, precision = false, point = false;
    if (!read_number(p, width)) return false;
    if (*p == '.') {
        point = true;
        p++;
        if (!read_number(p, precision)) return false;
    }
    if (point ? !(width || precision) : !width) return false;
    if (!*p || !std::strchr("feEgG", *p)) return false;
    return p[1] == '\0';
}

int printf_format(char *dest, double x, const char *format) {
    if (!valid_printf_format(format)) return 0;
    int len = std::snprintf(dest, STRING_SIZE, format, x);
    return len >= 0 && static_cast<size_t>(len) < STRING_SIZE;
}

// ------------------------------------------------------------- pictures

struct picture {
    size_t length;
    size_t point;     // index of the '.', or length without one
    int decimals;     // '#' after the '.'
};

bool read_picture(const char *format, picture &pic) {
    pic.length = std::strlen(format);
    pic.point = pic.length;
    pic.decimals = 0;
    for (size_t i = 0; i < pic.length; i++) {
        char c = format[i];
        if (c == '.') {
            if (pic.point != pic.length) return false;
            pic.point = i;
        } else if (c == ',') {
            if (pic.point != pic.length) return false;
        } else if (c == '#') {
            if (pic.point != pic.length) pic.decimals++;
        } else {
            return false;
        }
    }
    return true;
}

// Writes the integer part right to left into dest[0..point-1]; false when
// the value or its sign does not fit.
bool fill_integer_part(char *dest, const char *format, size_t point, double integer, bool negative) {
    long pos = static_cast<long>(point) - 1;
    if (integer == 0 && pos >= 0) dest[pos--] = '0';
    for (; pos >= 0; pos--) {
        if (integer == 0) {
            dest[pos] = negative ? '-' : ' ';
            negative = false;
        } else if (format[pos] == '#') {
            dest[pos] = static_cast<char>('0' + static_cast<int>(std::fmod(integer, 10)));
            integer = std::floor(integer / 10);
        } else {
            dest[pos] = ',';
        }
    }
    return !negative && integer == 0;
}

void replace_separators(char *dest, size_t length, const char *sep) {
    if (!sep || std::strlen(sep) < 2) return;
    for (size_t i = 0; i < length; i++) {
        if (dest[i] == ',')
            dest[i] = sep[0];
        else if (dest[i] == '.')
            dest[i] = sep[1];
    }
}

int picture_format(char *dest, double x, const char *format, const char *sep) {
    picture pic;
    if (!read_picture(format, pic) || pic.length >= STRING_SIZE) return 0;
    bool negative = x < 0;
    double magnitude = std::fabs(x);
    double half = 0.5 / std::pow(10.0, pic.decimals);
    if (magnitude < half) negative = false;
    magnitude += half;
    double integer = std::floor(magnitude);
    double fraction = magnitude - integer;
    if (!(fraction >= 0 && fraction <= 1)) fraction = 0;

    std::memcpy(dest, format, pic.length + 1);
    // A value that does not fit shows as the picture itself.
    if (!std::isfinite(x)) return 1;
    if (!fill_integer_part(dest, format, pic.point, integer, negative)) {
        std::memcpy(dest, format, pic.length + 1);
        return 1;
    }
    for (size_t i = pic.point + 1; i < pic.length; i++) {
        fraction *= 10;
        int digit = static_cast<int>(fraction);
        if (digit > 9) digit = 9;
        dest[i] = static_cast<char>('0' + digit);
        fraction -= digit;
    }
    replace_separators(dest, pic.length, sep);
    return 1;
}

// ----------------------------------------------------- the str$ functions

void push_formatted(double x, const char *format, const char *sep) {
    static char formatted[STRING_SIZE];
    if (!myformat(formatted, x, format, sep)) {
        std::snprintf(string, STRING_SIZE, "'%s' is not a valid format", format);
        error(ERROR, string);
        push_string(qs_empty());
        return;
    }
    push_text(formatted, std::strlen(formatted));
}

void f_str2(args_t a, command *, QorInterface *) { push_formatted(a[0]->value, a[1]->str->text, nullptr); }
void f_str3(args_t a, command *, QorInterface *) {
    push_formatted(a[0]->value, a[1]->str->text, a[2]->str->text);
}
void f_hex(args_t a, command *, QorInterface *) { push_string(dec2other(a[0]->value, 16)); }
void f_bin(args_t a, command *, QorInterface *) { push_string(dec2other(a[0]->value, 2)); }
void f_dec(args_t a, command *, QorInterface *) { push_number(other2dec(a[0]->str->text, a[0]->str->len, 16)); }
void f_dec2(args_t a, command *, QorInterface *) {
    push_number(other2dec(a[0]->str->text, a[0]->str->len, clamp_int(a[1]->value)));
}

const function_entry entries[] = {
    {fn::STR2_S, "str$", "xs", f_str2},
    {fn::STR3_S, "str$", "xss", f_str3},
    {fn::HEX_S, "hex$", "x", f_hex},
    {fn::BIN_S, "bin$", "x", f_bin},
    {fn::DEC, "dec", "s", f_dec},
    {fn::DEC2, "dec", "sx", f_dec2},
};

}  // namespace

const function_family format_functions = {entries, sizeof entries / sizeof entries[0]};

int myformat(char *dest, double x, const char *format, const char *sep) {
    if (format[0] == '%') return printf_format(dest, x, format);
    return picture_format(dest, x, format, sep);
}

qstring *dec2other(double x, int base) {
    bool negative = x < 0;
    double c = std::floor(std::fabs(x));
    if (!std::isfinite(c)) return qs_from(std::isnan(x) ? "nan" : (negative ? "-inf" : "inf"));
    size_t digits = 1;
    for (double q = c; q >= base; q /= base) digits++;
    size_t length = digits + (negative ? 1 : 0);
    qstring *s = qs_reserve(qs_empty(), length);
    for (size_t i = length; i > length - digits; i--) {
        int digit = static_cast<int>(std::floor(c - base * std::floor(c / base) + 0.5));
        if (digit >= base) digit = base - 1;
        s->text[i - 1] = DIGITS[digit];
        c = std::floor(c / base);
    }
    if (negative) s->text[0] = '-';
    s->len = length;
    s->text[length] = '\0';
    return s;
}

double other2dec(const char *s, size_t len, int base) {
    if (base != 2 && base != 16) {
        std::snprintf(string, STRING_SIZE, "Cannot convert base-%d numbers", base);
        error(ERROR, string);
        return 0;
    }
    double sum = 0;
    for (size_t i = 0; i < len; i++) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        const void *hit = c ? std::memchr(DIGITS, std::tolower(c), 16) : nullptr;
        int digit = hit ? static_cast<int>(static_cast<const char *>(hit) - DIGITS) : base;
        if (digit >= base) {
            std::snprintf(string, STRING_SIZE, "Not a base-%d number: '%s'", base, s);
            error(ERROR, string);
            return 0;
        }
        sum = sum * base + digit;
    }
    return sum;
}

// Counted, shared program strings: creation, copy-on-write and appending.
#include "core.h"

#include <cstdlib>
#include <cstring>

namespace {

// The block holds the header, cap bytes of text and one more for the closing zero, so cap never
// counts that zero. The caller owns the single reference.
qstring *allocate(size_t cap) {
    auto *s = static_cast<qstring *>(std::malloc(offsetof(qstring, text) + cap + 1));
    if (!s) {
        std::snprintf(string, STRING_SIZE, "Can't malloc %zu bytes of memory", cap + 1);
        error(FATAL, string);
    }
    s->refs = 1;
    s->len = 0;
    s->cap = cap;
    s->text[0] = '\0';
    return s;
}

qstring *shared_empty() {
    static qstring *empty = [] {
        qstring *s = allocate(0);
        s->refs = 1 << 30;  // never released
        return s;
    }();
    return empty;
}

}  // namespace

qstring *qs_make(const char *text, size_t len) {
    qstring *s = allocate(len);
    // With len 0 nothing is read, so text may then be null.
    if (len) std::memcpy(s->text, text, len);
    s->text[len] = '\0';
    s->len = len;
    return s;
}

qstring *qs_from(const char *text) { return text ? qs_make(text, std::strlen(text)) : qs_empty(); }

qstring *qs_empty() { return qs_ref(shared_empty()); }

void qs_free(qstring *s) {
    // The shared empty text is static and stays in use for the whole run, whatever its count says.
    if (s != shared_empty()) std::free(s);
}

// Uses up the caller's reference to s: continue with the result only, since s may be gone.
qstring *qs_unique(qstring *s) {
    if (s->refs == 1 && s != shared_empty()) return s;
    qstring *copy = qs_make(s->text, s->len);
    qs_unref(s);
    return copy;
}

qstring *qs_reserve(qstring *s, size_t len) {
    s = qs_unique(s);
    if (len <= s->cap) return s;
    // Doubling keeps repeated appends cheap: cap 10 grows to 20 for len 11, but straight to 50 for
    // len 50.
    size_t cap = s->cap * 2 > len ? s->cap * 2 : len;
    auto *grown = static_cast<qstring *>(std::realloc(s, offsetof(qstring, text) + cap + 1));
    if (!grown) {
        std::snprintf(string, STRING_SIZE, "Can't malloc %zu bytes of memory", cap + 1);
        error(FATAL, string);
    }
    grown->cap = cap;
    return grown;
}

// Consumes the reference to s like qs_reserve, so callers must store the result.
qstring *qs_append(qstring *s, const char *text, size_t len) {
    // A private text with room, the common case of a growing string.
    if (s->refs == 1 && len <= s->cap - s->len) {
        if (len == 1)
            s->text[s->len] = *text;
        else if (len)
            std::memmove(s->text + s->len, text, len);
        s->len += len;
        s->text[s->len] = '\0';
        return s;
    }
    // Appending a part of s itself: the text may move when s grows.
    if (len && text >= s->text && text <= s->text + s->len) {
        // An offset survives both the private copy and the realloc: appending 2 bytes from offset
        // 1 of "abcd" gives "abcdbc".
        size_t offset = size_t(text - s->text);
        s = qs_reserve(s, s->len + len);
        text = s->text + offset;
    } else {
        s = qs_reserve(s, s->len + len);
    }
    if (len) std::memmove(s->text + s->len, text, len);
    s->len += len;
    s->text[s->len] = '\0';
    return s;
}

// Bound programs: the check at start-up whether the running executable
// carries a program (and the text the lexer then reads), and binding a
// program with its libraries onto a copy of the interpreter.
//
// A bound file is the interpreter, then for each library "\nimport NAME\n"
// and its text, then "\nimport main\n", "\nimport __END_OF_IMPORT\n", the
// main program, and the 47-byte trailer "\nend\n", "rem %08d\n" (the length
// of everything after the interpreter up to the end of the main program)
// and the cookie line.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/globals.h"
#include "driver/bound.h"
#include "frontend/libraries.h"

static const char COOKIE[] = "__DaXoLiN_MaGiC_CoOkIe__";
static const char COOKIE_LINE[] = "rem __DaXoLiN_MaGiC_CoOkIe__\n";
static const char END_PIECE[] = "\nend\n";
static const char MAIN_MARKERS[] = "\nimport main\n\nimport __END_OF_IMPORT\n";
static const char SECTION_START[] = "\nimport ";
constexpr long TRAILER_SIZE = 47;        // END_PIECE, the length line, COOKIE_LINE
constexpr long COOKIE_OFFSET = 25;       // the cookie text, counted from the end
constexpr long LENGTH_OFFSET = 38;       // the eight digits of the length line
constexpr long LENGTH_DIGITS = 8;
constexpr long MAX_BOUND_LENGTH = 99999999;

// ------------------------------------------------ the embedded program

// One piece of the appended text: a library (by short name) or the main program.
struct bound_piece {
    char *name;
    const char *text;
    size_t len;
};

static char *appended = nullptr;     // the appended text, trailer included
static size_t appended_len = 0;      // its length without the trailer
static bound_piece *libraries = nullptr;
static int library_count = 0;
static bound_piece main_piece = {nullptr, nullptr, 0};
static char *reading_text = nullptr; // what the lexer reads

static void warn_seek(FILE *file) {
    snprintf(string, STRING_SIZE, "Couldn't seek within '%s': %s", interpreter_path, my_strerror(errno));
    error(WARNING, string);
    fclose(file);
}

static bool is_name_start(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

static bool is_name_char(char c) { return is_name_start(c) || (c >= '0' && c <= '9'); }

static long find_text(const char *text, size_t len, size_t from, const char *what) {
    size_t n = strlen(what);
    for (size_t i = from; i + n <= len; i++)
        if (text[i] == what[0] && memcmp(text + i, what, n) == 0) return static_cast<long>(i);
    return -1;
}

// A line "\nimport NAME\n" at `pos`: the name's length, or 0.
static size_t section_name_at(const char *text, size_t len, size_t pos) {
    size_t start = pos + strlen(SECTION_START), end = start;
    if (end >= len || !is_name_start(text[end])) return 0;
    while (end < len && is_name_char(text[end])) end++;
    return (end < len && text[end] == '\n') ? end - start : 0;
}

struct marker {
    size_t pos;      // of its leading newline
    size_t body;     // first byte of the section's text
    const char *name;
    size_t namelen;
};

// Splits the appended text into library sections and the main program. A
// library's own import statements look like section lines; since every
// library is imported once and its section follows the statement, the last
// line naming a library starts its section. False when the text has not
// the layout of a bound program.
static bool split_sections(const char *text, size_t len) {
    long main_at = find_text(text, len, 0, MAIN_MARKERS);
    if (main_at < 0) return false;
    size_t region = static_cast<size_t>(main_at);

    int count = 0;
    for (long p = find_text(text, region, 0, SECTION_START); p >= 0;
         p = find_text(text, region, static_cast<size_t>(p) + 1, SECTION_START))
        count++;
    marker *found = static_cast<marker *>(my_malloc(sizeof(marker) * (count + 1)));
    int n = 0;
    for (long p = find_text(text, region, 0, SECTION_START); p >= 0;
         p = find_text(text, region, static_cast<size_t>(p) + 1, SECTION_START)) {
        size_t namelen = section_name_at(text, region, static_cast<size_t>(p));
        if (!namelen) continue;
        const char *name = text + p + strlen(SECTION_START);
        found[n++] = {static_cast<size_t>(p), p + strlen(SECTION_START) + namelen + 1, name, namelen};
    }
    // Keep only the last line of each name.
    int kept = 0;
    for (int i = 0; i < n; i++) {
        bool later = false;
        for (int j = i + 1; j < n && !later; j++)
            later = found[j].namelen == found[i].namelen && memcmp(found[j].name, found[i].name, found[i].namelen) == 0;
        if (!later) found[kept++] = found[i];
    }
    bool ok = region == 0 || (kept > 0 && found[0].pos == 0);
    if (ok) {
        libraries = static_cast<bound_piece *>(my_malloc(sizeof(bound_piece) * (kept + 1)));
        for (int i = 0; i < kept; i++) {
            size_t end = i + 1 < kept ? found[i + 1].pos : region;
            libraries[i] = {my_strndup(found[i].name, found[i].namelen), text + found[i].body, end - found[i].body};
        }
        library_count = kept;
        size_t main_start = region + strlen(MAIN_MARKERS);
        main_piece = {my_strdup("main"), text + main_start, len - main_start};
    }
    my_free(found);
    return ok;
}

static void append_bytes(char **out, const char *text, size_t len) {
    memcpy(*out, text, len);
    *out += len;
}

static void append_section_line(char **out, const char *name) {
    append_bytes(out, "import ", 7);
    append_bytes(out, name, strlen(name));
    append_bytes(out, BOUND_SECTION_SUFFIX, strlen(BOUND_SECTION_SUFFIX));
    append_bytes(out, "\n", 1);
}

// The text the lexer reads: each section after a line that names it (see
// BOUND_SECTION_SUFFIX), then the main program and the trailer, which the
// lexer reads as an END statement and two comments.
static size_t build_reading_text() {
    size_t room = appended_len + TRAILER_SIZE + 64;
    room += strlen(BOUND_SECTION_SUFFIX) + 16;
    for (int i = 0; i < library_count; i++) room += strlen(libraries[i].name) + strlen(BOUND_SECTION_SUFFIX) + 16;
    reading_text = static_cast<char *>(my_malloc(room));
    char *out = reading_text;
    for (int i = 0; i < library_count; i++) {
        append_section_line(&out, libraries[i].name);
        append_bytes(&out, libraries[i].text, libraries[i].len);
        if (libraries[i].len > 0 && libraries[i].text[libraries[i].len - 1] != '\n') append_bytes(&out, "\n", 1);
    }
    append_section_line(&out, "main");
    append_bytes(&out, main_piece.text, main_piece.len);
    append_bytes(&out, appended + appended_len, TRAILER_SIZE);
    return static_cast<size_t>(out - reading_text);
}

// Reads the eight digits of the length line; -1 when they are not there.
static long read_length(FILE *file) {
    char digits[LENGTH_DIGITS + 1];
    if (fread(digits, 1, LENGTH_DIGITS + 1, file) != LENGTH_DIGITS + 1 || digits[LENGTH_DIGITS] != '\n') return -1;
    long n = 0;
    for (int i = 0; i < LENGTH_DIGITS; i++) {
        if (digits[i] < '0' || digits[i] > '9') return -1;
        n = n * 10 + (digits[i] - '0');
    }
    return n;
}

static int length_unreadable(FILE *file) {
    error(WARNING, "Could not read length of embedded program");
    fclose(file);
    return 0;
}

// A first look at the cookie with plain system calls, which is all an
// ordinary interpreter needs at every start; false only when the file
// surely does not end with it (anything unusual is left to the full check).
static bool may_end_with_cookie(const char *path) {
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    struct stat st;
    char cookie[sizeof COOKIE];
    bool unlike = fstat(fd, &st) == 0 && st.st_size >= COOKIE_OFFSET &&
                  pread(fd, cookie, sizeof COOKIE - 1, st.st_size - COOKIE_OFFSET) == sizeof COOKIE - 1 &&
                  memcmp(cookie, COOKIE, sizeof COOKIE - 1) != 0;
    close(fd);
    return !unlike;
}

int isbound() {
    if (!interpreter_path || !*interpreter_path) {
        error(FATAL, "interpreter_path is not set !");
        return 0;
    }
    if (!may_end_with_cookie(interpreter_path)) return 0;
    FILE *file = fopen(interpreter_path, "rb");
    if (!file) {
        snprintf(string, STRING_SIZE, "Couldn't open '%s' to check, if it is bound: %s", interpreter_path,
                 my_strerror(errno));
        error(WARNING, string);
        return 0;
    }
    char cookie[sizeof COOKIE];
    if (fseek(file, -COOKIE_OFFSET, SEEK_END) != 0) {
        warn_seek(file);
        return 0;
    }
    if (fread(cookie, 1, sizeof COOKIE - 1, file) != sizeof COOKIE - 1 || memcmp(cookie, COOKIE, sizeof COOKIE - 1) != 0) {
        fclose(file);
        return 0;
    }
    if (fseek(file, -LENGTH_OFFSET, SEEK_END) != 0) {
        warn_seek(file);
        return 0;
    }
    long length = read_length(file);
    if (length < 0) return length_unreadable(file);
    if (fseek(file, -(length + TRAILER_SIZE), SEEK_END) != 0) {
        warn_seek(file);
        return 0;
    }
    size_t total = static_cast<size_t>(length + TRAILER_SIZE);
    appended = static_cast<char *>(my_malloc(total + 1));
    if (fread(appended, 1, total, file) != total || memcmp(appended + length, END_PIECE, strlen(END_PIECE)) != 0) {
        my_free(appended);
        appended = nullptr;
        return length_unreadable(file);
    }
    fclose(file);
    appended[total] = '\0';
    appended_len = static_cast<size_t>(length);

    // A length that does not lead to the binder's layout is a corrupt trailer.
    if (!split_sections(appended, appended_len)) {
        my_free(appended);
        appended = nullptr;
        error(WARNING, "Could not read length of embedded program");
        return 0;
    }
    size_t reading_len = build_reading_text();
    bound_program = fmemopen(reading_text, reading_len, "r");
    if (!bound_program) {
        snprintf(string, STRING_SIZE, "Couldn't read the program bound into '%s': %s", interpreter_path,
                 my_strerror(errno));
        error(WARNING, string);
        return 0;
    }
    return 1;
}

// ------------------------------------------------------------- binding

// A source of bytes for the bound file: an open file or a text in memory.
struct source {
    FILE *file;
    const char *text;
    size_t len;
};

static bool same_file(const char *a, const char *b) {
    if (strcmp(a, b) == 0) return true;
    struct stat sa, sb;
    return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

static bool refuse_overwrite(const char *bound, const char *with) {
    if (!same_file(bound, with)) return false;
    snprintf(string, STRING_SIZE, "will not overwrite '%s' with '%s'", bound, with);
    error(ERROR, string);
    return true;
}

static bool open_source(source *src, const char *path) {
    src->file = fopen(path, "rb");
    src->text = nullptr;
    src->len = 0;
    if (src->file) return true;
    snprintf(string, STRING_SIZE, "could not open '%s' for reading: %s", path, my_strerror(errno));
    error(ERROR, string);
    return false;
}

static void text_source(source *src, const char *text, size_t len) {
    src->file = nullptr;
    src->text = text;
    src->len = len;
}

static const bound_piece *bound_library(const char *name) {
    for (int i = 0; i < library_count; i++)
        if (strcmp(libraries[i].name, name) == 0) return &libraries[i];
    return nullptr;
}

// Copies the source to the output; the number of bytes written, or -1.
static long copy_source(source *src, FILE *out) {
    if (!src->file) return fwrite(src->text, 1, src->len, out) == src->len ? static_cast<long>(src->len) : -1;
    static char block[65536];
    long count = 0;
    size_t n;
    while ((n = fread(block, 1, sizeof block, src->file)) > 0) {
        if (fwrite(block, 1, n, out) != n) return -1;
        count += static_cast<long>(n);
    }
    return ferror(src->file) ? -1 : count;
}

static long write_text(FILE *out, const char *text) {
    size_t n = strlen(text);
    return fwrite(text, 1, n, out) == n ? static_cast<long>(n) : -1;
}

// Where the main program's text comes from: the program bound into this
// executable, the -execute text, or the program file.
static bool open_main_program(source *src) {
    if (is_bound) {
        text_source(src, main_piece.text, main_piece.len);
        return true;
    }
    if (explicit_text) {
        text_source(src, explicit_text, strlen(explicit_text));
        return true;
    }
    return open_source(src, main_file_name);
}

// The library sections: 0 after an error report.
static int write_libraries(FILE *out, long *count) {
    for (int i = 1; i < libfile_chain_length; i++) {
        libfile *lib = libfile_chain[i];
        source src;
        const bound_piece *piece = is_bound ? bound_library(lib->shortname) : nullptr;
        if (piece)
            text_source(&src, piece->text, piece->len);
        else if (!open_source(&src, lib->path))
            return 0;
        snprintf(string, STRING_SIZE, "\nimport %s\n", lib->shortname);
        long head = write_text(out, string);
        long body = copy_source(&src, out);
        if (src.file) fclose(src.file);
        if (head < 0 || body < 0) return -1;
        *count += head + body;
    }
    return 1;
}

// Writes everything after the interpreter. 1 done, 0 after an error
// report, -1 when writing failed.
static int write_program(FILE *out, source *program) {
    long count = 0;
    int libs = write_libraries(out, &count);
    if (libs <= 0) return libs;
    long markers = write_text(out, MAIN_MARKERS);
    long body = copy_source(program, out);
    if (markers < 0 || body < 0) return -1;
    count += markers + body;
    if (count > MAX_BOUND_LENGTH) {
        snprintf(string, STRING_SIZE, "program and libraries are too long to bind (%ld bytes, at most %ld)", count,
                 MAX_BOUND_LENGTH);
        error(ERROR, string);
        return 0;
    }
    char length_line[32];
    snprintf(length_line, sizeof length_line, "rem %08ld\n", count);
    if (write_text(out, END_PIECE) < 0 || write_text(out, length_line) < 0 || write_text(out, COOKIE_LINE) < 0)
        return -1;
    return 1;
}

static bool refuse_any_overwrite(const char *bound) {
    if (refuse_overwrite(bound, interpreter_path)) return true;
    if (!is_bound && !explicit_text && refuse_overwrite(bound, main_file_name)) return true;
    if (is_bound) return false;
    for (int i = 1; i < libfile_chain_length; i++)
        if (refuse_overwrite(bound, libfile_chain[i]->path)) return true;
    return false;
}

int mybind(const char *bound) {
    if (interactive) {
        error(ERROR, "cannot bind a program when called interactive");
        return 0;
    }
    if (refuse_any_overwrite(bound)) return 0;
    source interpreter, program;
    if (!open_source(&interpreter, interpreter_path)) return 0;
    if (!open_main_program(&program)) {
        fclose(interpreter.file);
        return 0;
    }
    FILE *out = fopen(bound, "wb");
    if (!out) {
        snprintf(string, STRING_SIZE, "could not open '%s' for writing: %s", bound, my_strerror(errno));
        error(ERROR, string);
        fclose(interpreter.file);
        if (program.file) fclose(program.file);
        return 0;
    }
    if (infolevel >= DEBUG) {
        snprintf(string, STRING_SIZE, "binding %s and %s into %s", interpreter_path, main_file_name, bound);
        error(NOTE, string);
    }
    int done = copy_source(&interpreter, out) < 0 ? -1 : write_program(out, &program);
    // A stand-alone application must be executable like the interpreter.
    struct stat st;
    if (done > 0 && fstat(fileno(interpreter.file), &st) == 0 && fchmod(fileno(out), st.st_mode & 0777) != 0) done = -1;
    int write_errno = errno;
    fclose(interpreter.file);
    if (program.file) fclose(program.file);
    if (fclose(out) != 0 && done > 0) {
        done = -1;
        write_errno = errno;
    }
    if (done < 0) {
        snprintf(string, STRING_SIZE, "could not write '%s': %s", bound, my_strerror(write_errno));
        error(ERROR, string);
    }
    if (done <= 0) remove(bound);
    return done > 0;
}

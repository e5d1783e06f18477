// Libraries and import: the libfile records of the compiled files, the stack
// of files being read, the search for library files, switching the current
// library at the start and end of an imported text, and dotify, which gives
// every name the prefix of the file it stands in.
#include "frontend/libraries.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/globals.h"
#include "driver/bound.h"
#include "driver/places.h"
#include "frontend/grammar.h"
#include "frontend/lexer.h"

static_assert(LIBFILE_STACK_SIZE == INCLUDE_STACK_SIZE, "a libfile slot for every input buffer");

libfile *currlib = nullptr;
libfile *libfile_stack[LIBFILE_STACK_SIZE];
libfile *libfile_chain[MAX_LIBFILES];
int libfile_chain_length = 0;
int inlib = 0;
int end_of_import = 0;

// All records in creation order, the main program's first.
static libfile *first_file = nullptr;
static libfile *last_file = nullptr;

// Set by an import that changes nothing (after the end-of-import marker, or
// a library statement inside a bound text), so that the parser's switchlib
// for that import keeps the current file and line.
static bool import_changes_nothing = false;

// ---------------------------------------------------------------- names

char *dotify(const char *name, int local) {
    // Grown on demand and never shrunk: no allocation once it is big enough.
    static char *buffer = nullptr;
    static size_t room = 0;
    const char *prefix = (strchr(name, '.') || !currlib) ? nullptr : currlib->shortname;
    const char *sub = (local && !strchr(name, '@') && current_function) ? current_function : nullptr;
    size_t need = strlen(name) + 3;
    if (prefix) need += strlen(prefix);
    if (sub) need += strlen(sub);
    if (need > room) {
        room = need < 200 ? 200 : need * 2;
        buffer = static_cast<char *>(realloc(buffer, room));
        if (!buffer) {
            error(FATAL, "out of memory while qualifying a name");
            return const_cast<char *>("");
        }
    }
    char *out = buffer;
    if (prefix) {
        size_t n = strlen(prefix);
        memcpy(out, prefix, n);
        out += n;
        *out++ = '.';
    }
    size_t n = strlen(name);
    memcpy(out, name, n);
    out += n;
    if (sub) {
        *out++ = '@';
        n = strlen(sub);
        memcpy(out, sub, n);
        out += n;
    }
    *out = '\0';
    return buffer;
}

// The last path component up to its first ".": the prefix of a library.
static char *short_name_of(const char *path) {
    const char *start = path;
    for (const char *p = path; *p; p++)
        if (*p == '/' || *p == '\\') start = p + 1;
    const char *dot = strchr(start, '.');
    return dot ? my_strndup(start, dot - start) : my_strdup(start);
}

libfile *new_file(const char *path, const char *shortname) {
    for (libfile *f = first_file; f; f = f->next) {
        if (strcmp(f->path, path) == 0) return is_bound ? f : nullptr;
    }
    libfile *f = static_cast<libfile *>(my_malloc(sizeof(libfile)));
    f->path = my_strdup(path);
    f->pathlen = static_cast<int>(strlen(path));
    f->shortname = shortname ? my_strdup(shortname) : short_name_of(path);
    f->shortlen = static_cast<int>(strlen(f->shortname));
    f->saved_line = 1;
    f->read_position = nullptr;
    f->first_data = nullptr;
    f->next = nullptr;
    if (last_file)
        last_file->next = f;
    else
        first_file = f;
    last_file = f;
    return f;
}

// ------------------------------------------------------------ library files

// The folders a library is searched in, in this order: the current
// directory (""), the main program's own folder, the library path, the
// user's library folder and the installed one. A folder already in the list
// is not tried again.
static std::vector<std::string> library_folders() {
    std::vector<std::string> folders;
    auto add = [&folders](std::string folder) {
        while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
        if (folder == ".") folder = "";
        for (const std::string &known : folders)
            if (known == folder) return;
        folders.push_back(folder);
    };
    add("");
    if (main_file_name && !interactive && !explicit_text) {
        const char *slash = strrchr(main_file_name, '/');
        if (slash) add(slash == main_file_name ? "/" : std::string(main_file_name, size_t(slash - main_file_name)));
    }
    add(library_path);
    add(place("library"));
    add(place("installed-library"));
    return folders;
}

// Tries one candidate path; `tried` keeps it for the failure message.
static FILE *try_library(std::string &tried, const std::string &dir, const char *name, const char *extension) {
    tried = dir;
    if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') tried += '/';
    tried += name;
    tried += extension;
    FILE *file = fopen(tried.c_str(), "r");
    // A directory opens but cannot be read as a program.
    struct stat st;
    if (file && fstat(fileno(file), &st) == 0 && S_ISDIR(st.st_mode)) {
        fclose(file);
        file = nullptr;
    }
    return file;
}

// The failure message: the last path tried and every folder searched.
static void report_missing_library(const std::string &tried, const std::vector<std::string> &folders) {
    std::string list;
    for (const std::string &folder : folders) {
        if (!list.empty()) list += ", ";
        list += folder.empty() ? "." : folder;
    }
    snprintf(string, STRING_SIZE, "couldn't open library '%s' (folders tried: %s)", tried.c_str(), list.c_str());
    error(ERROR, string);
}

FILE *open_library(const char *name, char **path, int flag) {
    static std::string tried;
    tried.clear();
    *path = tried.data();
    while (*name && strchr(" \"'`", *name)) name++;
    char bare[LIBRARY_NAME_SIZE + 1];
    snprintf(bare, sizeof bare, "%s", name);

    if (strchr(bare, '.')) {
        snprintf(string, STRING_SIZE, "library name '%s' contains '.'", bare);
        error(ERROR, string);
        return nullptr;
    }
    if (strcmp(bare, "main") == 0) {
        if (!is_bound) error(ERROR, "invalid library name 'main'");
        return nullptr;
    }
    std::vector<std::string> folders = library_folders();
    FILE *file = nullptr;
    for (const std::string &folder : folders) {
        file = try_library(tried, folder, bare, LIBRARY_EXTENSION);
        if (!file && flag) file = try_library(tried, folder, bare, "");
        if (file) break;
    }
    *path = tried.data();
    if (!file) report_missing_library(tried, folders);
    return file;
}

// -------------------------------------------------------------- importing

// The library name of an import: its text without the leading blanks.
static const char *import_name(const char *text) {
    while (*text == ' ' || *text == '\t' || *text == '\v' || *text == '\f' || *text == '\r') text++;
    return text;
}

// Keeps the line of the import point in the importing file's record, for
// switchlib to restore when the library's text has ended.
static void save_import_line() {
    if (include_stack_ptr >= 0 && include_stack_ptr < LIBFILE_STACK_SIZE && libfile_stack[include_stack_ptr])
        libfile_stack[include_stack_ptr]->saved_line = yylineno;
}

// An import that leaves the current file as it is.
static int ignore_import() {
    import_changes_nothing = true;
    return 1;
}

// Adds a record to libfile_chain; 0 (after the message) when it is full.
static int chain_file(libfile *f) {
    if (libfile_chain_length < MAX_LIBFILES) libfile_chain[libfile_chain_length++] = f;
    if (libfile_chain_length >= MAX_LIBFILES) {
        snprintf(string, STRING_SIZE, "Cannot import more than %d libraries", MAX_LIBFILES);
        error(ERROR, string);
        return 0;
    }
    return 1;
}

static bool in_chain(const libfile *f) {
    for (int i = 0; i < libfile_chain_length; i++)
        if (libfile_chain[i] == f) return true;
    return false;
}

// In a bound executable every library is already part of the one text the
// lexer reads. Its sections start with an import of the section's name and
// the bound-section suffix; the section of the main program ends the
// imports. Import statements of the program itself change nothing there,
// since their libraries have been compiled in their own sections.
static int import_bound_section(const char *name) {
    size_t n = strlen(name), suffix = strlen(BOUND_SECTION_SUFFIX);
    if (n <= suffix || strcmp(name + n - suffix, BOUND_SECTION_SUFFIX) != 0) return ignore_import();
    char *section = my_strndup(name, n - suffix);
    save_import_line();
    if (strcmp(section, "main") == 0) {
        // Line 1 of the main program follows the marker's line end.
        end_of_import = 1;
        include_stack_ptr = 0;
        libfile_stack[0]->saved_line = 0;
        my_free(section);
        return 1;
    }
    // All sections share slot 1: they follow each other, none nests.
    include_stack_ptr = 1;
    libfile *f = new_file(section, section);
    my_free(section);
    libfile_stack[1] = f;
    f->saved_line = 0;
    if (!in_chain(f) && !chain_file(f)) return 0;
    return 1;
}

int import_lib(const char *text) {
    const char *name = import_name(text);
    if (strcmp(name, END_OF_IMPORT_NAME) == 0) end_of_import = 1;
    if (end_of_import) return ignore_import();
    if (is_bound) return import_bound_section(name);

    save_import_line();
    if (include_stack_ptr + 1 >= LIBFILE_STACK_SIZE) {
        snprintf(string, STRING_SIZE, "Could not import '%s': nested too deep", name);
        error(ERROR, string);
        return 0;
    }
    char *path = nullptr;
    FILE *file = open_library(name, &path, 0);
    if (!file) return 0;
    libfile *f = new_file(path, nullptr);
    if (!f) {
        fclose(file);
        snprintf(string, STRING_SIZE, "library '%s' has already been imported", path);
        error(ERROR, string);
        return 0;
    }
    include_stack_ptr++;
    libfile_stack[include_stack_ptr] = f;
    push_library_buffer(file);
    if (!chain_file(f)) return 0;
    if (infolevel >= NOTE) {
        snprintf(string, STRING_SIZE, "importing from file '%s'", path);
        error(NOTE, string);
    }
    return 1;
}

void switchlib() {
    if (import_changes_nothing) {
        import_changes_nothing = false;
        return;
    }
    if (include_stack_ptr < 0 || !libfile_stack[include_stack_ptr]) return;
    libfile *next = libfile_stack[include_stack_ptr];
    if (infolevel >= DEBUG) {
        snprintf(string, STRING_SIZE, "switching from '%s' to '%s'", currlib ? currlib->shortname : "",
                 next->shortname);
        error(DEBUG, string);
    }
    currlib = next;
    yylineno = next->saved_line;
    inlib = include_stack_ptr != 0;
}

// Localisation: the language files, the switch that makes GUI labels go
// through _L, the translate$ function and the two LOCALIZE statements.
//
// A language file is UTF-8 text with one translation per line,
//     "original text" = "translated text"
// where \" \\ \n and \t stand for a quote, a backslash, a line end and a tab;
// empty lines and lines starting with # are ignored. LOCALIZE with a file
// loads it (later entries win); LOCALIZE alone loads, if it exists, the file
// named like the program with ".<language>.lang" for ".qor", the language
// being the first two letters of LANGUAGE, LC_ALL, LC_MESSAGES or LANG.
#include "common/globals.h"
#include "core.h"
#include "gui/QorInterface.h"
#include "gui/interpreter/QorModule.h"
#include "runtime/stack.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

bool localize = false;

namespace {

std::unordered_map<std::string, std::string> translations;
bool default_file_tried = false;

// Reads one quoted text at p into out; false when there is none.
bool quoted(const char *&p, std::string &out) {
    if (*p != '"') return false;
    out.clear();
    for (p++; *p && *p != '"'; p++) {
        if (*p != '\\') {
            out += *p;
            continue;
        }
        p++;
        switch (*p) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case '"':
        case '\\': out += *p; break;
        default: return false;
        }
    }
    if (*p != '"') return false;
    p++;
    return true;
}

void skip_blanks(const char *&p) {
    while (*p == ' ' || *p == '\t' || *p == '\r') p++;
}

// One line of a language file: true when it is empty, a comment or a
// translation (which is then stored).
bool take_line(const char *p) {
    skip_blanks(p);
    if (!*p || *p == '#') return true;
    std::string original, translated;
    if (!quoted(p, original)) return false;
    skip_blanks(p);
    if (*p++ != '=') return false;
    skip_blanks(p);
    if (!quoted(p, translated)) return false;
    skip_blanks(p);
    if (*p && *p != '#') return false;
    translations[original] = translated;
    return true;
}

// Reads a language file into translations; the reason for a failure goes
// into `string`.
bool read_language_file(const char *file) {
    FILE *in = std::fopen(file, "r");
    if (!in) {
        std::snprintf(string, STRING_SIZE, "Can not read language file '%.500s': %s", file, std::strerror(errno));
        return false;
    }
    std::string line;
    int number = 0;
    bool ok = true;
    for (int c = 0; ok && c != EOF;) {
        line.clear();
        while ((c = std::fgetc(in)) != EOF && c != '\n') line += char(c);
        number++;
        if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        if (line.find('\0') != std::string::npos || !take_line(line.c_str())) {
            std::snprintf(string, STRING_SIZE, "Invalid line %d in language file '%.500s'", number, file);
            ok = false;
        }
    }
    if (ok && std::ferror(in)) {  // a directory, or a read that failed
        std::snprintf(string, STRING_SIZE, "Can not read language file '%.500s': %s", file, std::strerror(errno));
        ok = false;
    }
    std::fclose(in);
    return ok;
}

// Loads a language file. One that cannot be read or is malformed is a
// warning, and the program goes on with the texts it had: nothing of that
// file is kept.
void load_language_file(const char *file) {
    auto before = translations;
    if (read_language_file(file)) return;
    translations = std::move(before);
    error(WARNING, string);
}

// Two letters of the user's language ("" for the C locale).
std::string user_language() {
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *value = std::getenv(name);
        if (!value || !*value) continue;
        if (std::strcmp(value, "C") == 0 || std::strncmp(value, "C.", 2) == 0 || std::strcmp(value, "POSIX") == 0)
            return "";
        if (std::strlen(value) >= 2) return std::string(value, 2);
    }
    return "";
}

// LOCALIZE without a file: the program's own language file, if there is one.
void load_default_file() {
    if (default_file_tried) return;
    default_file_tried = true;
    std::string language = user_language();
    if (language.empty() || !main_file_name || !*main_file_name) return;
    std::string file = main_file_name;
    size_t dot = file.rfind('.');
    size_t slash = file.rfind('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) file.erase(dot);
    file += "." + language + ".lang";
    FILE *probe = std::fopen(file.c_str(), "r");
    if (!probe) return;
    std::fclose(probe);
    load_language_file(file.c_str());
}

const char *lookup(const char *text) {
    if (translations.empty() || !text) return text;
    auto found = translations.find(text);
    return found == translations.end() ? text : found->second.c_str();
}

}  // namespace

void QorInterface::SetLocalize(const char *file) {
    load_language_file(file ? file : "");
}

const char *_L(const char *text) { return localize ? lookup(text) : text; }

void qi_SetLocalize(QorInterface *) {
    localize = true;
    load_default_file();
}

void qi_SetLocalize2(const char *file, QorInterface *app) {
    localize = true;
    app->SetLocalize(file);
}

std::string qi_Translate(const char *text, QorInterface *) {
    std::string result, piece;
    bool first = true;
    const char *p = text ? text : "";
    while (*p) {
        const char *end = std::strchr(p, ':');
        size_t len = end ? size_t(end - p) : std::strlen(p);
        if (len > 0) {
            piece.assign(p, len);
            if (!first) result += ':';
            result += lookup(piece.c_str());
            first = false;
        }
        p += len;
        if (*p == ':') p++;
    }
    return result;
}

void localize1(command *cmd, QorInterface *app) {
    qi_SetCurrentLineNumber(cmd->line, gui_file_name(cmd), app);
    qi_SetLocalize(app);
}

void localize2(command *cmd, QorInterface *app) {
    stackslot *file = pop(stSTRING);
    if (endreason) return;
    qi_SetCurrentLineNumber(cmd->line, gui_file_name(cmd), app);
    qi_SetLocalize2(file->str ? file->str->text : "", app);
}

// The command line: options with their abbreviations, where the program text
// comes from, the words passed on to the program, and the help, version,
// licence and usage texts.
#include "core.h"
#include "driver/driver.h"
#include "frontend/lexer.h"
#include "gui/QorInterface.h"
#include "runtime/tiers.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

const char *const BANNER =
    "\n        qor is daxolin for BeOS/Zeta. This is version 1.0,\n"
    "       built on i586-pc-beos at Fri Nov 03 19:06:33 CEST 2006\n\n";

const char *const CREDITS =
    "        Written by the qor developers, who thank everyone behind\n"
    "        the daxolin family of interpreters. qor is MIT licensed.\n";

const char *const LICENCE =
    "qor is distributed under the MIT licence:\n"
    "\n"
    "Copyright (c) the qor developers\n"
    "\n"
    "Permission is hereby granted, free of charge, to any person obtaining a copy\n"
    "of this software and associated documentation files (the \"Software\"), to deal\n"
    "in the Software without restriction, including without limitation the rights\n"
    "to use, copy, modify, merge, publish, distribute, sublicense, and/or sell\n"
    "copies of the Software, and to permit persons to whom the Software is\n"
    "furnished to do so, subject to the following conditions:\n"
    "\n"
    "The above copyright notice and this permission notice shall be included in\n"
    "all copies or substantial portions of the Software.\n"
    "\n"
    "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR\n"
    "IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,\n"
    "FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE\n"
    "AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER\n"
    "LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,\n"
    "OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE\n"
    "SOFTWARE.\n";

// The stream is a parameter because do_help sends the banner to standard output when it stands
// alone and print_general_help sends it to standard error.
void print_banner(FILE *out) {
    std::fputs(BANNER, out);
    std::fputs(CREDITS, out);
    std::fputs("\n\n", out);
}

void print_general_help() {
    print_banner(stderr);
    std::fputs("For more help try one of these options:\n"
               "  -help-license : show license and conditions of copying\n"
               "  -help-usage   : invoking daxolin and commandline options\n\n"
               "Read the documentation for a description of the language.\n\n",
               stderr);
}

void print_version() {
    std::fputs("qor 1.0, built on i586-pc-beos\n", stderr);
    std::fputs(CREDITS, stderr);
}

void print_licence() { std::fprintf(stderr, "\n%s\n", LICENCE); }

void print_usage() {
    std::fputs("\nUsage:        qor [OPTIONS] [FILENAME [ARGUMENTS]]\n\n"
               "FILENAME  : file, which contains the qor program; omit it to type\n"
               "            in your program on the fly (terminated by a double newline)\n"
               "ARGUMENTS : strings, that are available from within the qor program\n\n"
               "available OPTIONS:\n"
               "   -help               : print help message and other help options\n"
               "   -version            : show version of qor\n"
               "   -infolevel [dnwefb] : set infolevel to debug,note,warning,error or fatal\n"
               "   -execute COMMANDS   : execute qor COMMANDS right away\n"
               "   -bind BOUND         : bind interpreter with FILENAME into BOUND\n"
               "   -docu NAME          : print embedded docu of program or library\n"
               "   -check              : check for possible compatibility problems\n"
               "   --                  : pass any subsequent words as arguments to qor\n"
               "   -librarypath PATH   : directory to search libraries not found in\n",
               stderr);
    // The default library directory is filled in at run time, which is why the usage text is split
    // around this one formatted line.
    std::fprintf(stderr, "                         current dir (default %s)\n", library_default);
    std::fputs("   -enter              : waits for the user to press the return key after\n"
               "                         the program finished\n"
               "\n",
               stderr);
}

// One "-" is dropped from a word that begins with "--" and goes on.
const char *undoubled(const char *word) {
    // The test of word[2] keeps a bare "--" whole, so parse_arguments can still recognise it as
    // the end of the options. "--check" becomes "-check", while "-check" comes back unchanged. The
    // result points into the given word; nothing is copied.
    return word[0] == '-' && word[1] == '-' && word[2] ? word + 1 : word;
}

// Any word starting with "-h" or "--h" counts, whatever follows, so that topics such as
// "-help-usage" reach do_help in one piece.
bool is_help_request(const char *word) {
    const char *w = undoubled(word);
    if (w[0] == '-' && w[1] == 'h') return true;
    // The licence needs four characters because "-l" and "-li" could also begin -librarypath:
    // "-lic" asks for the licence and "-lib" is left for the library path. Both spellings are
    // tested since they part after "-licen".
    return equal("-?", word, 2) || equal("-version", word, 2) || equal("-licence", word, 4) ||
           equal("-license", word, 4);
}

bool starts_with(const char *word, const char *prefix) {
    return std::strncmp(word, prefix, std::strlen(prefix)) == 0;
}

// Callers rely on this not returning: parse_arguments reads words[++i] right after its check for a
// missing value, with no other guard.
[[noreturn]] void fail(const char *message) {
    error(ERROR, message);
    end_it();
}

// The word may be cut short: it is compared over its own length, and the first table entry it
// begins wins, so "w" selects warning and an empty word selects debug. A word longer than the
// name, such as "debugger", fails at the name's end. Case matters.
void set_infolevel(const char *word) {
    static const struct {
        const char *name;
        int level;
    } levels[] = {{"debug", DEBUG}, {"note", NOTE},   {"warning", WARNING},
                  {"error", ERROR}, {"fatal", FATAL}, {"bison", DEBUG}};
    size_t len = std::strlen(word);
    for (const auto &l : levels) {
        if (std::strncmp(l.name, word, len) == 0) {
            change_infolevel(l.level);
            // "bison" sets the same level as debug and also turns on the parser's own trace.
            if (std::strcmp(l.name, "bison") == 0) yydebug = 1;
            return;
        }
    }
    std::snprintf(string, STRING_SIZE, "there's no infolevel '%s' (type 'qor -help' for help)", word);
    fail(string);
}

// The program file: opened for reading; a directory counts as unreadable.
FILE *open_program(const char *name) {
    FILE *file = std::fopen(name, "r");
    // errno is saved at once, since later library calls may overwrite it before the message is
    // built.
    int failure = errno;
    if (file) {
        struct stat st;
        // Opening a directory for reading can succeed, and only reading from it fails. It is
        // therefore closed here and reported through EISDIR, like any other failure to open.
        if (fstat(fileno(file), &st) == 0 && S_ISDIR(st.st_mode)) {
            std::fclose(file);
            file = nullptr;
            failure = EISDIR;
        }
    }
    if (!file) {
        std::snprintf(string, STRING_SIZE, "could not open '%s': %s", name, my_strerror(failure));
        error(ERROR, string);
        // A failed open ends the run with exit code 1, so callers get an open file or do not get
        // control back.
        endreason = 1;
        exitcode = 1;
        end_it();
    }
    return file;
}

// The last backslash decides, and a slash is looked for only when there is no backslash:
// "dir/prog" gives "prog", and a path without either is returned whole. The result points into
// path, so callers that keep it make a copy.
const char *last_component(const char *path) {
    const char *slash = std::strrchr(path, '\\');
    if (!slash) slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// A plain word: the program file, opened (none when it is an argument after
// -execute).
FILE *take_plain_word(char *word) {
    // With the program text given by -execute, the word becomes a program argument and no file is
    // opened. The caller's file stays null, so later words are still tested as options unless "--"
    // came first.
    if (explicit_text) {
        qorargv[qorargc++] = word;
        return nullptr;
    }
    // A name already set by -doc, -docu or their underscore forms is kept. That matters for the
    // underscore forms, where word is still the whole option and not the file name.
    if (!main_file_name) main_file_name = my_strdup(word);
    FILE *file = open_program(main_file_name);
    progname = my_strdup(last_component(main_file_name));
    return file;
}

}  // namespace

bool equal(const char *name, const char *word, int min) {
    word = undoubled(word);
    size_t len = std::strlen(word);
    // The word's length must lie between min and the length of name. With name "-check" and min 2,
    // "-c" and "--che" match, but "-" is too short and "-checks" too long.
    return len >= size_t(min) && len <= std::strlen(name) && std::strncmp(name, word, len) == 0;
}

void do_help(const char *word) {
    if (!word) {  // the banner alone, shown in interactive mode
        print_banner(stdout);
        return;
    }
    const char *w = undoubled(word);
    // The topic starts at the second dash, so "-help-usage" yields "-usage" and "--help-l" yields
    // "-l". The search begins at w + 1 to pass over the leading dash, and an empty word is kept
    // out because w + 1 would lie beyond its end.
    const char *topic = *w ? std::strchr(w + 1, '-') : nullptr;
    if (topic) {
        if (equal("-license", topic, 2) || equal("-licence", topic, 2)) {
            print_licence();
        } else if (equal("-usage", topic, 2)) {
            print_usage();
        } else {
            std::snprintf(string, STRING_SIZE, "unknown or ambigous option '%s' (type 'qor -help' for help)", word);
            error(ERROR, string);
        }
        return;
    }
    if (equal("-version", w, 2))
        print_version();
    else if (equal("-license", w, 2) || equal("-licence", w, 2))
        print_licence();
    else
        print_general_help();
}

void parse_arguments(int argc, char **argv) {
    // A first argument of options is split at blanks and tabs: a script's
    // first line passes all its options as one word. A file name (which a
    // desktop passes with its blanks) and the words of a bound program are
    // taken as they are.
    size_t room = size_t(argc) + (argc > 1 ? std::strlen(argv[1]) : 0) + 1;
    auto **words = static_cast<char **>(my_malloc(room * sizeof(char *)));
    int count = 0;
    words[count++] = argv[0];
    if (argc > 1 && (is_bound || argv[1][0] != '-')) {
        words[count++] = argv[1];
    } else if (argc > 1) {
        // strtok writes into its text, so it works on a copy. The copy must not be freed here:
        // words, and later perhaps qorargv, point into it.
        char *first = my_strdup(argv[1]);
        for (char *w = std::strtok(first, " \t"); w; w = std::strtok(nullptr, " \t")) words[count++] = w;
    }
    for (int i = 2; i < argc; i++) words[count++] = argv[i];
    qorargv = static_cast<char **>(my_malloc(room * sizeof(char *)));
    qorargc = 0;

    FILE *file = nullptr;
    bool docu_seen = false;
    bool rest_are_arguments = false;
    for (int i = 1; i < count; i++) {
        char *word = words[i];
        // In a bound program, after "--" and once the program file is open,
        // every word belongs to the program.
        if (is_bound || rest_are_arguments || file) {
            qorargv[qorargc++] = word;
            continue;
        }
        // Help ends the run as soon as it is met, so words after it are not looked at.
        if (is_help_request(word)) {
            do_help(word);
            end_it();
        }
        if (equal("-check", word, 2)) {
            check_compat = true;
            continue;
        }
        if (std::strcmp(word, "--") == 0) {
            // Everything after this goes to qorargv, even words that look like options. If neither
            // a file nor -execute came before, the program text is then read from standard input.
            rest_are_arguments = true;
            continue;
        }
        // This test comes before -execute, so the shared abbreviation "-e" means -enter; -execute
        // needs at least "-ex".
        if (equal("-enter", word, 2)) {
            enterkeyflag = true;
            continue;
        }
        if (equal("-infolevel", word, 2)) {
            if (i + 1 >= count) fail("no infolevel specified (type 'qor -help' for help)");
            set_infolevel(words[++i]);
            continue;
        }
        if (equal("-bind", word, 3)) {
            if (i + 1 >= count) fail("name of bound program to be written is missing");
            to_bind = my_strdup(words[++i]);
            continue;
        }
        if (equal("-execute", word, 2)) {
            if (i + 1 >= count) fail("no commands specified (-h for help)");
            explicit_text = my_strdup(words[++i]);
            continue;
        }
        if (equal("-librarypath", word, 4)) {
            if (i + 1 >= count) fail("no library path specified (-h for help)");
            // snprintf cuts a longer path to 199 characters and ends it with a null.
            std::snprintf(library_path, 200, "%s", words[++i]);  // 200 characters of room
            continue;
        }
        if (!docu_seen) {
            // These two are compared in full and take no abbreviation or doubled dash. They print
            // the documentation without pauses, while the underscore forms below set hold_docu.
            if (std::strcmp(word, "-doc") == 0 || std::strcmp(word, "-docu") == 0) {
                if (i + 1 >= count) fail("no filename specified (-h for help)");
                print_docu = true;
                hold_docu = false;
                docu_seen = true;
                // The next word names the file, whatever it looks like.
                main_file_name = my_strdup(words[++i]);
                file = take_plain_word(words[i]);
                continue;
            }
            if (starts_with(word, "-doc_") || starts_with(word, "-docu_")) {
                print_docu = true;
                hold_docu = true;
                docu_seen = true;
                // The name starts after the first underscore, so "-docu_my_prog" names the file
                // "my_prog".
                main_file_name = my_strdup(std::strchr(word, '_') + 1);
                // On the second pass docu_seen skips this block, including the test for unknown
                // options, and take_plain_word opens the name stored above.
                i--;  // the same word once more, now naming the file
                continue;
            }
            if (word[0] == '-') {
                std::snprintf(string, STRING_SIZE, "unknown or ambigous option '%s' (type 'qor -help' for help)",
                              word);
                fail(string);
            }
        }
        file = take_plain_word(word);
    }

    interactive = false;
    if (is_bound) {
        file = bound_program;
        main_file_name = my_strdup(interpreter_path);
    } else if (!file && !explicit_text) {
        // No program was named, so it is typed in or piped through standard input. Words after
        // "--" have already been collected as its arguments.
        interactive = true;
        file = stdin;
        main_file_name = my_strdup("standard input");
    }
    // This replaces whatever name was set before, since the text comes from -execute. The loop
    // itself cannot deliver both a file and a text: an open file turns all later words into
    // arguments, and after -execute take_plain_word opens none.
    if (explicit_text) main_file_name = my_strdup("command line");
    // Only take_plain_word sets progname earlier in this function; in the other cases it is
    // derived from the final main_file_name, so this must follow the choices above.
    if (!progname) progname = my_strdup(last_component(main_file_name));

    qi_SetMainFileName(main_file_name, qor);
    open_main(file, explicit_text, main_file_name);
}

// Numbered streams: the stream table, OPEN, CLOSE, SEEK, the end-of-file
// test, the current-stream switch that brackets PRINT and INPUT, and the
// stream queries of tell, peek and poke.
#include "core.h"
#include "handlers.h"
#include "io/io.h"
#include "common/globals.h"
#include "runtime/fast_paths.h"
#include "runtime/stack.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

FILE *streams[STREAM_SLOTS];
int stream_modes[STREAM_SLOTS];
int currstr = TERMINAL_STREAM;
FILE *cinstr = nullptr;
FILE *coutstr = nullptr;
int oldstream = TERMINAL_STREAM;

namespace {

struct filemode {
    const char *name;
    int bits;
};

// The file modes OPEN accepts, matched exactly.
const filemode filemodes[] = {
    {"r", 1}, {"w", 2}, {"a", 2}, {"rb", 1}, {"wb", 2}, {"ab", 2},
};

void set_failure(int code, const char *text) {
    if (errorstring) std::snprintf(errorstring, STRING_SIZE, "%s", text);
    errorcode = code;
}

int filemode_bits(const char *mode) {
    for (const filemode &m : filemodes)
        if (std::strcmp(m.name, mode) == 0) return m.bits;
    return 0;
}

int lowest_free_stream() {
    for (int n = 1; n < MAX_STREAM; n++)
        if (!stream_modes[n]) return n;
    return 0;
}

// fopen that refuses directories: they open for reading but yield no data.
FILE *open_file(const char *name, const char *mode) {
    FILE *f = std::fopen(name, mode);
    struct stat info;
    if (f && fstat(fileno(f), &info) == 0 && S_ISDIR(info.st_mode)) {
        std::fclose(f);
        errno = EISDIR;
        return nullptr;
    }
    return f;
}

bool is_file_stream(int n) { return n >= 1 && n <= MAX_STREAM; }

// Truncates toward zero to a 32-bit integer; out-of-range values saturate.
int to_int32(double x) {
    if (!(x == x)) return 0;
    if (x >= 2147483647.0) return 2147483647;
    if (x <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(x);
}

// A file position: truncated toward zero to 64 bits (numbers are exact up
// to 2^53, files may be far larger than 2 GiB); out-of-range values
// saturate, a NaN is 0.
long long to_position(double x) {
    if (!(x == x)) return 0;
    if (x >= 9223372036854775807.0) return LLONG_MAX;
    if (x <= -9223372036854775808.0) return LLONG_MIN;
    return static_cast<long long>(x);
}

// Pops a stream number the way every stream command takes it: truncated.
int pop_stream_number() { return to_int32(pop_num()); }

// True when f holds read-ahead bytes, so it is not at its end; false when
// that cannot be told without reading.
inline bool input_buffered(FILE *f) {
#if defined(__GLIBC__)
    return f->_IO_read_ptr < f->_IO_read_end;
#else
    (void)f;
    return false;
#endif
}

// Closes slot n; a write that failed on the way (a full disk) is reported,
// never passed over as success.
void close_stream(int n) {
    FILE *f = streams[n];
    bool writing = stream_modes[n] & 2;
    streams[n] = nullptr;
    stream_modes[n] = 0;
    if (std::abs(currstr) == n) myswitch(currstr);
    bool failed = writing && std::ferror(f);
    if (std::fclose(f) != 0) failed = writing;
    if (failed) {
        std::snprintf(string, STRING_SIZE, "could not write to stream %d: %s", n,
                      std::strerror(errno));
        error(ERROR, string);
    }
}

}  // namespace

// ------------------------------------------------------------- table set-up

void init_streams() {
    for (int n = 0; n < STREAM_SLOTS; n++) {
        streams[n] = nullptr;
        stream_modes[n] = 0;
    }
    streams[0] = stdin;
    stream_modes[0] = 3;
    currstr = TERMINAL_STREAM;
    oldstream = TERMINAL_STREAM;
    cinstr = stdin;
    coutstr = stdout;
    errorcode = 0;
    if (errorstring) errorstring[0] = '\0';
}

int flush_all_streams() {
    int ok = 1;
    for (int n = 1; n < STREAM_SLOTS; n++) {
        if (!(stream_modes[n] & 2) || !streams[n]) continue;
        if (std::fflush(streams[n]) != 0) {
            std::snprintf(string, STRING_SIZE, "could not write to stream %d: %s", n,
                          std::strerror(errno));
            error(ERROR, string);
            ok = 0;
        }
    }
    std::fflush(stdout);
    unflushed_writes = false;
    return ok;
}

void close_all_streams() {
    for (int n = 1; n < STREAM_SLOTS; n++)
        if (stream_modes[n] && streams[n]) close_stream(n);
    std::fflush(stdout);
    unflushed_writes = false;
    myswitch(TERMINAL_STREAM);
}

// ------------------------------------------------------- checks and queries

int badstream(int n, int code) {
    if (n == TERMINAL_STREAM || is_file_stream(n)) return 0;
    std::snprintf(string, STRING_SIZE, "invalid stream: %d (can handle only streams from 1 to %d)",
                  n, MAX_STREAM);
    if (code)
        set_failure(code, string);
    else
        error(ERROR, string);
    return 1;
}

int stream_mode(int n) {
    if (n == TERMINAL_STREAM) return 3;
    if (n < 0 || n >= STREAM_SLOTS) return 0;
    return stream_modes[n];
}

int checkstream() {
    if (currstr == TERMINAL_STREAM || currstr == -TERMINAL_STREAM) return 1;
    if (currstr > 0) {
        if (stream_mode(currstr) & 1) return 1;
        std::snprintf(string, STRING_SIZE, "stream %d not open for reading", currstr);
    } else {
        if (stream_mode(-currstr) & 2) return 1;
        std::snprintf(string, STRING_SIZE, "stream %d not open for writing or printing", -currstr);
    }
    error(ERROR, string);
    return 0;
}

void myswitch(int n) {
    currstr = n;
    int m = std::abs(n);
    if (badstream(m, 0)) return;
    if (m == TERMINAL_STREAM) {
        cinstr = stdin;
        coutstr = stdout;
        return;
    }
    cinstr = nullptr;
    coutstr = nullptr;
    if (n <= 0)
        coutstr = streams[m];
    else
        cinstr = streams[m];
}

double tell_stream(int n) {
    if (badstream(n, 0)) return 0;
    if (n == TERMINAL_STREAM) return terminal_input_offset();
    if (!(stream_modes[n] & 3) || !streams[n]) {
        std::snprintf(string, STRING_SIZE, "stream %d not opened", n);
        error(ERROR, string);
        return 0;
    }
    return static_cast<double>(ftello(streams[n]));
}

double peek_stream(int n) {
    if (n == 0) return read_byte(stdin);
    if (badstream(n, 0)) return 0;
    if (n == TERMINAL_STREAM) return terminal_getbyte();
    if (!(stream_modes[n] & 1)) {
        std::snprintf(string, STRING_SIZE, "stream %d not open for reading", n);
        error(ERROR, string);
        return 0;
    }
    return read_byte(streams[n]);
}

void poke_stream(int n, const char *bytes, size_t len) {
    if (badstream(n, 0)) return;
    if (n == TERMINAL_STREAM) {
        int saved = currstr;
        myswitch(-TERMINAL_STREAM);
        write_current(bytes, len);
        myswitch(saved);
        return;
    }
    if (!(stream_modes[n] & 2)) {
        std::snprintf(string, STRING_SIZE, "Stream %d not open for writing", n);
        error(ERROR, string);
        return;
    }
    std::fwrite(bytes, 1, len, streams[n]);
    std::fflush(streams[n]);  // like a PRINT statement: on its way at once
}

int stream_at_end(int n) {
    if (n == TERMINAL_STREAM) return terminal_at_end();
    if (!(stream_mode(n) & 1)) return 1;
    if (input_buffered(streams[n])) return 0;
    int c = read_byte(streams[n]);
    if (c == EOF) return 1;
    std::ungetc(c, streams[n]);
    return 0;
}

// ----------------------------------------------------------------- creators

void create_myopen(int bits) {
    command *c = add_command(cmd::OPEN, nullptr);
    c->open_parts() = bits;
}

void create_pps(int kind, int input) {
    command *c = add_command(kind, nullptr);
    c->operand = input;
}

// ----------------------------------------------------------------- handlers

void myopen(command *cmd) {
    const int bits = cmd->open_parts();
    qstring *mode = nullptr;
    if (bits & 2) mode = qs_ref(pop(stSTRING)->str);
    qstring *name = qs_ref(pop(stSTRING)->str);
    int n = 0;
    if (bits & 1) n = pop_stream_number();
    const char *modetext = mode ? mode->text : "r";

    if (!(bits & 1)) {
        n = lowest_free_stream();
        if (!n) {
            set_failure(5, "reached maximum number of open files");
            push_number(0);
            qs_unref(mode);
            qs_unref(name);
            return;
        }
    }

    double result = 0;
    int modebits = 0;
    if (badstream(n, 1) || n == TERMINAL_STREAM) {
        std::snprintf(string, STRING_SIZE, "invalid stream number %d", n);
        set_failure(9, string);
    } else if (stream_modes[n]) {
        set_failure(2, "stream already in use");
    } else if (!(modebits = filemode_bits(modetext))) {
        std::snprintf(string, STRING_SIZE, "'%s' is not a valid filemode", modetext);
        set_failure(3, string);
    } else {
        // What earlier PRINTs wrote must be visible to the file being opened.
        if (unflushed_writes) flush_all_streams();
        FILE *f = open_file(name->text, modetext);
        if (!f) {
            std::snprintf(string, STRING_SIZE, "could not open '%s': %s", name->text,
                          std::strerror(errno));
            set_failure(4, string);
        } else {
            streams[n] = f;
            stream_modes[n] = modebits;
            errorcode = 0;
            result = n;
            // A statement in progress on this number writes to the new file.
            if (std::abs(currstr) == n) myswitch(currstr);
        }
    }
    push_number(result);
    qs_unref(mode);
    qs_unref(name);
}

void checkopen(command *) {
    if (pop(stNUMBER)->value <= 0) error(ERROR, errorstring ? errorstring : "");
}

void myclose(command *) {
    int n = pop_stream_number();
    if (std::abs(n) == TERMINAL_STREAM) return;
    if (badstream(n, 0)) return;
    if (!stream_modes[n]) {
        std::snprintf(string, STRING_SIZE, "stream %d already closed", n);
        error(WARNING, string);
        return;
    }
    close_stream(n);
}

void myseek(command *cmd) {
    qstring *mode = nullptr;
    if (cmd->type == cmd::SEEK2) mode = qs_ref(pop(stSTRING)->str);
    double position = pop(stNUMBER)->value;
    int n = pop_stream_number();
    double result = 0;

    char lowered[16];
    const char *modetext = mode ? mode->text : "begin";
    size_t i = 0;
    for (; modetext[i] && i < sizeof lowered - 1; i++)
        lowered[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(modetext[i])));
    lowered[i] = '\0';
    int origin = -1;
    if (!modetext[i]) {
        if (!std::strcmp(lowered, "begin")) origin = SEEK_SET;
        else if (!std::strcmp(lowered, "end")) origin = SEEK_END;
        else if (!std::strcmp(lowered, "here")) origin = SEEK_CUR;
    }

    if (origin < 0) {
        std::snprintf(string, STRING_SIZE, "seek mode '%s' is none of begin,end,here", modetext);
        set_failure(12, string);
    } else if (std::abs(n) == TERMINAL_STREAM) {
        // The terminal cannot be positioned; say so instead of leaving a stale text.
        std::snprintf(string, STRING_SIZE, "could not position stream %d to byte %lld", n,
                      to_position(position));
        set_failure(10, string);
    } else if (badstream(n, 0)) {
        // reported
    } else if (!stream_modes[n]) {
        std::snprintf(string, STRING_SIZE, "stream %d not open", n);
        set_failure(11, string);
    } else {
        long long offset = to_position(position);
        if (offset != static_cast<off_t>(offset) || fseeko(streams[n], static_cast<off_t>(offset), origin) != 0) {
            std::snprintf(string, STRING_SIZE, "could not position stream %d to byte %lld", n, offset);
            set_failure(10, string);
        } else {
            result = 1;
        }
    }
    push_number(result);
    qs_unref(mode);
}

namespace {
// Whether the stream whose number is popped is at its end; -1 after
// reporting a bad stream.
int popped_stream_at_end() {
    int n = pop_stream_number();
    if (n != TERMINAL_STREAM && badstream(n, 0)) return -1;
    return stream_at_end(n) ? 1 : 0;
}
}  // namespace

void testeof(command *) {
    int at_end = popped_stream_at_end();
    if (at_end >= 0) push_num(at_end);
}

void testeof_decided(command *cmd) {
    int at_end = popped_stream_at_end();
    if (at_end < 0) return;
    command *next = cmd->next;
    if (next->type == cmd::NOT) {
        current = next;
        at_end = !at_end;
    }
    if (!decided(at_end)) push_num(at_end);
}

namespace {
// Switches to the stream whose number is popped, pushing the one in use;
// false after reporting a bad stream.
inline bool switch_stream(command *cmd) {
    int n = pop_stream_number();
    if (badstream(n, 0)) return false;
    if (cmd->operand == 0) n = -n;
    // The stream in use now is what the matching pop restores, so statements
    // nested in a print list (through a function call) hand back the outer one.
    int restore = currstr;
    push_num(restore);
    if (infolevel >= DEBUG) {
        std::snprintf(string, STRING_SIZE, "pushing %d on stack, switching to %d", restore, n);
        error(DEBUG, string);
    }
    oldstream = n;
    myswitch(n);
    return true;
}
}  // namespace

void push_switch(command *cmd) { switch_stream(cmd); }

void push_switch_followed(command *cmd) {
    if (!switch_stream(cmd)) return;
    if (cmd->operand == 0) {
        print_rest();
    } else if (cmd->next->type == cmd::READ) {
        current = cmd->next;
        if (!myread_ahead(current)) myread(current);
    }
}

void pop_switch(command *) {
    int n = pop_stream_number();
    if (infolevel >= DEBUG) {
        std::snprintf(string, STRING_SIZE, "popping %d from stack, switching to it", n);
        error(DEBUG, string);
    }
    end_of_statement_output();
    myswitch(n);
}

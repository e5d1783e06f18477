// The command list and the execution loop: creating commands, the table of
// command-kind display names, and run_it with its one dispatch switch over
// the kinds and the closing line of a run. A kind with a fast path asks it
// first (`x_ahead`, fast_paths.h) and runs its plain handler when that
// declines.
#include "common/globals.h"
#include "core.h"
#include "driver/bound.h"
#include "gui/interpreter/QorModule.h"
#include "handlers.h"
#include "runtime/fast_paths.h"
#include "runtime/shapes.h"
#include "runtime/stack.h"
#include "runtime/symbol.h"
#include "runtime/teardown.h"

#include <cmath>
#include <climits>
#include <cstdlib>
#include <cstring>

// Builds the program as a doubly linked list of commands and executes it. The command at cmdhead
// is a blank one: add_command fills it in and hangs a new blank behind it, so reaching cmdhead
// means the program has run out. run_it moves `current` from cmdroot through the list, calling the
// handler for each kind, until that happens or endreason becomes nonzero. init_command_list has to
// run before the first add_command, which writes through cmdhead without a test. forget_commands
// gives the whole list back and ends by setting up an empty one.
command *cmdroot = nullptr, *cmdhead = nullptr, *lastcmd = nullptr, *current = nullptr;
int commandcount = 0;
// Tail of the next_named chain: add_command links the next command with a name behind it. While it
// is null, the next named command is linked behind nothing and starts a chain.
command *lastref = nullptr;

const char *explanation[] = {
#define KIND(number, name, display) display,
#include "commands.def"
#undef KIND
};
// display_name uses the same 268 as its bound, so a kind added to commands.def means changing both
// numbers.
static_assert(sizeof explanation / sizeof explanation[0] == 268, "268 command kinds");

namespace {

// The kind numbers of commands.def run 0, 1, 2 ... without gaps, so the
// display table above is indexed by kind.
constexpr int kind_numbers[] = {
#define KIND(number, name, display) number,
#include "commands.def"
#undef KIND
};
// Evaluated at compile time: a gap or two swapped entries in commands.def stop the build instead
// of making messages show the wrong name.
constexpr bool numbered_in_order() {
    for (int i = 0; i < int(sizeof kind_numbers / sizeof kind_numbers[0]); i++)
        if (kind_numbers[i] != i) return false;
    return true;
}
static_assert(numbered_in_order(), "commands.def numbers its kinds 0, 1, 2, ...");

// Commands are never freed, so they come from blocks handed out in order.
// The blocks start small (a one-line program clears little memory) and
// double up to a size that keeps their number low for big programs. Each
// block starts with a link to the one before (for forget_commands).
command *block = nullptr;
// Commands of the current block not yet handed out; `block` points to the next of them.
int left = 0;
// Commands in the next block to be allocated, not counting the slot used as its link.
int size = 16;
// Link slot of the newest block. It is the very pointer calloc returned, and so the one to pass to
// free.
command *last_block = nullptr;

// Takes the next slot of the current block, allocating a new block when none is left. Blocks hold
// 16, 32, 64 and so on up to 1024 commands, then stay at 1024. A block is never moved or resized,
// so pointers to commands stay valid while the list grows.
command *new_command() {
    if (left == 0) {
        // One slot more than `size` for the link. The zeroing matters too: add_command leaves
        // operand, extra, value and symbol_cache alone and relies on their being zero.
        command *made = static_cast<command *>(std::calloc(size_t(size) + 1, sizeof(command)));
        block = made;
        if (block) {
            block->next = last_block;
            // Keeps the start of the block for freeing and moves `block` past the link slot to the
            // first command to hand out.
            last_block = block++;
        }
        if (!block) {
            std::snprintf(string, STRING_SIZE, "Can't malloc %zu bytes of memory", size_t(size) * sizeof(command));
            error(FATAL, string);
        }
        left = size;
        if (size < 1024) size *= 2;
    }
    left--;
    return block++;
}

const char *display_name(int kind) { return kind >= 0 && kind < 268 ? explanation[kind] : "???"; }

void not_implemented(command *c) {
    std::snprintf(string, STRING_SIZE, "Command %s (%d, right before '%s') not implemented",
                  display_name(c->type), c->type, display_name(c->type + 1));
    error(ERROR, string);
}

// EXIT: the exit code is the popped number truncated toward zero (kept
// within the range of a status word).
void exit_statement() {
    // 3.9 gives 3, -3.9 gives -3, and 1e10 gives INT_MAX. The range is tested before the
    // conversion because converting a double that does not fit an int is undefined.
    double value = pop(stNUMBER)->value;
    // NaN has to be caught first: it fails both comparisons below and would reach the conversion.
    if (std::isnan(value))
        exitcode = 1;
    else if (value >= double(INT_MAX))
        exitcode = INT_MAX;
    else if (value <= double(INT_MIN))
        exitcode = INT_MIN;
    else
        exitcode = int(value);
    // Any nonzero endreason stops the loop in run_it; END sets 3 where EXIT sets 2.
    endreason = 2;
}

void bind_statement() {
    stackslot *s = pop(stSTRING);
    // A slot without a string counts as the empty text.
    mybind(s->str ? s->str->text : "");
}

void closing_line() {
    program_state = 4;
    switch (errorlevel) {
    case FATAL: error(FATAL, "Program terminated due to FATAL error"); break;
    case ERROR: error(ERROR, "Program stopped due to an error"); break;
    case WARNING: error(WARNING, "Program ended with a warning"); break;
    case NOTE:
    case DEBUG: error(NOTE, "Program ended normally."); break;
    default: break;  // info and dump: nothing
    }
}

}  // namespace

// One blank command that is both root and head is the empty list; running it stops before the
// first command. lastref is not touched here, so forget_commands clears it itself.
void init_command_list() {
    cmdroot = cmdhead = new_command();
    lastcmd = nullptr;
    commandcount = 0;
}

// Fills the blank at cmdhead instead of linking in a new command: the command before already
// points to it. The name is copied, so the caller keeps its own text. Kind-specific fields such as
// payload, operand and value are for the caller to set on the returned command.
command *add_command(int kind, const char *name) {
    if (infolevel >= DEBUG) std_diag("creating", kind, name);
    command *c = cmdhead;
    c->type = kind;
    c->line = yylineno;
    c->source = currlib;
    c->serial = commandcount++;
    c->name = name && *name ? my_strdup(name) : nullptr;
    c->payload = nullptr;
    c->jump_cache = nullptr;
    c->fused = nullptr;
    c->emitted = 0;
    c->next_in_family = nullptr;
    c->switch_id = get_switch_id();
    // Only the first DATA command of a source file sets these, so reading starts there; later ones
    // leave both pointers alone.
    if (kind == cmd::DATA && currlib && !currlib->first_data) {
        currlib->read_position = c;
        currlib->first_data = c;
    }
    // This tests the pointer, not the text: a command given "" has a null name but still joins the
    // next_named chain.
    if (name) {
        if (lastref) lastref->next_named = c;
        lastref = c;
    }
    // Thanks to this blank, each command added has a valid `next`, which the step in run_it and
    // code that looks at following commands rely on.
    command *empty = new_command();
    empty->prev = c;
    c->next = empty;
    lastcmd = c;
    cmdhead = empty;
    return c;
}

// Each round runs one command and then steps to current->next, unless `advance` was cleared. A
// handler that jumps therefore sets `current` to the command before the one to run next: execute,
// for example, sets it to the subroutine found, and the loop goes on behind that. With print_docu
// set no command runs, but the closing line still comes.
void run_it(QorInterface *app) {
    current = cmdroot;
    if (print_docu) {
        list_docu();
    } else {
        // cmdhead is read afresh each round because COMPILE appends commands, and so moves it,
        // while the program runs.
        while (current != cmdhead && endreason == 0) {
            // Handlers may move `current`, so the command being run is kept in `c`.
            command *c = current;
            bool advance = true;
            if (infolevel >= DEBUG) std_diag("executing", c->type, c->name);
            switch (c->type) {
            case cmd::QGOTO:  // a resolved GOTO: the loop goes on after it
                // The cached destination is used without a test, so a QGOTO must have its
                // jump_cache set before it gets here.
                if (!fused(c)) current = c->jump_cache;
                break;
            case cmd::GOTO:
            case cmd::GOSUB:
            case cmd::QGOSUB:
            case cmd::CALL:
            case cmd::QCALL:
                if (!jump_ahead(c)) jump(c);
                break;
            case cmd::RETURN:
            case cmd::RET_FROM_FUN: myreturn(c); break;
            case cmd::END:
                endreason = 3;
                advance = false;
                break;
            case cmd::EXIT:
                exit_statement();
                advance = false;
                break;
            case cmd::BIND: bind_statement(); break;
            case cmd::DECIDE:
                if (!decide_ahead(c)) decide(c);
                break;
            case cmd::SKIPPER:  // moves current itself
                skipper(c);
                advance = false;
                break;
            case cmd::FINDNOP: findnop(c); break;
            case cmd::EXCEPTION: exception(c); break;
            case cmd::ANDSHORT:
            case cmd::ORSHORT: logical_shortcut(c); break;
            case cmd::SKIPONCE:
                if (!skiponce_ahead(c)) skiponce(c);
                break;
            case cmd::RESETSKIPONCE:
                if (!fused(c)) resetskiponce(c);
                break;
            case cmd::COMPILE: compile(c); break;
            case cmd::EXECUTE:
            case cmd::EXECUTE_S: execute(c); break;
            case cmd::DIM: dim(c); break;
            case cmd::FUNCTION: function(c, app); break;
            case cmd::DOARRAY: doarray(c); break;
            case cmd::ARRAYLINK: arraylink(c); break;
            case cmd::PUSHARRAYREF: pusharrayref(c); break;
            case cmd::CLEARREFS:
                if (!clearrefs_ahead(c)) clearrefs(c);
                break;
            case cmd::ARRAYDIMENSION:
            case cmd::ARRAYSIZE: query_array(c); break;
            case cmd::TOKEN:
            case cmd::TOKEN2:
            case cmd::SPLIT:
            case cmd::SPLIT2: token(c); break;
            case cmd::TOKENALT:
            case cmd::TOKENALT2:
            case cmd::SPLITALT:
            case cmd::SPLITALT2: tokenalt(c); break;
            case cmd::STARTFOR: startfor(c); break;
            case cmd::FORCHECK:
                if (!forcheck_ahead(c)) forcheck(c);
                break;
            case cmd::FORINCREMENT:
                if (!forincrement_ahead(c)) forincrement(c);
                break;
            case cmd::SWITCH_COMPARE: switch_compare(c); break;
            case cmd::NEXT_CASE: next_case(c); break;
            case cmd::BREAK:
            case cmd::MINOR_BREAK: mybreak(c); break;
            case cmd::CONTINUE: mycontinue(c); break;
            case cmd::PUSH_SWITCH_MARK: push_switch_mark(c); break;
            case cmd::CLEAN_SWITCH_MARK: clean_switch_mark(c); break;
            case cmd::DBLADD:
            case cmd::DBLMIN:
            case cmd::DBLMUL:
            case cmd::DBLDIV:
            case cmd::DBLPOW:
                if (!dblbin_ahead(c)) dblbin(c);
                break;
            case cmd::NEGATE: negate(c); break;
            case cmd::PUSHDBLSYM:
                if (!pushdblsym_ahead(c)) pushdblsym(c);
                break;
            case cmd::POP: popany(); break;
            case cmd::POPDBLSYM: popdblsym(c); break;
            case cmd::PUSHDBL:
                if (!pushdbl_ahead(c)) pushdbl(c);
                break;
            case cmd::REQUIRE: require(c); break;
            case cmd::PUSHFREE:
                if (!pushfree_ahead(c)) pushfree();
                break;
            case cmd::MAKELOCAL: makelocal(c); break;
            case cmd::MAKESTATIC: makestatic(c); break;
            case cmd::NUMPARAM: numparam(c); break;
            case cmd::PUSHSYMLIST:
                if (!pushsymlist_ahead(c)) pushsymlist(c);
                break;
            case cmd::POPSYMLIST: popsymlist(c); break;
            case cmd::RETVAL: retval(c); break;
            case cmd::FUNCTION_OR_ARRAY:
            case cmd::STRINGFUNCTION_OR_ARRAY:  // rewritten in place, executed next
                function_or_array(c);
                advance = false;
                break;
            case cmd::POKE: poke(c); break;
            case cmd::POKEFILE: pokefile(c); break;
            case cmd::SWAP: swap(); break;
            case cmd::DUPLICATE: duplicate(); break;
            case cmd::AND:
            case cmd::OR:
            case cmd::NOT:
                if (!boole_ahead(c)) boole(c);
                break;
            case cmd::LT:
            case cmd::GT:
            case cmd::LE:
            case cmd::GE:
            case cmd::EQ:
            case cmd::NE:
                if (!dblrelop_ahead(c)) dblrelop(c);
                break;
            case cmd::STREQ:
            case cmd::STRNE:
            case cmd::STRLT:
            case cmd::STRLE:
            case cmd::STRGT:
            case cmd::STRGE:
                if (!strrelop_ahead(c)) strrelop(c);
                break;
            case cmd::PUSHSTRSYM: pushstrsym(c); break;
            case cmd::POPSTRSYM: popstrsym(c); break;
            case cmd::PUSHSTR: pushstr(c); break;
            case cmd::CONCAT:
                if (!concat_ahead(c)) concat(c);
                break;
            case cmd::PUSHSTRPTR: pushstrptr(c); break;
            case cmd::CHANGESTRING: changestring(c); break;
            case cmd::GLOB: glob(c); break;
            case cmd::PRINT:
                if (!print_ahead(c)) print(c);
                break;
            case cmd::READ:
                if (!myread_ahead(c)) myread(c);
                break;
            case cmd::RESTORE:
            case cmd::QRESTORE: restore(c); break;
            case cmd::ONESTRING: onestring(c); break;
            case cmd::READDATA: readdata(c); break;
            case cmd::OPEN: myopen(c); break;
            case cmd::CHECKOPEN:
            case cmd::CHECKSEEK: checkopen(c); break;
            case cmd::CLOSE: myclose(c); break;
            case cmd::cPUSHSTREAM:
                if (!push_switch_ahead(c)) push_switch(c);
                break;
            case cmd::cPOPSTREAM: pop_switch(c); break;
            case cmd::SEEK:
            case cmd::SEEK2: myseek(c); break;
            case cmd::TESTEOF:
                if (!testeof_ahead(c)) testeof(c);
                break;
            case cmd::WAIT: mywait(c); break;
            case cmd::BELL: mybell(c); break;
            case cmd::MOVE: mymove(c); break;
            case cmd::CLEARSCR: clearscreen(c); break;
            case cmd::COLOUR: colour(c); break;
            case cmd::CHKPROMPT: chkprompt(c); break;
            case cmd::ERROR: do_error(c); break;
            case cmd::PUTCHAR: putchars(c); break;
            // The macro expands to case labels up to and including the last colon, so only the
            // break is written here. These kinds do nothing, but the loop still steps past them.
            IDLE_KINDS break;
            default:
                // The GUI kinds (OPENWIN on) go to the GUI side as one range.
                if (c->type >= cmd::OPENWIN && c->type < cmd::END_OF_TABLE) {
                    // The order in commands.def decides here: a kind placed between OPENWIN and
                    // END_OF_TABLE reaches gui_statement without a case of its own, while one
                    // placed before OPENWIN needs a case or ends up in not_implemented.
                    gui_statement(c, app);
                    break;
                }
                not_implemented(c);
                // `current` stays on the command, so the run ends here only through endreason.
                advance = false;
                break;
            }
            // A signal that came while this command ran is reported at it.
            if (pending_signal) report_pending_signal();
            // Steps from `current`, not from `c`, so that a jump made by the handler takes effect.
            if (advance) current = current->next;
        }
    }
    if (checking_shapes) list_fused_code();
    closing_line();
}

// ------------------------------------------------------------- forgetting

namespace {

// What a command's payload is when the command owns it: a counted string,
// a text, or nothing of its own (a label's is its name, a call's is learnt
// at run time and freed with the symbols).
enum payload_kind { NOT_OWNED, OWNED_STRING, OWNED_TEXT };

// Decides by kind, since payload is an untyped pointer. A payload that is the same pointer as the
// name is not owned separately, because forget_commands already records it through the name.
payload_kind payload_of(const command *c) {
    if (!c->payload || c->payload == c->name) return NOT_OWNED;
    switch (c->type) {
    case cmd::PUSHSTR: return OWNED_STRING;
    // Only an item of kind 's' carries a counted string; the payload of other DATA items is left
    // alone.
    case cmd::DATA: return c->item_kind() == 's' ? OWNED_STRING : NOT_OWNED;
    case cmd::RESTORE:
    case cmd::QRESTORE:
    case cmd::ONESTRING:
    case cmd::DOCU:
    // For EXECUTE and EXECUTE$ this is the name prefix that create_execute copied with my_strdup.
    case cmd::EXECUTE:
    case cmd::EXECUTE_S:
    case cmd::MAKESTATIC:
    case cmd::ARRAYLINK:
    case cmd::GOTO:
    case cmd::GOSUB:
    case cmd::CALL:
    case cmd::QGOTO:
    case cmd::QGOSUB:
    case cmd::QCALL:
    case cmd::LABEL:
    case cmd::USER_FUNCTION:
    case cmd::cSUBLINK: return OWNED_TEXT;
    // Covers kinds whose payload is something else, such as the call shape PUSHSYMLIST points to.
    default: return NOT_OWNED;
    }
}

}  // namespace

// Texts are only collected in `owned`, while counted strings lose the reference their command
// held. This has to be done for the whole list before a block is freed, because the list lives in
// the blocks. Any pointer to a command obtained earlier is invalid afterwards.
void forget_commands(owned_blocks &owned) {
    // Runs to the null `next`, so it includes the blank at cmdhead, which has no name or payload
    // to give up.
    for (command *c = cmdroot; c; c = c->next) {
        if (c->name) owned.insert(c->name);
        switch (payload_of(c)) {
        case OWNED_STRING: qs_unref(static_cast<qstring *>(c->payload)); break;
        case OWNED_TEXT: owned.insert(c->payload); break;
        case NOT_OWNED: break;
        }
        forget_fused(c, owned);
    }
    while (last_block) {
        // The link lies inside the block about to be freed, so it is read first.
        command *before = last_block->next;
        std::free(last_block);
        last_block = before;
    }
    block = nullptr;
    // With none left, the new_command call made by init_command_list below allocates a fresh block
    // instead of handing out slots of a freed one. The reset must therefore come before that call.
    left = 0;
    size = 16;
    cmdroot = cmdhead = lastcmd = current = nullptr;
    lastref = nullptr;
    init_command_list();
}

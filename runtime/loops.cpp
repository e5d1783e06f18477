// Loops and switch: the code FOR, WHILE, REPEAT, DO, SWITCH and ON compile
// to, the FOR arithmetic, the once-only skip of the FOR set-up, the ON
// selection, the switch marks on the value stack, and the way BREAK and
// CONTINUE find their destination through the nesting markers.
#include "common/globals.h"
#include "core.h"
#include "handlers.h"
#include "runtime/numeric.h"
#include "runtime/shapes.h"
#include "runtime/stack.h"
#include "runtime/symbol.h"
#include "runtime/teardown.h"

#include <climits>
#include <cmath>
#include <vector>

int in_loop = 0;
int max_switch_id = 0;

namespace {

std::vector<int> &open_switches() {
    static std::vector<int> ids;
    return ids;
}

int minor_of(const command *mark) { return mark->operand % 16 - 2; }
int major_of(const command *mark) { return mark->operand / 16 - 2; }

command *add(int kind) { return add_command(kind, nullptr); }

// Removes the entries of `count` switch statements from the top of the
// value stack: everything down to and including their marks.
void drop_switch_entries(int count) {
    while (count > 0 && stackhead->next != stackroot) {
        if (pop(stANY)->type == stSWITCH_MARK) count--;
    }
}

void make_quick_jump(command *cmd, command *target, const char *trace) {
    if (infolevel >= DEBUG) error(DEBUG, trace);
    cmd->type = cmd::QGOTO;
    cmd->jump_cache = past_markers(target);
    current = target;
}

}  // namespace

// ---------------------------------------------------- compile-time nesting

void create_break_mark(int minor, int major) {
    add(cmd::BREAK_MARK)->operand = (minor + 2) + 16 * (major + 2);
    in_loop += major;
}

void create_clean_switch_mark(int keep, int toreturn) {
    command *c = add(cmd::CLEAN_SWITCH_MARK);
    c->operand = keep;
    c->to_return() = toreturn;
}

void push_switch_id() { open_switches().push_back(++max_switch_id); }

void pop_switch_id() {
    if (!open_switches().empty()) open_switches().pop_back();
}

int get_switch_id() { return open_switches().empty() ? 0 : open_switches().back(); }

int get_switch_depth() { return int(open_switches().size()); }

void report_missing(int level, const char *message) {
    if (!missing_endif && !missing_next && !missing_wend && !missing_until && !missing_loop) return;
    error(level, message);
    if (missing_endif)
        std::snprintf(string, STRING_SIZE, "if statement starting at line %d has seen no 'endif' yet",
                      missing_endif_line);
    else if (missing_next)
        std::snprintf(string, STRING_SIZE, "for-loop starting at line %d has seen no 'next' yet", missing_next_line);
    else if (missing_wend)
        std::snprintf(string, STRING_SIZE, "while-loop starting at line %d has seen no 'wend' yet",
                      missing_wend_line);
    else if (missing_until)
        std::snprintf(string, STRING_SIZE, "repeat-loop starting at line %d has seen no 'until' yet",
                      missing_until_line);
    else
        std::snprintf(string, STRING_SIZE, "do-loop starting at line %d has seen no 'loop' yet", missing_loop_line);
    error(level, string);
}

// ------------------------------------------------------- code generators

void for_head() {
    add(cmd::RESETSKIPONCE);
    pushgoto();  // LABEL top
    add(cmd::CONTINUE_HERE);
    create_break_mark(0, 1);
}

bool for_step_layout(const command *load) {
    const command *increment = load->next;
    const command *store = increment->next;
    const command *reload = store->next;
    const command *check = reload->next;
    const command *decide = check->next;
    return load->type == cmd::PUSHDBLSYM && increment->type == cmd::FORINCREMENT &&
           store->type == cmd::POPDBLSYM && reload->type == cmd::PUSHDBLSYM && check->type == cmd::FORCHECK &&
           decide->type == cmd::DECIDE && decide->next != cmdhead;
}

void for_setup(const char *variable) {
    add(cmd::SKIPONCE);
    pushlabel();  // GOTO increment
    add(cmd::STARTFOR);
    add_command(cmd::POPDBLSYM, variable);
    poplabel();  // LABEL increment
    add_command(cmd::PUSHDBLSYM, variable)->emitted = shFOR_STEP;
    add(cmd::FORINCREMENT);
    add_command(cmd::POPDBLSYM, variable);
    add_command(cmd::PUSHDBLSYM, variable);
    add(cmd::FORCHECK);
    add(cmd::DECIDE);
    pushlabel();  // GOTO end
}

void for_tail() {
    swap();
    popgoto();   // GOTO top
    poplabel();  // LABEL end
    create_break_mark(0, -1);
    add(cmd::BREAK_HERE);
}

void while_head() {
    add(cmd::CONTINUE_HERE);
    create_break_mark(0, 1);
    pushgoto();  // LABEL top
}

void while_test() {
    add(cmd::DECIDE);
    pushlabel();  // GOTO end
}

void while_tail() {
    swap();
    popgoto();   // GOTO top
    poplabel();  // LABEL end
    create_break_mark(0, -1);
    add(cmd::BREAK_HERE);
}

void repeat_head() {
    add(cmd::CONTINUE_HERE);
    create_break_mark(0, 1);
    pushgoto();  // LABEL top
}

void repeat_tail() {
    add(cmd::DECIDE);
    popgoto();  // GOTO top
    create_break_mark(0, -1);
    add(cmd::BREAK_HERE);
}

void do_head() { repeat_head(); }

void do_tail() {
    popgoto();  // GOTO top
    create_break_mark(0, -1);
    add(cmd::BREAK_HERE);
}

void switch_head() {
    push_switch_id();
    add(cmd::PUSH_SWITCH_MARK);
    create_break_mark(0, 1);
    add(cmd::CONTINUE_CORRECTION);
}

void case_head() {
    create_break_mark(-1, 0);
    add(cmd::BREAK_HERE);
}

void case_test() {
    add(cmd::SWITCH_COMPARE);
    add(cmd::DECIDE);
    add(cmd::MINOR_BREAK);
    create_break_mark(1, 0);
}

void case_tail() { add(cmd::NEXT_CASE); }

void default_head() { case_head(); }

void switch_tail() {
    create_break_mark(-1, 0);
    add(cmd::BREAK_HERE);
    create_break_mark(0, -1);
    add(cmd::BREAK_HERE);
    create_clean_switch_mark(0, 0);
    pop_switch_id();
}

void create_break() {
    if (!in_loop) {
        error(ERROR, "break outside loop");
        return;
    }
    add(cmd::BREAK);
}

void create_continue() {
    if (!in_loop) {
        error(ERROR, "continue outside loop");
        return;
    }
    add(cmd::CONTINUE);
}

void on_head() { add(cmd::SKIPPER); }

void on_target(const char *label, int gosub) {
    if (gosub)
        create_gosub(label);
    else
        create_goto(label);
    add(cmd::FINDNOP);
}

void on_tail() { add(cmd::NOP); }

// ---------------------------------------------------------------- FOR

// The stack holds a, b, c (c on top) while the loop is set up and tested.
void startfor(command *) {
    stackslot *c = stackhead->next;
    stackslot *a = c->next->next;
    push_num(a->value - c->value);
}

void forincrement(command *) {
    stackslot *v = stackhead->next;
    v->value += v->next->value;
}

// Replaces the start with the test: v, step and to go, the start's slot
// holds whether v is inside the range.
void forcheck(command *) {
    double v = pop_num();
    double step = pop_num();
    double to = pop_num();
    stackslot *start = stackhead->next;
    bool inside = for_in_range(start->value, to, step, v);
    start->type = stNUMBER;
    start->value = inside ? 1 : 0;
}

namespace {
// The DECIDE of the step of a FOR loop that starts at `load`, the first
// command after its increment label, as for_setup marks and emits it; NULL
// when `load` is not that.
command *loop_step_shape(command *load) {
    if (load->emitted != shFOR_STEP || !for_step_layout(load)) return nullptr;
    return load->next->next->next->next->next;
}

}  // namespace

bool prepare_loop_step(command *skip) {
    if (skip->jump_cache) return true;
    command *jump = skip->next;
    if (jump->type != cmd::QGOTO || !jump->jump_cache) return false;
    command *load = jump->jump_cache->next;
    command *decide = loop_step_shape(load);
    if (!decide) return false;
    skip->jump_cache = load;
    skip->symbol_cache = decide;
    return true;
}

// Skips the next command (the GOTO to the step) once after RESETSKIPONCE.
void skiponce(command *cmd) {
    int skip = cmd->operand;
    cmd->operand = 0;
    if (skip) current = current->next;
}

command *loop_skip_of(command *reset) {
    command *target = reset->jump_cache;
    if (!target) {
        for (target = reset->next; target && target != cmdhead && target->type != cmd::SKIPONCE;)
            target = target->next;
        if (!target || target == cmdhead) return nullptr;
        reset->jump_cache = target;
    }
    return target;
}

void resetskiponce(command *cmd) {
    if (command *target = loop_skip_of(cmd)) target->operand = 1;
}

// ---------------------------------------------------------------- ON

void skipper(command *) {
    double n = pop(stNUMBER)->value;
    int k = std::isnan(n) ? 0 : n >= double(INT_MAX) ? INT_MAX : n <= 0 ? 0 : int(n);
    command *target = current->next;  // the first GOTO or GOSUB
    for (int i = 1; i < k; i++) {
        command *findnop = target->next;
        if (!findnop || !findnop->next || findnop->next->type == cmd::NOP) break;
        target = findnop->next;
    }
    current = target;
}

void findnop(command *cmd) {
    command *nop = cmd->jump_cache;
    if (!nop) {
        for (nop = cmd->next; nop && nop != cmdhead && nop->type != cmd::NOP;) nop = nop->next;
        if (!nop || nop == cmdhead) return;
        cmd->jump_cache = nop;
    }
    current = nop;
}

// ---------------------------------------------------------------- SWITCH

void push_switch_mark(command *) { push()->type = stSWITCH_MARK; }

void next_case(command *) {
    stackslot *top = stackhead->next;
    top->type = (top->type == stSTRING || top->type == stSWITCH_STRING) ? stSWITCH_STRING : stSWITCH_NUMBER;
}

void clean_switch_mark(command *cmd) {
    int keep = cmd->operand;
    bool toreturn = cmd->to_return();
    stackslot kept{};
    if (keep) {
        // Take the returned value over, so that popping below it keeps it.
        stackslot *top = pop(stANY);
        kept = *top;
        top->type = stFREE;
        top->payload = nullptr;
        top->str = nullptr;
    }
    // A RETURN leaves down to the return entry of its call: of the SUB while
    // one is active, else of the GOSUB that entered the routine.
    int until = call_depth > 0 ? stRETADDCALL : stRETADD;
    while (stackhead->next != stackroot) {
        int type = stackhead->next->type;
        if (toreturn && (type == until || type == stRETADDCALL)) break;
        pop(stANY);
        if (!toreturn && type == stSWITCH_MARK) break;
    }
    if (keep) {
        stackslot *s = push();
        s->type = kept.type;
        s->payload = kept.payload;
        s->str = kept.str;
        s->caller = kept.caller;
        s->value = kept.value;
    }
}

// ------------------------------------------------------- BREAK, CONTINUE

namespace {
// The BREAK_HERE a BREAK or MINOR_BREAK leads to, or NULL.
command *break_target(command *cmd) {
    int major = cmd->type == cmd::BREAK ? 1 : 0;
    int total = 0;
    for (command *c = cmd; c && c != cmdhead; c = c->next) {
        if (c->type == cmd::BREAK_MARK) {
            int mi = minor_of(c), ma = major_of(c);
            if (major == 0) total += mi;
            major += ma;
            if (infolevel >= DEBUG) {
                std::snprintf(string, STRING_SIZE, "searching break-mark: diff(%d,%d), total(%d,%d)", mi, ma, total,
                              major);
                error(DEBUG, string);
            }
        } else if (c->type == cmd::BREAK_HERE && major == 0 && total == 0) {
            return c;
        }
    }
    return nullptr;
}
}  // namespace

void mybreak(command *cmd) {
    command *target = break_target(cmd);
    if (!target) {
        error(FATAL, "break has left program");
        return;
    }
    make_quick_jump(cmd, target, "converting cBREAK to cQGOTO");
}

bool resolve_break(command *cmd) {
    if ((cmd->type != cmd::BREAK && cmd->type != cmd::MINOR_BREAK) || !speedups_on()) return false;
    command *target = break_target(cmd);
    if (!target) return false;
    cmd->type = cmd::QGOTO;
    cmd->jump_cache = past_markers(target);
    return true;
}

// CONTINUE walks back to the CONTINUE_HERE of its loop. A SWITCH counts as a
// loop for BREAK only: the CONTINUE_CORRECTION at its start cancels it, but
// only for a SWITCH that is still open at the CONTINUE (one passed whole
// must not be cancelled, or a SWITCH earlier in the loop body would lead
// the search astray). The open SWITCH statements left have their entries
// taken off the stack on every jump.
void mycontinue(command *cmd) {
    if (cmd->jump_cache) {
        drop_switch_entries(cmd->switches_left());
        current = cmd->jump_cache;
        return;
    }
    int major = -1, switches = 0;
    for (command *c = cmd->prev; c; c = c->prev) {
        if (c->type == cmd::BREAK_MARK) major += major_of(c);
        if (c->type == cmd::CONTINUE_CORRECTION && major == -1) {
            major--;
            switches++;
        }
        if (c->type == cmd::CONTINUE_HERE && major == 0) {
            if (switches == 0) {
                make_quick_jump(cmd, c, "converting cCONTINUE to cQGOTO");
                return;
            }
            cmd->jump_cache = c;
            cmd->switches_left() = switches;
            drop_switch_entries(switches);
            current = c;
            return;
        }
    }
    error(FATAL, "continue has left program");
}

void forget_switches() {
    open_switches().clear();
    in_loop = 0;
    max_switch_id = 0;
}

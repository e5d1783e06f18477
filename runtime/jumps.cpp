// Labels, jumps and subroutines: the chain of jump-target markers with its
// index by name, GOTO/GOSUB/CALL and their quick forms, RETURN, DECIDE, and
// the argument checks and results of SUB calls.
#include "core.h"
#include "frontend/libraries.h"
#include "handlers.h"
#include "runtime/calls.h"
#include "runtime/fast_paths.h"
#include "runtime/stack.h"
#include "runtime/symbol.h"
#include "runtime/teardown.h"
#include "runtime/tiers.h"

#include <cstring>
#include <string_view>
#include <utility>
#include <unordered_map>
#include <vector>

// Keeps jump targets findable by name and carries out jumps, returns and the value passing around
// SUB calls. Creators append a command and rescan the list; the scan puts markers on the chain
// from labelroot to labelhead and, when they have a payload, into the name index. The first GOTO,
// GOSUB or CALL to run searches that index, stores the target in jump_cache and turns itself into
// the quick form. Return entries share the value stack with arguments and results, so a CALL sinks
// its entry below the arguments, and retval lifts it again for myreturn.
command *labelroot = nullptr;
command *labelhead = nullptr;
command *firstref = nullptr;

namespace {

// Markers by name, in chain order. Markers are found by a scan of the
// command list, so that labels appended by any creator (the generated ones
// of nested statements too) are reached; each command is looked at once.
std::unordered_map<std::string_view, std::vector<command *>> &marker_index() {
    // The keys are views into the markers' payload text, not copies, so that text must stay alive
    // and unchanged until forget_labels clears the index.
    static std::unordered_map<std::string_view, std::vector<command *>> index;
    return index;
}
command *scanned = nullptr;  // the last command the scan has looked at

bool is_marker(int type) {
    return type == cmd::LABEL || type == cmd::USER_FUNCTION || type == cmd::cSUBLINK ||
           type == cmd::END_FUNCTION;
}

// Must run once per marker: the link is reset and the marker becomes the new tail, so chaining one
// a second time would break the chain.
void chain_marker(command *c) {
    c->next_in_family = nullptr;
    if (labelhead)
        labelhead->next_in_family = c;
    else
        labelroot = c;
    labelhead = c;
    if (c->payload) marker_index()[std::string_view(static_cast<const char *>(c->payload))].push_back(c);
}

void scan_markers() {
    // Resumes behind the last command seen, or at cmdroot after a reset. cmdhead itself is not
    // looked at.
    command *c = scanned ? scanned->next : cmdroot;
    for (; c && c != cmdhead; c = c->next) {
        if (is_marker(c->type)) chain_marker(c);
        scanned = c;
    }
}

// Kinds the execution loop passes over without doing anything.
bool is_passive_marker(int type) {
    // USER_FUNCTION, cSUBLINK and END_FUNCTION are not listed, so past_markers stops in front of
    // them.
    switch (type) {
    case cmd::LABEL:
    case cmd::NOP:
    case cmd::BREAK_HERE:
    case cmd::CONTINUE_HERE:
    case cmd::CONTINUE_CORRECTION:
    case cmd::BREAK_MARK:
    case cmd::DOCU:
    case cmd::DATA: return true;
    default: return false;
    }
}

// END_FUNCTION is chained too but matches no flag here, so a search never returns it.
bool kind_wanted(int type, int flags) {
    return (type == cmd::USER_FUNCTION && (flags & slFUNCTION)) || (type == cmd::cSUBLINK && (flags & slSUBLINK)) ||
           (type == cmd::LABEL && (flags & slLABEL));
}

// A cSUBLINK stands for the command right behind it, so nothing may be put between the link and
// the subroutine it leads to.
command *found_marker(command *c) { return c->type == cmd::cSUBLINK ? c->next : c; }

// "loop@calc" gives "loop"; a name without "@" is taken whole.
std::string_view up_to_at(const char *name) {
    const char *at = std::strchr(name, '@');
    return at ? std::string_view(name, size_t(at - name)) : std::string_view(name);
}

// "main" and the name from its first "." on: the exported alias of a SUB.
void alias_of(const char *name, char *out, size_t size) {
    // The cut is at the first dot: "lib.draw" becomes "main.draw" and "a.b.c" becomes "main.b.c".
    // Without a dot the whole name is appended, so "draw" gives "maindraw".
    const char *dot = std::strchr(name, '.');
    std::snprintf(out, size, "main%s", dot ? dot : name);
}

// The exact name wins. Only a dotted name gets a second try under its alias, and that one accepts
// nothing but a cSUBLINK, whatever the flags say.
command *search_with_fallback(const char *name, int flags) {
    command *target = search_label(name, flags);
    if (target || !std::strchr(name, '.')) return target;
    char alias[1000];
    alias_of(name, alias, sizeof alias);
    return search_label(alias, slSUBLINK);
}

const char *kind_name(int kind) {
    switch (kind) {
    case stSTRING: return "string";
    case stNUMBER: return "number";
    case stSTRINGARRAYREF: return "string array";
    case stNUMARRAYREF: return "numeric array";
    case stFREE: return "nothing";
    default: return "something strange";
    }
}

const char *result_name(int kind) { return kind == 2 ? "a string" : "a number"; }

}  // namespace

// ------------------------------------------------------------- the markers

command *search_label(const char *name, int flags) {
    if (!name) return nullptr;
    scan_markers();
    // The index is keyed by full names, so a comparison that ignores the part from "@" on has to
    // walk the whole chain.
    if (flags & slNOLOCAL) {
        std::string_view wanted = up_to_at(name);
        for (command *c = labelroot; c; c = c->next_in_family)
            if (c->payload && kind_wanted(c->type, flags) && up_to_at(static_cast<char *>(c->payload)) == wanted)
                return found_marker(c);
        return nullptr;
    }
    auto &index = marker_index();
    auto entry = index.find(std::string_view(name));
    if (entry == index.end()) return nullptr;
    // One name may belong to markers of several kinds; the earliest one of a wanted kind is taken.
    for (command *c : entry->second)
        if (kind_wanted(c->type, flags)) return found_marker(c);
    return nullptr;
}

command *find_subroutine(const char *name) { return search_with_fallback(name, slFUNCTION | slSUBLINK); }

void link_label(command *) { scan_markers(); }

void create_label(const char *name, int kind) {
    if (search_label(name, slFUNCTION | slSUBLINK | slLABEL)) {
        std::snprintf(string, STRING_SIZE, "duplicate %s '%s'", kind == cmd::LABEL ? "label" : "subroutine",
                      strip(name));
        error(ERROR, string);
        return;
    }
    command *c = add_command(kind, name);
    // The payload has to be set before link_label: the scan looks at each command once, and a
    // marker seen without its name would stay out of the index.
    c->payload = c->name;
    link_label(c);
}

void create_sublink(const char *name) {
    if (!inlib) return;
    char alias[1000];
    alias_of(name, alias, sizeof alias);
    if (search_label(alias, slFUNCTION | slSUBLINK | slLABEL)) {
        std::snprintf(string, STRING_SIZE, "duplicate subroutine '%s'", strip(alias));
        error(ERROR, string);
        return;
    }
    command *c = add_command(cmd::cSUBLINK, alias);
    c->payload = c->name;
    link_label(c);
}

void create_endfunction() { link_label(add_command(cmd::END_FUNCTION, nullptr)); }

// --------------------------------------------------------------- jumping

namespace {
void create_jump(int kind, const char *name) {
    command *c = add_command(kind, name);
    // The payload is never left null, because jump_in_steps hands it to strchr unchecked.
    c->payload = c->name ? c->name : my_strdup("");
}

void check_switch_boundaries(command *from, command *to) {
    // An id of 0 means outside any switch. From 0 to 3 is a jump in, from 3 to 0 a jump out, from
    // 2 to 3 a jump between two switches.
    if (to->switch_id && !from->switch_id)
        error(ERROR, "cannot jump into switch-statement");
    else if (!to->switch_id && from->switch_id)
        error(ERROR, "cannot jump out of switch-statement");
    else if (to->switch_id != from->switch_id)
        error(ERROR, "cannot jump between switch statements");
}
}  // namespace

// Markers do nothing when executed: the last of the markers that follow a
// jump target is as good a destination, and later jumps go there directly.
// Not while commands are traced, where every command is shown.
command *past_markers(command *target) {
    // The target itself is not tested, only what follows it: for LABEL, NOP, LABEL, GOTO the
    // second LABEL is returned.
    if (!speedups_on()) return target;
    while (target->next != cmdhead && is_passive_marker(target->next->type)) target = target->next;
    return target;
}

void create_goto(const char *name) { create_jump(cmd::GOTO, name); }
void create_gosub(const char *name) { create_jump(cmd::GOSUB, name); }
void create_call(const char *name) { create_jump(cmd::CALL, name); }

// ret must be the top entry. For two arguments 1 and 2 the stack reads, from the top, ret, 2, 1,
// marker before and 1, 2, marker, ret afterwards. The subroutine thus meets its first argument
// first, and the return entry stays out of the way until the arguments and the marker are gone.
void reshufflestack(stackslot *ret) {
    // From the top: ret, the arguments (last first), the free marker.
    stackslot *marker = ret->next;
    int args = 0;
    while (marker != stackroot && marker->type != stFREE) {
        marker = marker->next;
        args++;
    }
    if (marker == stackroot) return;  // no argument list: leave the entry on top

    // Move ret's slot right below the marker: the arguments and the marker
    // come one place up.
    stackslot *head = stackhead;  // ret->prev
    stackslot *top = ret->next;
    head->next = top;
    top->prev = head;
    stackslot *below = marker->next;
    marker->next = ret;
    ret->prev = marker;
    ret->next = below;
    below->prev = ret;

    // Reverse the arguments, now the top `args` entries.
    stackslot *low = top;
    // low ends on the deepest argument, args - 1 steps down. With no arguments, top is the marker
    // itself and neither loop runs.
    for (int k = 1; k < args; k++) low = low->next;
    stackslot *high = top;
    for (int i = 0; i < args / 2; i++) {
        // Contents are exchanged and the links stay, so each payload and str pointer still sits in
        // exactly one slot. With three arguments one swap is enough, as the middle one keeps its
        // place.
        std::swap(high->type, low->type);
        std::swap(high->payload, low->payload);
        std::swap(high->str, low->str);
        std::swap(high->caller, low->caller);
        std::swap(high->value, low->value);
        high = high->next;
        low = low->prev;
    }
}

namespace {
[[gnu::noinline]] void jump_in_steps(command *cmd) {
    int type = cmd->type;
    if (type == cmd::CALL || type == cmd::QCALL) {
        // The return address must be taken before current is moved to the target.
        push_return_address(stRETADDCALL, current);
        reshufflestack(stackhead->next);
    } else if (type == cmd::GOSUB || type == cmd::QGOSUB) {
        push_return_address(stRETADD, current);
    }
    if (type == cmd::QGOTO || type == cmd::QGOSUB || type == cmd::QCALL) {
        current = cmd->jump_cache;
        return;
    }

    const char *name = static_cast<const char *>(cmd->payload);
    command *target = type == cmd::CALL ? search_with_fallback(name, slFUNCTION | slSUBLINK | slLABEL)
                                        : search_label(name, slFUNCTION | slSUBLINK | slLABEL);
    if (!target) {
        std::snprintf(string, STRING_SIZE, "can't find %s '%s'%s", type == cmd::CALL ? "subroutine" : "label",
                      strip(name), std::strchr(name, '@') ? " (not in this sub)" : "");
        error(ERROR, string);
        return;
    }
    current = target;
    // The check runs only on the first execution; from then on the command is a QGOTO and returns
    // above.
    if (type == cmd::GOTO) check_switch_boundaries(cmd, target);
    // The cache is filled before the type changes, since the quick forms use jump_cache without
    // testing it. This first jump goes to the marker itself, later ones to the last passive marker
    // behind it.
    cmd->jump_cache = past_markers(target);
    if (type == cmd::GOTO)
        cmd->type = cmd::QGOTO;
    else if (type == cmd::GOSUB)
        cmd->type = cmd::QGOSUB;
    else
        cmd->type = cmd::QCALL;
}
}  // namespace

void jump(command *cmd) {
    // QGOSUB needs only a push and an assignment, so it is served here without entering
    // jump_in_steps.
    if (cmd->type == cmd::QGOSUB) {
        push_return_address(stRETADD, current);
        current = cmd->jump_cache;
        return;
    }
    jump_in_steps(cmd);
}

void myreturn(command *cmd) {
    bool from_sub = cmd->type == cmd::RET_FROM_FUN;
    if (stackhead != stackroot) {  // the usual case, as pop would do it
        stackslot *top = stackhead->next;
        // The two kinds of return entry are not interchangeable: RET_FROM_FUN accepts only that of
        // a CALL, any other return only that of a GOSUB.
        if (top->type == (from_sub ? stRETADDCALL : stRETADD)) {
            stackhead = top;
            current = top->caller;
            return;
        }
    }
    stackslot *s = pop(stANY);
    if (s->type == (from_sub ? stRETADDCALL : stRETADD)) {
        current = s->caller;
        return;
    }
    error(ERROR, from_sub ? "RETURN from a subroutine without CALL" : "RETURN without GOSUB");
}

// A true condition skips the next command (mostly the GOTO past the block).
void decide(command *) {
    // Anything but 0 counts as true, NaN included.
    if (pop_num() != 0) current = current->next;
}

// ---------------------------------------------------- arguments and results

command *create_require(int kind) {
    command *c = add_command(cmd::REQUIRE, nullptr);
    c->operand = kind;
    return c;
}

// Only looks at the top entry and leaves a matching argument there. With stFREE as the wanted kind
// it checks that no argument is left over: a surplus number gives "nothing expected, number
// supplied".
void require(command *cmd) {
    stackslot *top = stackhead->next;
    int wanted = cmd->operand;
    if (top->type == wanted) return;
    // The marker on top means the caller passed fewer arguments. A default goes above it, and the
    // marker stays for the checks that follow.
    if (top->type == stFREE) {
        switch (wanted) {
        case stSTRING: push_string(qs_empty()); return;
        case stNUMBER: push_number(0); return;
        case stSTRINGARRAYREF:
        case stNUMARRAYREF: {
            stackslot *ref = push();
            ref->type = wanted;
            // An omitted array has no payload, so users of the reference must expect null.
            ref->payload = nullptr;
            return;
        }
        default: break;
        }
    }
    std::snprintf(string, STRING_SIZE, "invalid subroutine call: %s expected, %s supplied", kind_name(wanted),
                  kind_name(top->type));
    error(ERROR, string);
}

command *create_retval(int given, int expected) {
    command *c = add_command(cmd::RETVAL, nullptr);
    c->operand = given;
    c->expected_result() = expected;
    return c;
}

void retval(command *cmd) {
    int given = cmd->operand, expected = cmd->expected_result();
    if (given != expected) {
        // Here 0 means that no value was given, 1 a number and 2 a string. Only 0 is filled in
        // with a default; a number in place of a string, or the reverse, is an error.
        if (given != 0) {
            std::snprintf(string, STRING_SIZE, "subroutine returns %s but should return %s", result_name(given),
                          result_name(expected));
            error(ERROR, string);
            return;
        }
        if (expected == 1)
            push_number(0);
        else
            push_string(qs_empty());
    }
    if (infolevel >= DEBUG) {
        stackslot *top = stackhead->next;
        if (top->type == stNUMBER)
            std::snprintf(string, STRING_SIZE, "subroutine returns number %g", top->value);
        else if (top->type == stSTRING)
            std::snprintf(string, STRING_SIZE, "subroutine returns string '%s'", top->str ? top->str->text : "");
        else
            std::snprintf(string, STRING_SIZE, "subroutine returns something strange (%d)", top->type);
        error(DEBUG, string);
    }
    // The result lies above the return entry, but myreturn expects that entry on top. After the
    // swap the result is left for the caller once the entry is taken off.
    swap();
}

void forget_labels() {
    labelroot = labelhead = nullptr;
    firstref = nullptr;
    marker_index().clear();
    // Without this reset the next scan would go on from a command of the old list instead of
    // starting at cmdroot.
    scanned = nullptr;
}

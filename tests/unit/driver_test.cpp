// Unit tests of the driver's pieces that are easiest to reach directly: the
// option matching rule, the display form of names, the application
// signature, the installation root of the places table, the value stack
// with its trace line, the command list, and the location rules of
// reporting.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core.h"
#include "runtime/tiers.h"
#include "driver/driver.h"
#include "driver/places.h"
#include "fixture.h"
#include "runtime/stack.h"

namespace {


// Restores the reporting state a test may have changed.
struct Runtime : ::testing::Test {
    // Runs before each test and, through TearDown, after it. Emptying the stack comes before the
    // counters are cleared, and current is null again, so no later report can look at a command
    // that lived inside a finished test.
    void SetUp() override {
        reset_unit_runtime();
        while (stackhead->next != stackroot) pop(stANY);
        program_state = 0;
        change_infolevel(WARNING);
        errorlevel = DEBUG;
        endreason = exitcode = 0;
        error_count = warning_count = note_count = debug_count = 0;
        current = nullptr;
        lastline = -1;
    }
    void TearDown() override { SetUp(); }
};

// Only a last path component that is exactly "bin" counts, with or without a slash after it:
// "/opt/binaries" falls back to the prefix. For "/bin" the root is "/", not an empty text. An
// empty or null directory gives the prefix too.
TEST(Places, TheInstallationIsAboveABinFolderElseTheConfiguredPrefix) {
    const std::string prefix = QOR_INSTALL_PREFIX;
    struct Row {
        const char *interpreter_directory;
        std::string expected;
    } rows[] = {
        {"/usr/bin", "/usr"},
        {"/opt/qor/bin/", "/opt/qor"},
        {"/stage/usr/local/bin", "/stage/usr/local"},
        {"/bin", "/"},
        {"/home/me/qor/build", prefix},
        {"/opt/binaries", prefix},
        {"", prefix},
        {nullptr, prefix},
    };
    for (const Row &row : rows)
        EXPECT_EQ(installation_root(row.interpreter_directory), row.expected)
            << (row.interpreter_directory ? row.interpreter_directory : "(none)");
}

// The minimum counts the dash: with 3, "-b" is too short and "-bi" is enough. One extra leading
// dash is dropped before counting, so "--lic" counts as the four characters of "-lic" and passes a
// minimum of 4, while "--li" counts three and fails. A third dash is not accepted.
TEST(Equal, WordIsAPrefixOfTheOptionOfAtLeastTheMinimumLength) {
    struct Row {
        const char *name, *word;
        int min;
        bool expected;
    } rows[] = {
        {"-execute", "-ex", 2, true},      {"-execute", "-e", 2, true},
        {"-execute", "-", 2, false},       {"-bind", "-b", 3, false},
        {"-bind", "-bi", 3, true},         {"-bind", "-binder", 3, false},
        {"-licence", "--lic", 4, true},    {"-licence", "--li", 4, false},
        {"-infolevel", "-infolevel", 2, true}, {"-check", "-chex", 2, false},
        {"-check", "--", 2, false},        {"-check", "---c", 2, false},
    };
    for (const Row &row : rows) EXPECT_EQ(equal(row.name, row.word, row.min), row.expected) << row.word;
}

TEST_F(Runtime, StripShowsTheShortFormUnlessDebugging) {
    struct Row {
        const char *name, *shown;
    } rows[] = {
        {"main.x", "x"}, {"tools.a$", "a$"}, {"main.lbl@main.f", "lbl"}, {"plain", "plain"},
        {"a.b.c", "b.c"}, {"x@y", "x"},
    };
    for (const Row &row : rows) EXPECT_STREQ(strip(row.name), row.shown) << row.name;
    change_infolevel(DEBUG);
    EXPECT_STREQ(strip("main.lbl@main.f"), "main.lbl@main.f");
}

// ----------------------------------------------------------- signature

struct Signature : ::testing::Test {
    std::string dir;
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/qor-sig-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override { std::system(("rm -rf " + dir).c_str()); }
    std::string file(const char *name, const std::string &text) {
        std::string path = dir + "/" + name;
        FILE *f = std::fopen(path.c_str(), "w");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        return path;
    }
    // Builds an argument vector like that of main: "qor" first, then the words, then a null
    // pointer that is not counted. The words are copied into strings that outlive the call, and
    // the loop goes by reference so that argv points into those copies and not into a loop
    // variable.
    std::string of(std::initializer_list<std::string> words) {
        std::vector<std::string> copies(words);
        std::vector<char *> argv{const_cast<char *>("qor")};
        for (auto &w : copies) argv.push_back(w.data());
        argv.push_back(nullptr);
        return readSignature(int(argv.size() - 1), argv.data());
    }
};

TEST_F(Signature, TakenFromTheFirstWordThatIsNoOption) {
    // The files spell the keyword in three ways of mixing case, since its case must not matter.
    std::string declared = file("a.qor", "rem MimeType \"application/x-vnd.mine\"\nprint 1\n");
    std::string plain = file("b.qor", "print 1\n");
    std::string one_quote = file("c.qor", "rem MIMETYPE \"unclosed\n");
    std::string empty_sig = file("d.qor", "rem mimetype \"\"\n");
    // 1100 blanks push the declaration beyond the part of the file that is searched, so the
    // standard signature is expected although the declaration is well formed.
    std::string late = file("e.qor", std::string(1100, ' ') + "MIMETYPE \"too/late\"\n");
    const std::string standard = "application/x-vnd.qor-app";
    EXPECT_EQ(of({declared}), "application/x-vnd.mine");
    // The value of an option is not skipped: "debug" does not start with a dash, so it is taken as
    // the file name, and the declared file after it is not looked at. This row relies on there
    // being no such file in the working directory.
    EXPECT_EQ(of({"-infolevel", "debug", declared}), standard);  // "debug" is the word tried
    EXPECT_EQ(of({"-i", declared, plain}), "application/x-vnd.mine");
    EXPECT_EQ(of({plain}), standard);
    EXPECT_EQ(of({one_quote}), standard);
    // A closed but empty pair of quotes is a valid signature and stays empty, while a missing
    // closing quote falls back to the standard one.
    EXPECT_EQ(of({empty_sig}), "");
    EXPECT_EQ(of({late}), standard);
    EXPECT_EQ(of({dir + "/missing.qor"}), standard);
    EXPECT_EQ(of({}), standard);
}

// ---------------------------------------------------------- value stack

TEST_F(Runtime, StackIsLastInFirstOutAndRecyclesSlots) {
    push_number(1);
    pushname("two");
    push_number(3);
    // stackhead is the free slot above the stack and its next is the top entry. When next equals
    // stackroot the stack is empty, which is how these tests check that nothing is left over.
    stackslot *top = stackhead->next;
    EXPECT_EQ(pop(stNUMBER)->value, 3);
    stackslot *text = pop(stSTRING);
    EXPECT_STREQ(text->str->text, "two");  // still readable after the pop
    EXPECT_EQ(pop(stSTRING_OR_NUMBER)->value, 1);
    EXPECT_EQ(stackhead->next, stackroot);

    // Pushing again reuses the same slots, no new ones.
    push_number(1);
    push_number(2);
    push_number(3);
    // After three pops and three pushes the top entry has the same address as before, which shows
    // that popped slots stay linked and are filled again. A pointer that pop returned is therefore
    // good only until a later push reuses the slot.
    EXPECT_EQ(stackhead->next, top);
    EXPECT_EQ(error_count, 0);
}

// A pop of the wrong kind must still hand its caller a slot of the kind asked for, holding "" or
// 0, so that the caller can go on without a check. The failure shows in the report, the error
// count, endreason and exitcode.
TEST_F(Runtime, PopOfTheWrongKindGivesAReplacementAndAnError) {
    push_number(5);
    testing::internal::CaptureStderr();
    stackslot *s = pop(stSTRING);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s->type, stSTRING);
    EXPECT_STREQ(s->str->text, "");
    EXPECT_EQ(err, "---Error: expected a string but found a number\n");
    EXPECT_EQ(error_count, 1);
    EXPECT_EQ(endreason, 1);
    EXPECT_EQ(exitcode, 1);

    pushname("x");
    testing::internal::CaptureStderr();
    s = pop(stNUMBER);
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s->type, stNUMBER);
    EXPECT_EQ(s->value, 0);
    EXPECT_EQ(err, "---Error: expected a number but found a string\n");
}

TEST_F(Runtime, SwapExchangesTheTopTwoAndDuplicateCopiesANumber) {
    push_number(1);
    push_number(2);
    swap();
    EXPECT_EQ(pop(stNUMBER)->value, 1);
    EXPECT_EQ(pop(stNUMBER)->value, 2);

    push_number(7);
    duplicate();
    EXPECT_EQ(pop(stNUMBER)->value, 7);
    testing::internal::CaptureStderr();
    // One of the two sevens was popped above, so a single entry is left. swap must report this and
    // leave the entry as it is, without exchanging it with the root.
    swap();  // one entry only
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "---Error: Nothing to swap on stack !\n");
    EXPECT_EQ(pop(stNUMBER)->value, 7);
    EXPECT_EQ(stackhead->next, stackroot);
}

// A kind without a text of its own is described by its number: 42 gives "type 42", and
// stSWITCH_MARK gives "type 13", so renumbering that constant changes this expectation.
TEST(StackDesc, DescribesEveryKind) {
    struct Row {
        int kind;
        const char *text;
    } rows[] = {
        {stGOTO, "a goto"}, {stSTRING, "a string"}, {stSTRINGARRAYREF, "a reference to a string array"},
        {stNUMBER, "a number"}, {stNUMARRAYREF, "a reference to a numeric array"}, {stLABEL, "a label"},
        {stRETADD, "a return address for gosub"}, {stRETADDCALL, "a return address for a subroutine"},
        {stFREE, "nothing"}, {stROOT, "the root of the stack"}, {stANY, "anything"},
        {stSTRING_OR_NUMBER, "a string or a number"},
        {stSTRING_OR_NUMBER_ARRAYREF, "reference to a string or an array"}, {stSWITCH_MARK, "type 13"},
        {stSWITCH_STRING, "string for switch"}, {stSWITCH_NUMBER, "number for switch"}, {42, "type 42"},
    };
    char out[100];
    for (const Row &row : rows) {
        stackdesc(row.kind, out);
        EXPECT_STREQ(out, row.text) << row.kind;
    }
}

TEST_F(Runtime, TraceShowsTheTopFiveEntries) {
    change_infolevel(DEBUG);
    testing::internal::CaptureStderr();
    // With an empty stack the line ends after the command, without the bracketed list; a null name
    // likewise leaves out the parentheses.
    std_diag("executing", cmd::END, nullptr);  // nothing above the root
    // Seven entries go on the stack from here to pushname. The trace lists the top five from the
    // top down, and "+2" stands for the two lowest, 1.5 and the free one.
    push_number(1.5);
    pushfree();
    stackslot *ref = push();
    ref->type = stNUMARRAYREF;
    ref->payload = my_strdup("main.a");
    push()->type = stSWITCH_MARK;
    push()->type = stRETADDCALL;
    push_number(3);
    pushname("abc");
    std_diag("executing", cmd::PUSHSTR, "main.x$");
    // 300 is no command code, so the trace must print it as illegal and not look up a name for it.
    std_diag("creating", 300, nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err,
              "---Debug: executing 'END' \n"
              "---Debug: executing 'PUSHSTR' (main.x$) t['abc',3,retaddcall,switch_mark,main.a();+2]b\n"
              "---Debug: creating Illegal 300 t['abc',3,retaddcall,switch_mark,main.a();+2]b\n");
    EXPECT_EQ(debug_count, 3);
}

// --------------------------------------------------------- command list

TEST_F(Runtime, AddCommandFillsTheEmptyCommandAndChainsNamedOnes) {
    // cmdhead is an empty command that waits at the end of the list. add_command fills it and
    // appends a new empty one, so the first command added has the address cmdhead had before.
    command *empty = cmdhead;
    int before = commandcount;
    // lastref is the end of the chain of named commands. It is cleared so that this test's
    // commands are not linked behind those of an earlier test, and put back at the end.
    command *saved_lastref = lastref;
    lastref = nullptr;
    command *a = add_command(cmd::PUSHDBLSYM, "main.x");
    command *b = add_command(cmd::POP, nullptr);
    command *c = add_command(cmd::PUSHSTRSYM, "");
    EXPECT_EQ(a, empty);
    // A command's serial is the value of commandcount before it was added: with 10 commands
    // before, the three get 10, 11 and 12, and the count ends at 13.
    EXPECT_EQ(a->serial, before);
    EXPECT_EQ(c->serial, before + 2);
    EXPECT_EQ(commandcount, before + 3);
    EXPECT_STREQ(a->name, "main.x");
    EXPECT_EQ(b->name, nullptr);
    EXPECT_EQ(c->name, nullptr);            // an empty name is no name ...
    EXPECT_EQ(a->next_named, c);            // ... but joins the chain
    EXPECT_EQ(lastref, c);
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(b->prev, a);
    EXPECT_EQ(lastcmd, c);
    EXPECT_EQ(c->next, cmdhead);
    // The new command at the end must be blank, with type 0 and no successor, because the next
    // add_command fills it.
    EXPECT_EQ(cmdhead->type, 0);
    EXPECT_EQ(cmdhead->next, nullptr);
    lastref = saved_lastref;
}

TEST_F(Runtime, GeneratedLabelsPairAGotoWithItsLabel) {
    // labelcount numbers the generated labels and each pair takes one number. If it starts at 5,
    // the forward jump uses "***5", the backward jumps "***6" and storelabel "***7".
    int first = labelcount;
    // pushlabel emits the GOTO first and poplabel the LABEL it leads to. The pending label waits
    // on the value stack between the two calls, so the calls have to nest.
    pushlabel();  // forward jump
    command *forward = lastcmd;
    poplabel();
    command *target = lastcmd;
    EXPECT_EQ(forward->type, cmd::GOTO);
    EXPECT_EQ(target->type, cmd::LABEL);
    std::string name = "***" + std::to_string(first);
    EXPECT_STREQ(static_cast<const char *>(forward->payload), name.c_str());
    EXPECT_STREQ(static_cast<const char *>(target->payload), name.c_str());

    pushgoto();  // backward target
    command *back = lastcmd;
    // matchgoto emits a jump to the pending label but leaves it on the stack, so popgoto can still
    // jump to the same label and then remove it.
    matchgoto();
    command *again = lastcmd;
    popgoto();
    command *jump = lastcmd;
    EXPECT_EQ(back->type, cmd::LABEL);
    EXPECT_EQ(again->type, cmd::GOTO);
    EXPECT_EQ(jump->type, cmd::GOTO);
    name = "***" + std::to_string(first + 1);
    EXPECT_STREQ(static_cast<const char *>(back->payload), name.c_str());
    EXPECT_STREQ(static_cast<const char *>(again->payload), name.c_str());
    EXPECT_STREQ(static_cast<const char *>(jump->payload), name.c_str());

    storelabel();
    EXPECT_EQ(stackhead->next->type, stLABEL);
    EXPECT_STREQ(stackhead->next->payload, ("***" + std::to_string(first + 2)).c_str());
    pop(stLABEL);
    // An empty stack at the end shows that poplabel and popgoto each removed the label their
    // partner had pushed.
    EXPECT_EQ(stackhead->next, stackroot);
}

// ------------------------------------------------------------ reporting

TEST_F(Runtime, LocationIsShownOnceForTheSameLine) {
    // The numbers 8 and 4 are the lengths of the names before them, so a changed name needs a
    // changed length.
    static libfile lib{const_cast<char *>("prog.qor"), 8, const_cast<char *>("main"), 4, 1, nullptr, nullptr, nullptr};
    command here{};
    here.line = 12;
    here.source = &lib;
    // here lives only as long as this test body. The fixture's TearDown sets current back to null
    // before it does anything else with the runtime state.
    current = &here;
    program_state = 3;
    testing::internal::CaptureStderr();
    error(WARNING, "first");
    error(WARNING, "second");
    // A note is below the WARNING level set by the fixture, so it is neither printed nor counted,
    // as note_count shows below.
    error(NOTE, "not shown");
    here.line = 13;
    error(INFO, "third");
    error(ERROR, "fourth");
    error(ERROR, "after the error");  // the run is over: no location
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err,
              "---Warning in prog.qor, line 12: first\n"
              "---Warning: second\n"
              "---Info in prog.qor, line 13: third\n"
              "---Error: fourth\n"
              "---Error: after the error\n");
    EXPECT_EQ(warning_count, 2);
    EXPECT_EQ(note_count, 0);
    EXPECT_EQ(error_count, 2);
    EXPECT_EQ(errorlevel, ERROR);
    EXPECT_EQ(program_state, 4);
}

// A null text is copied as an empty one, so the result can be used and freed like any other.
// my_strndup adds the ending zero itself and stops at the end of a text shorter than the limit.
TEST_F(Runtime, MemoryWrappersCopyAndTerminate) {
    char *copy = my_strdup(nullptr);
    EXPECT_STREQ(copy, "");
    my_free(copy);
    copy = my_strndup("abcdef", 3);
    EXPECT_STREQ(copy, "abc");
    my_free(copy);
    copy = my_strndup("ab", 5);
    EXPECT_STREQ(copy, "ab");
    my_free(copy);
}

}  // namespace

namespace {

TEST_F(Runtime, CountedStringsCopyOnlyWhenShared) {
    qstring *a = qs_from("abc");
    qstring *b = qs_ref(a);
    EXPECT_EQ(a->refs, 2);
    // qs_append takes over the caller's reference to b: a falls from 2 references to 1, and b must
    // not be released again below.
    qstring *c = qs_append(b, "def", 3);  // b was shared: c is a private copy
    EXPECT_NE(c, a);
    EXPECT_STREQ(a->text, "abc");
    EXPECT_STREQ(c->text, "abcdef");
    EXPECT_EQ(a->refs, 1);
    // Appending a string to itself, growing it past its room.
    for (int i = 0; i < 6; i++) c = qs_append(c, c->text, c->len);
    EXPECT_EQ(c->len, size_t(6 * 64));
    EXPECT_EQ(std::string(c->text, 12), "abcdefabcdef");
    EXPECT_EQ(c->text[c->len], '\0');
    qstring *e = qs_empty();
    qstring *f = qs_unique(e);  // the shared empty string is never changed
    EXPECT_NE(f, qs_empty());
    qs_unref(a);
    qs_unref(c);
    qs_unref(f);
}

}  // namespace

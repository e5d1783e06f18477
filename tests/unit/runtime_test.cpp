// Unit tests of the symbol lists and their lookup modes, the element
// offsets of arrays, and the argument reordering of subroutine calls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core.h"
#include "fixture.h"
#include "runtime/stack.h"
#include "runtime/symbol.h"

namespace {


// Checks symbol lookup across nested lists, the mapping between array offsets and subscripts, and
// the stack layout around subroutine calls. The symbol lists and the stack are shared by the whole
// process, so the fixture resets the runtime before and after each test; count_args, for one,
// relies on starting without a free entry.
struct SymbolsArrays : ::testing::Test {
    void SetUp() override { reset_unit_runtime(); }
    void TearDown() override { reset_unit_runtime(); }
};

TEST_F(SymbolsArrays, LookupModesSearchTheirListsAndCreateWhereTheySay) {
    symbol *global = get_sym("unit.g", SYM_NUMBER, smGLOBAL);
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(get_sym("unit.g", SYM_NUMBER, smFIND), global);
    EXPECT_EQ(get_sym("unit.g", SYM_STRING, smFIND), nullptr);  // kinds are separate

    pushsymlist();  // the caller's list
    symbol *caller_local = get_sym("unit.c", SYM_NUMBER, smLOCAL);
    pushsymlist();  // the callee's list
    EXPECT_EQ(get_sym("unit.c", SYM_NUMBER, smFIND), nullptr);  // caller's locals are hidden
    EXPECT_EQ(get_sym("unit.c", SYM_NUMBER, smFIND_CALLER), caller_local);
    EXPECT_EQ(get_sym("unit.g", SYM_NUMBER, smFIND), global);
    EXPECT_EQ(get_sym("unit.g", SYM_NUMBER, smFIND_INNERMOST), nullptr);

    symbol *local = get_sym("unit.g", SYM_NUMBER, smLOCAL);  // hides the global
    EXPECT_NE(local, global);
    // smGLOBAL does not go straight to the global list: a local of that name in the innermost list
    // is found first.
    EXPECT_EQ(get_sym("unit.g", SYM_NUMBER, smGLOBAL), local);
    symbol *alias = get_sym("unit.a", SYM_NUMBER, smLOCAL);
    link_symbols(alias, global);
    // After linking, a lookup of the alias returns the symbol it was linked to, not the alias
    // itself.
    EXPECT_EQ(get_sym("unit.a", SYM_NUMBER, smFIND), global);

    // Dropping the callee's list removes the local that hid unit.g, so the same lookup finds the
    // global again.
    popsymlist();
    EXPECT_EQ(get_sym("unit.g", SYM_NUMBER, smFIND), global);
    popsymlist();
    EXPECT_EQ(get_sym("unit.c", SYM_NUMBER, smFIND), nullptr);
}

TEST_F(SymbolsArrays, StringSymbolsStartEmptyAndNeverNull) {
    symbol *s = get_sym("unit.s$", SYM_STRING, smGLOBAL);
    ASSERT_NE(s->str, nullptr);
    EXPECT_EQ(s->str->len, 0u);
}

TEST_F(SymbolsArrays, OffsetsAndSubscriptsAreInverse) {
    const int shapes[][3] = {{4, 0, 0}, {3, 5, 0}, {2, 3, 4}};
    for (const auto &shape : shapes) {
        array a{};
        for (int k = 0; k < 3; k++) a.extents[k] = shape[k];
        // A zero extent marks an unused dimension, so {3, 5, 0} gives 2 subscripts.
        a.subscripts = shape[1] ? (shape[2] ? 3 : 2) : 1;
        long total = array_elements(&a);
        for (long off = 0; off < total; off++) {
            int index[MAX_SUBSCRIPTS];
            off_to_ind(off, &a, index);
            for (int k = 0; k < a.subscripts; k++) {
                EXPECT_GE(index[k], 0);
                EXPECT_LT(index[k], a.extents[k]);
            }
            EXPECT_EQ(ind_to_off(index, &a), off);
        }
    }
    // extents[0] belongs to the last subscript, which varies fastest.
    array a{};
    a.extents[0] = 4;
    a.extents[1] = 3;
    a.subscripts = 2;
    int index[MAX_SUBSCRIPTS] = {1, 2};
    // index[0] = 1 moves one element and index[1] = 2 skips two runs of extents[0] = 4, giving
    // offset 9.
    EXPECT_EQ(ind_to_off(index, &a), 1 + 4 * 2);
}

TEST_F(SymbolsArrays, CountArgsStopsAtTheFreeEntry) {
    EXPECT_EQ(count_args(0), -1);  // no free entry at all
    push()->type = stFREE;
    EXPECT_EQ(count_args(0), 0);
    push_number(1);
    push_number(2);
    EXPECT_EQ(count_args(0), 2);
    EXPECT_EQ(count_args(1), 1);
    push_string(qs_from("x"));
    EXPECT_EQ(count_args(0), -3);
    // The argument is the number of top entries to pass over: with 1 the string is skipped and the
    // two numbers are counted, while with 0 the string makes the result negative.
    EXPECT_EQ(count_args(1), 2);
}

TEST_F(SymbolsArrays, ReshuffleMovesTheReturnEntryBelowReversedArguments) {
    for (int args = 0; args <= 4; args++) {
        SCOPED_TRACE(args);
        push_number(99);  // something of the caller below the call
        push()->type = stFREE;
        for (int i = 1; i <= args; i++) push_number(i);  // evaluated first to last
        stackslot *ret = push();
        ret->type = stRETADDCALL;
        // For two arguments the stack, bottom to top, goes from 99, free, 1, 2, return to 99,
        // return, free, 2, 1. The pops below check this from the top down, and the 99 shows that
        // nothing under the call was moved.
        reshufflestack(ret);
        for (int i = 1; i <= args; i++) EXPECT_EQ(pop(stNUMBER)->value, i);  // first argument on top
        EXPECT_EQ(pop(stANY)->type, stFREE);
        EXPECT_EQ(pop(stANY)->type, stRETADDCALL);
        EXPECT_EQ(pop(stNUMBER)->value, 99);
    }
}

TEST_F(SymbolsArrays, RenewOneDimensionGivesFreshElements) {
    array *a = create_array('s', 2);
    a->extents[0] = 2;
    a->extents[1] = 2;
    allocate_elements(a);
    string_elements(a)[3] = qs_unique(string_elements(a)[3]);
    // Turns the 2 by 2 array of four strings into a single dimension of five; the loop below
    // expects an empty string in every slot, including slot 3 that was assigned before.
    renew_one_dimension(a, 5);
    EXPECT_EQ(a->subscripts, 1);
    EXPECT_EQ(array_elements(a), 5);
    for (int i = 0; i < 5; i++) EXPECT_EQ(string_elements(a)[i]->len, 0u);
    free_array(a);
}

}  // namespace

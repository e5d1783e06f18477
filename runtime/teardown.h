// Freeing a compiled program and all its run made, for a host that compiles
// and runs many programs in one process (the fuzz targets). The interpreter
// itself never needs it: its commands live until the process ends.
#pragma once

#include <unordered_set>

#include "core.h"

// Frees every command with what it owns, the labels, the symbols and
// arrays (the global ones too) and the value-stack entries, closes the
// streams, and leaves the runtime as initialize left it: an empty command
// list, the global list holding only qoros$.
void forget_program();

// The pieces of forget_program, one per file owning the state. Pointers to
// release go into `owned` first, so a text that two records share (a name a
// command adopted from a symbol) is freed once.
using owned_blocks = std::unordered_set<void *>;
void forget_commands(owned_blocks &owned);      // command.cpp: the blocks; names and payloads
void forget_labels();                           // jumps.cpp: the marker chain and its index
void forget_symbols(owned_blocks &owned);       // symbol.cpp: every list, the spare records
void forget_call_shapes();                      // calls.cpp: what one-step calls learnt of SUBs
void forget_fused(command *c, owned_blocks &owned);  // fusion.cpp: the fused code starting at c
void forget_fused_budget();                     // fusion_build.cpp: operations built so far
void forget_switches();                         // loops.cpp: the open switch statements
void forget_stack(owned_blocks &owned);         // stack.cpp: the entries above the root
void forget_docu();                             // docu.cpp: the chain of DOCU commands

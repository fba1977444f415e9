#pragma once
// The hint of HAND mode: the first slide of a shortest solution of the board
// as it stands, made as the player's own click would make it.

#include <functional>

#include "core/Game.h"
#include "solver/PatternDatabase.h"

enum class HintOutcome {
    Slid,          // one tile slid; the memo tells how many slides are left
    AlreadySolved, // nothing to do; the memo says so
    NotHand,       // not in HAND mode, or another hint is still under way
    Dropped,       // the board or the mode changed meanwhile, or the program is ending
    NoTables,      // the tables could not have their memory; the user is told
};

// UI thread, HAND mode. The tables' build (first use) and the search run on a
// thread of their own while serve() is called over and over, so that the
// caller's window keeps handling its events; meanwhile the cursor is busy and
// the memo says the tables are being prepared.
HintOutcome hand_hint(Game& game, const std::function<void()>& serve,
                      PatternDatabase& tables = PatternDatabase::shared());

extern const char* const kHintLeft;      // printf format: slides left after this one
extern const char* const kHintSolved;
extern const char* const kHintReady;  // after a first hint that slid nothing
extern const char* const kHintNoTables;

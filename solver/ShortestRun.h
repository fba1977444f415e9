#pragma once
// The solving step of an AUTO or DEMO run with the shortest solver, on the
// worker thread: the tables (built on first use), the search, then every
// slide of the solution played and counted on the game's board.

#include <optional>

#include "solver/PatternDatabase.h"
#include "solver/SolverWorker.h"

enum class ShortestRunOutcome {
    Solved,    // every slide played; the board is in order
    Stopped,   // STOP or the program's end, during the build, search or play
    NoTables,  // the tables could not have their memory; nothing was played
    Failed,    // the board could not be searched (never for a board of the game)
};

ShortestRunOutcome shortest_run(SolverWorker& w, PatternDatabase& tables);

// Has the tables ready for a run's search, the memo saying so while they are
// built: nothing once they are, else the outcome to end the run with
// (Stopped, or NoTables when they could not have their memory).
std::optional<ShortestRunOutcome> ready_tables(Game& g, PatternDatabase& tables);

extern const char* const kShortestPreparing;  // memo while the tables are built
extern const char* const kShortestSearching;
extern const char* const kShortestFound;      // printf format: the solution's length

#pragma once
// The solving step of an AUTO or DEMO run on a board of another size than
// 4×4, on the worker thread. A 3×3 board is solved shortest from the
// complete table (built on first use); a board of 5×5 to 10×10 a line at a
// time by the reduction solver, whose last 4×4 takes the shortest solver's
// tables (built or unpacked on first use). Every slide of the solution is
// then played and counted on the game's board, as shortest_run plays its
// own, with a look at STOP and the program's end before each.

#include "solver/PatternDatabase.h"
#include "solver/ShortestRun.h"
#include "solver/SolverWorker.h"

// Solved, Stopped, Failed as shortest_run; NoTables when the last 4×4's
// tables could not have their memory (never on 3×3).
ShortestRunOutcome sized_run(SolverWorker& w, PatternDatabase& tables);

extern const char* const kLinesSearching;  // memo while the reduction searches
extern const char* const kLinesFound;      // printf format: the solution's length
extern const char* const kLinesFailed;
extern const char* const kLinesNoTables;   // box: the run ends without its tables

#pragma once
// What the memo says when a hand solve reaches the goal: its time, its
// moves, the shortest length of its start (once known) with the efficiency,
// and the bests of the whole history it has just beaten.

#include <cstddef>
#include <string>
#include <vector>

#include "core/SolveEntry.h"

// The bests ("単発", "5回平均", "12回平均") that the solve at row of solves
// (oldest first) improved on: each figure it ended is better than the
// one the solves before it had. None for the first of a kind.
std::vector<std::string> new_bests(const std::vector<SolveSummary>& solves, size_t row);

// The memo's lines. A shortest not known is "…" while it is being found
// (pending), else "—".
std::string goal_result_text(const SolveSummary& s, bool pending, const std::vector<std::string>& bests);

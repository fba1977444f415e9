#pragma once
// What the memo says when a hand solve reaches the goal: its time, its
// moves, the shortest length of its start (once known) with the efficiency,
// and the bests of the whole history it has just beaten.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/RecordStats.h"
#include "core/SolveEntry.h"

// The bests ("単発", "5回平均", "12回平均", as written: goal_result_text
// words them in the language in force) that the solve at row improved on:
// the figures of the history up to it (now) against those of the history
// before it (then). None for the first of a kind.
std::vector<std::string> new_bests(const RecordStats& then, const RecordStats& now, size_t row);

// What the memo tells of a solve's category with it: the bests it beat,
// and the category's current averages of 5 and 12 (none while it has too
// few solves that count).
struct GoalFigures {
    std::vector<std::string> bests;
    std::optional<double> ao5, ao12;
};

// The memo's lines: the time, the moves and the shortest length first, so
// that the memo's two visible lines hold them and the bests beaten (else the
// efficiency); then the efficiency, the category's current averages, and for
// a board that counts in no best why (pasted, retried, ...). A shortest not
// known is "…" while it is being found (pending), else "—". In the language
// in force.
std::string goal_memo_text(const SolveSummary& s, bool pending, const GoalFigures& figures);
// The same with the bests beaten alone.
std::string goal_result_text(const SolveSummary& s, bool pending, const std::vector<std::string>& bests);

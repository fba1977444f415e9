#pragma once
// The category a solve is compared within: the board's size and how it was
// dealt. A board dealt uniformly at random is the ranked kind speedsolvers
// compare; a walk from the goal of each length is a category of its own (a
// 25-move walk leaves a board far nearer the goal than a 100-move one, the
// game's default deal); solves kept before the walk's length was, whose
// deal is not known beyond "a walk", are one more category. Pasted,
// retried and replayed boards and those a stopped AUTO run left are kept
// and listed together, and count in no best or average; a helped solve
// stays in its deal's category, listed, and counts in none either
// (SolveSummary::counts).

#include <string>
#include <vector>

#include "core/SolveEntry.h"

struct SolveCategory {
    enum class Kind { Uniform, Walk, Unranked };
    int size = 4;
    Kind kind = Kind::Uniform;
    int walk = 0;  // of a Walk: its length, 0 not known

    // Its solves have bests and averages.
    bool ranked() const { return kind != Kind::Unranked; }

    friend bool operator==(const SolveCategory& a, const SolveCategory& b)
    {
        return a.size == b.size && a.kind == b.kind && a.walk == b.walk;
    }
    friend bool operator!=(const SolveCategory& a, const SolveCategory& b) { return !(a == b); }
    // By size, then uniform, the walks shortest first (the unknown length
    // after them), then the unranked.
    friend bool operator<(const SolveCategory& a, const SolveCategory& b);
};

SolveCategory category_of(int size, DealKind dealt, int walk);
inline SolveCategory category_of(const SolveSummary& s) { return category_of(s.size, s.dealt, s.walk); }
inline SolveCategory category_of(const SolveEntry& e) { return category_of(e.size, e.dealt, e.walk); }

// The solves that count (SolveSummary::counts) among those of a category.
size_t ranked_count(const std::vector<SolveSummary>& solves, const SolveCategory& c);

// In the language in force: "4×4 一様ランダム", "4×4 100手シャッフル",
// "4×4 シャッフル（手数不明）", "4×4 記録外".
std::string category_text(const SolveCategory& c);
// Why a solve of the deal counts in no best ("貼り付けた盤" ...), empty for
// a deal the game made itself. In the language in force.
std::string unranked_reason(DealKind dealt);

#pragma once
// The figures speedsolvers keep over a history of solves: the best single,
// the best mean of 3 and the best averages of 5, 12, 50 and 100 (each with
// the solve that ended it), the current ones, and the rolling average that
// a chart draws. Only the solves that count (SolveSummary::counts: clean,
// timed, on a board the game dealt) are figured.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct SolveSummary;  // core/SolveEntry.h

// An average of n: the newest n values with the best and the worst 5 %
// (at least one each, rounded up) dropped, the rest's mean; a mean of 3
// drops nothing. values oldest first; none when there are fewer than n.
std::optional<double> average_of(const std::vector<double>& values, size_t n, bool trimmed);

// The average of every window of n consecutive values ending at each
// index (none before the first full window), computed in O(len · log n).
std::vector<std::optional<double>> rolling_average(const std::vector<double>& values, size_t n, bool trimmed = true);

struct BestFigure {
    double seconds = 0;
    size_t last = 0;          // index in the solves given of the solve that ended it
    int64_t finished_ms = 0;  // and when it was reached
};

struct RecordStats {
    size_t solves = 0;  // every solve given
    size_t counted = 0;  // the ones that count
    std::optional<BestFigure> best_single, best_mean3, best_ao5, best_ao12, best_ao50, best_ao100;
    std::optional<double> mean3, ao5, ao12, ao50, ao100;  // of the newest counted solves
};

// The longest time a solve is figured with: 100 days.
constexpr int64_t kLongestMicros = int64_t{100} * 24 * 3600 * 1000000;

// solves oldest first.
RecordStats record_stats(const std::vector<SolveSummary>& solves);

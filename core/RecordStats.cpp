#include "core/RecordStats.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "core/SolveEntry.h"

namespace {

// How many of each end an average of n drops: 5 % rounded up, at least
// one; none for a mean.
size_t dropped(size_t n, bool trimmed) { return trimmed ? std::max<size_t>(1, (n * 5 + 99) / 100) : 0; }

bool averages(size_t n, bool trimmed) { return n > 0 && (!trimmed || n >= 3); }

// The sum of the kept middle of every window of n consecutive values
// ending at each index. The window is kept in three sorted sets: the
// dropped lowest, the kept middle (whose sum is kept up to date) and the
// dropped highest, so that each step costs a few O(log n) moves.
template <typename T>
std::vector<std::optional<T>> rolling_sums(const std::vector<T>& values, size_t n, bool trimmed)
{
    std::vector<std::optional<T>> out(values.size());
    if (!averages(n, trimmed) || values.size() < n) return out;
    const size_t k = dropped(n, trimmed);
    std::multiset<T> low, mid, high;
    T sum{};
    auto to_mid = [&](std::multiset<T>& from, typename std::multiset<T>::iterator it) {
        sum += *it;
        mid.insert(*it);
        from.erase(it);
    };
    auto from_mid = [&](std::multiset<T>& to, typename std::multiset<T>::iterator it) {
        sum -= *it;
        to.insert(*it);
        mid.erase(it);
    };
    for (size_t i = 0; i < values.size(); ++i) {
        if (i >= n) {
            // The value leaving the window. Where it equals the edge of a
            // dropped end, one copy there is as good as one in the middle.
            const T x = values[i - n];
            if (!low.empty() && x <= *low.rbegin()) {
                low.erase(low.find(x));
            } else if (!high.empty() && x >= *high.begin()) {
                high.erase(high.find(x));
            } else {
                sum -= x;
                mid.erase(mid.find(x));
            }
        }
        const T y = values[i];
        if (!low.empty() && y < *low.rbegin())
            low.insert(y);
        else if (!high.empty() && y > *high.begin())
            high.insert(y);
        else {
            sum += y;
            mid.insert(y);
        }
        if (i + 1 < n) continue;
        // Back to k at each dropped end: the excess into the middle first,
        // then the middle's ends out to an end that lacks.
        while (low.size() > k) to_mid(low, std::prev(low.end()));
        while (high.size() > k) to_mid(high, high.begin());
        while (low.size() < k) from_mid(low, mid.begin());
        while (high.size() < k) from_mid(high, std::prev(mid.end()));
        out[i] = sum;
    }
    return out;
}

}  // namespace

std::optional<double> average_of(const std::vector<double>& values, size_t n, bool trimmed)
{
    if (!averages(n, trimmed) || values.size() < n) return std::nullopt;
    std::vector<double> last(values.end() - static_cast<std::ptrdiff_t>(n), values.end());
    std::sort(last.begin(), last.end());
    const size_t k = dropped(n, trimmed);
    return std::accumulate(last.begin() + static_cast<std::ptrdiff_t>(k), last.end() - static_cast<std::ptrdiff_t>(k),
                           0.0) /
           static_cast<double>(n - 2 * k);
}

std::vector<std::optional<double>> rolling_average(const std::vector<double>& values, size_t n, bool trimmed)
{
    std::vector<std::optional<double>> out = rolling_sums(values, n, trimmed);
    const double kept = static_cast<double>(n - 2 * dropped(n, trimmed));
    for (auto& v : out)
        if (v) *v /= kept;
    return out;
}

RecordStats record_stats(const std::vector<SolveSummary>& solves)
{
    RecordStats r;
    r.solves = solves.size();
    // The counted solves' times in whole microseconds: the sums are exact,
    // so equal averages compare equal and the earlier stays the best. A
    // time past kLongestMicros (a damaged row) counts as that long, so that
    // a hundred of them still sum far inside 64 bits.
    std::vector<size_t> at;
    std::vector<int64_t> micros;
    for (size_t i = 0; i < solves.size(); ++i)
        if (solves[i].counts()) {
            at.push_back(i);
            micros.push_back(std::min(solves[i].micros, kLongestMicros));
        }
    r.counted = at.size();

    auto figure = [&](size_t counted, double seconds) {
        return BestFigure{seconds, at[counted], solves[at[counted]].finished_ms};
    };
    if (!micros.empty()) {
        size_t best = 0;
        for (size_t i = 1; i < micros.size(); ++i)
            if (micros[i] < micros[best]) best = i;
        r.best_single = figure(best, micros[best] / 1e6);
    }

    const struct {
        size_t n;
        bool trimmed;
        std::optional<BestFigure> RecordStats::*best;
        std::optional<double> RecordStats::*current;
    } kinds[] = {
        {3, false, &RecordStats::best_mean3, &RecordStats::mean3},
        {5, true, &RecordStats::best_ao5, &RecordStats::ao5},
        {12, true, &RecordStats::best_ao12, &RecordStats::ao12},
        {50, true, &RecordStats::best_ao50, &RecordStats::ao50},
        {100, true, &RecordStats::best_ao100, &RecordStats::ao100},
    };
    for (const auto& kind : kinds) {
        const std::vector<std::optional<int64_t>> sums = rolling_sums(micros, kind.n, kind.trimmed);
        if (sums.empty() || !sums.back()) continue;
        const double kept = static_cast<double>(kind.n - 2 * dropped(kind.n, kind.trimmed));
        auto seconds = [&](int64_t sum) { return static_cast<double>(sum) / kept / 1e6; };
        size_t best = kind.n - 1;
        for (size_t i = kind.n; i < sums.size(); ++i)
            if (*sums[i] < *sums[best]) best = i;
        r.*kind.best = figure(best, seconds(*sums[best]));
        r.*kind.current = seconds(*sums.back());
    }
    return r;
}

// The time the record's figures take over a long history: record_stats
// over random summaries (a tenth of them with help, a few untimed), and
// the rolling average of 100 a chart of the history draws.
//   bench_record_stats [solves] [seed]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "core/RecordStats.h"
#include "storage/RecordStore.h"

namespace {

using Clock = std::chrono::steady_clock;
double ms_since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

}  // namespace

int main(int argc, char** argv)
{
    const size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100000;
    std::mt19937 rng(argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1);
    std::lognormal_distribution<double> seconds(3.0, 0.4);
    std::vector<SolveSummary> solves(count);
    for (size_t i = 0; i < count; ++i) {
        SolveSummary& s = solves[i];
        s.id = static_cast<int64_t>(i) + 1;
        s.finished_ms = 1797429909000 + static_cast<int64_t>(i) * 60000;
        s.micros = rng() % 100 == 0 ? 5000 : static_cast<int64_t>(seconds(rng) * 1e6);
        s.moves = 50 + static_cast<int>(rng() % 100);
        s.undo = rng() % 10 == 0;
    }

    for (int run = 0; run < 3; ++run) {
        const auto t0 = Clock::now();
        const RecordStats r = record_stats(solves);
        const double ms = ms_since(t0);
        std::printf("record_stats over %zu solves (%zu counted): %.1f ms; best Ao100 %.2f s\n", r.solves, r.counted,
                    ms, r.best_ao100 ? r.best_ao100->seconds : 0.0);
    }
    std::vector<double> times;
    for (const SolveSummary& s : solves)
        if (s.clean() && s.timed()) times.push_back(s.seconds());
    const auto t0 = Clock::now();
    const auto rolled = rolling_average(times, 100);
    std::printf("rolling average of 100 over %zu values: %.1f ms\n", rolled.size(), ms_since(t0));
    return 0;
}

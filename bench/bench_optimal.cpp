// Figures for the shortest solver: the databases' build (time, bytes held,
// the most the build held, the process's peak resident size), then 100
// uniformly random solvable boards from a fixed seed (random permutations
// with the parity put right, not shuffle walks), each solved by the shortest
// solver and by the classic phases, side by side.
//   bench_optimal [boards] [seed]
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <vector>

#include "HeadlessGame.h"
#include "core/Arrangement.h"
#include "solver/OptimalSolver.h"
#include "solver/PatternDatabase.h"

namespace {

using Clock = std::chrono::steady_clock;
double ms_since(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double cpu_ms(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

long peak_rss_kb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

std::array<int, 16> random_board(std::mt19937& rng)
{
    std::array<int, 16> b{};
    std::iota(b.begin(), b.end(), 0);
    std::shuffle(b.begin(), b.end(), rng);
    if (!arrangement_solvable(b)) {
        // Swapping two tiles (not the empty cell) flips the parity.
        int a = 0;
        while (b[a] == 0) ++a;
        int c = a + 1;
        while (b[c] == 0) ++c;
        std::swap(b[a], b[c]);
    }
    return b;
}

struct Stats {
    double mean, median, max;
};
Stats stats(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const double sum = std::accumulate(v.begin(), v.end(), 0.0);
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {sum / n, median, v.back()};
}

}  // namespace

int main(int argc, char** argv)
{
    const int boards = argc > 1 ? std::atoi(argv[1]) : 100;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 15u;
    const std::atomic<bool> no{false};

    const long rss_before = peak_rss_kb();
    PatternDatabase& db = PatternDatabase::shared();
    const auto t0 = Clock::now();
    const double cpu0 = cpu_ms(CLOCK_PROCESS_CPUTIME_ID);
    if (db.ensure(no, no) != PatternDatabase::Status::Ready) {
        std::printf("databases: could not be built\n");
        return 1;
    }
    const double build_ms = ms_since(t0);
    const double build_cpu_ms = cpu_ms(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
    std::printf("databases: built in %.0f ms (%.0f ms of processor time on both threads), %zu bytes held, "
                "build held at most %zu bytes, peak RSS %ld KB (%ld KB before)\n",
                build_ms, build_cpu_ms, db.bytes_held(), db.build_peak_bytes(), peak_rss_kb(), rss_before);

    HeadlessGame headless;
    headless.win.print_messages = false;
    Game& game = headless.game;
    SolverWorker& worker = headless.worker;

    OptimalSolver solver(db);
    std::mt19937 rng(seed);
    std::vector<double> opt_ms, opt_cpu_ms, opt_nodes, opt_len, classic_ms, classic_len;
    int slowest = 0;
    std::array<int, 16> slowest_board{};
    for (int i = 0; i < boards; ++i) {
        const std::array<int, 16> b = random_board(rng);

        auto t = Clock::now();
        const double c0 = cpu_ms(CLOCK_THREAD_CPUTIME_ID);
        const OptimalSolver::Result r = solver.solve(b, no, no);
        opt_ms.push_back(ms_since(t));
        opt_cpu_ms.push_back(cpu_ms(CLOCK_THREAD_CPUTIME_ID) - c0);
        if (r.status != OptimalSolver::Status::Solved) {
            std::printf("board %d: %s\n", i, optimal_status_name(r.status));
            return 1;
        }
        opt_nodes.push_back(static_cast<double>(r.nodes));
        opt_len.push_back(r.length());
        if (opt_ms.back() > opt_ms[slowest]) {
            slowest = i;
            slowest_board = b;
        }

        game.board = b;
        for (int c = 0; c < 16; ++c)
            if (b[c] == 0) game.mu = c;
        game.move_count = 0;
        t = Clock::now();
        const bool ok = auto_phase1(worker) && auto_phase2(worker) && game.is_solved();
        classic_ms.push_back(ms_since(t));
        classic_len.push_back(ok ? game.move_count : -1);
        if (i == 0) slowest_board = b;
    }

    const Stats ot = stats(opt_ms), oc = stats(opt_cpu_ms), on = stats(opt_nodes), ol = stats(opt_len);
    const Stats ct = stats(classic_ms), cl = stats(classic_len);
    std::printf("%d random boards, seed %u           shortest solver     classic phases\n", boards, seed);
    std::printf("  moves  mean / median / max      %6.2f / %4.0f / %3.0f   %6.2f / %4.0f / %3.0f\n", ol.mean,
                ol.median, ol.max, cl.mean, cl.median, cl.max);
    std::printf("  time ms mean / median / max     %6.2f / %5.2f / %6.1f  %5.3f / %5.3f / %5.3f\n", ot.mean,
                ot.median, ot.max, ct.mean, ct.median, ct.max);
    std::printf("  processor ms mean / median / max %5.2f / %5.2f / %6.1f\n", oc.mean, oc.median, oc.max);
    std::printf("  nodes  mean / median / max      %.0f / %.0f / %.0f\n", on.mean, on.median, on.max);
    std::printf("  moves ratio classic / shortest  %.2f\n", cl.mean / ol.mean);
    std::printf("  ns per node                     %.1f\n", oc.mean * 1e6 / on.mean);
    std::printf("slowest board (%d): %s  %.1f ms, %.0f nodes, %.0f moves, first estimate %d\n", slowest,
                format_arrangement(slowest_board).c_str(), opt_ms[slowest], opt_nodes[slowest], opt_len[slowest],
                solver.estimate(slowest_board));
    std::printf("peak RSS at the end %ld KB\n", peak_rss_kb());
    return 0;
}

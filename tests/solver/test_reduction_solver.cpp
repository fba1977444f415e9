// The solver of the larger boards: its slides, replayed, reach the goal on
// every size; the lines already home cost nothing; it refuses what it cannot
// solve and stops when told.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <vector>

#include "core/SizedBoard.h"
#include "solver/OptimalSolver.h"
#include "solver/ReductionSolver.h"
#include "support/FakePlatform.h"

namespace {

const std::atomic<bool> kNo{false};

// The tables packed into the program, as the game's: unpacked in a
// fraction of a second, where a database of its own would be built.
PatternDatabase& tables()
{
    return PatternDatabase::shared();
}

TEST(ReductionSolver, SolvesUniformBoardsOfEverySize)
{
    // Fewer boards for the larger sizes: each takes longer.
    const struct {
        int size;
        int boards;
    } kCases[] = {{5, 4}, {6, 3}, {7, 2}, {8, 2}, {9, 1}, {10, 1}};
    FakePlatform sys;
    sys.seed_random(2024);
    ReductionSolver solver(tables());
    for (const auto& c : kCases)
        for (int i = 0; i < c.boards; ++i) {
            const SizedBoard start = uniform_sized_board(c.size, sys);
            const ReductionSolver::Result r = solver.solve(start, kNo, kNo);
            ASSERT_EQ(r.status, ReductionSolver::Status::Solved) << c.size << " board " << i;
            SizedBoard b = start;
            EXPECT_TRUE(b.play(r.tiles)) << c.size << " board " << i;
            EXPECT_TRUE(b.solved()) << c.size << " board " << i;
        }
}

TEST(ReductionSolver, SolvedBoardNeedsNoSlides)
{
    ReductionSolver solver(tables());
    for (int n = 5; n <= kMaxBoardSize; ++n) {
        const ReductionSolver::Result r = solver.solve(solved_board(n), kNo, kNo);
        EXPECT_EQ(r.status, ReductionSolver::Status::Solved) << n;
        EXPECT_TRUE(r.tiles.empty()) << n;
    }
}

// With every line home already, only the lower right 4×4 is searched: the
// path is a shortest one, on the board's own tile numbers.
TEST(ReductionSolver, CornerAloneIsSolvedShortest)
{
    const std::array<int, 16> corner{5, 1, 2, 4, 9, 6, 3, 8, 13, 10, 7, 11, 0, 14, 15, 12};
    OptimalSolver shortest(tables());
    const OptimalSolver::Result best = shortest.solve(corner, kNo, kNo);
    ASSERT_EQ(best.status, OptimalSolver::Status::Solved);
    ASSERT_GT(best.length(), 0);
    ReductionSolver solver(tables());
    for (int n : {5, 7, 10}) {
        SizedBoard b = solved_board(n);
        const int base = n - 4;
        for (int i = 0; i < 16; ++i) {
            const int t = corner[i];
            b.cells[(base + i / 4) * n + base + i % 4] =
                t == 0 ? 0 : (base + (t - 1) / 4) * n + base + (t - 1) % 4 + 1;
        }
        b = sized_board(b.cells, n);
        const ReductionSolver::Result r = solver.solve(b, kNo, kNo);
        ASSERT_EQ(r.status, ReductionSolver::Status::Solved) << n;
        EXPECT_EQ(r.tiles.size(), best.tiles.size()) << n;
        EXPECT_TRUE(b.play(r.tiles)) << n;
        EXPECT_TRUE(b.solved()) << n;
    }
}

TEST(ReductionSolver, RefusesWhatItCannotSolve)
{
    SizedBoard unsolvable = solved_board(6);
    std::swap(unsolvable.cells[0], unsolvable.cells[1]);
    SizedBoard short_of_cells = solved_board(5);
    short_of_cells.cells.pop_back();
    SizedBoard repeated = solved_board(5);
    repeated.cells[3] = repeated.cells[4];
    const SizedBoard kCases[] = {solved_board(3), solved_board(4), unsolvable, short_of_cells, repeated};
    ReductionSolver solver(tables());
    for (const SizedBoard& b : kCases) {
        const ReductionSolver::Result r = solver.solve(b, kNo, kNo);
        EXPECT_EQ(r.status, ReductionSolver::Status::Invalid) << b.size << " " << b.cells.size();
        EXPECT_TRUE(r.tiles.empty());
    }
    // Two tiles traded twice over: solvable again.
    std::swap(unsolvable.cells[2], unsolvable.cells[3]);
    EXPECT_EQ(solver.solve(unsolvable, kNo, kNo).status, ReductionSolver::Status::Solved);
}

TEST(ReductionSolver, StopSetBeforeTheSolveStopsIt)
{
    FakePlatform sys;
    sys.seed_random(7);
    const std::atomic<bool> yes{true};
    ReductionSolver solver(tables());
    const SizedBoard b = uniform_sized_board(5, sys);
    EXPECT_EQ(solver.solve(b, yes, kNo).status, ReductionSolver::Status::Stopped);
    EXPECT_EQ(solver.solve(b, kNo, yes).status, ReductionSolver::Status::Stopped);
}

}  // namespace

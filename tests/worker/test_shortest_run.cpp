// AUTO and DEMO with the shortest solver, on a real worker thread against the
// recording window: the run loop is the classic one with the solving step
// replaced. Moves are jumps and sleeps are instant.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "solver/OptimalSolver.h"
#include "solver/Unit1.h"
#include "support/RunFixture.h"

namespace {

const std::string kPreparing = "Memo=最短手順の準備をしています。";
const std::string kSearching = "Memo=最短手順を探索しています。";
const std::string kNoTables =
    "MessageBox[Korvane(Ver 1.1)]=最短手順の準備に必要なメモリを確保できませんでした。\n"
    "標準の解法（発見的手法＋広さ優先探索）で解きます。";

std::string found(int n)
{
    char text[128];
    std::snprintf(text, sizeof text, "Memo=最短 %d 手の手順が見つかりました。", n);
    return text;
}

// The tables of this file's runs, built by the first run that needs them.
PatternDatabase& tables()
{
    static PatternDatabase db;
    return db;
}

// Far from the goal: a search of many seconds, more than any stop waits for.
const std::array<int, 16> kFarBoard{0, 12, 9, 13, 15, 11, 10, 14, 3, 7, 2, 5, 4, 8, 6, 1};

struct ShortestRunTest : RunFixture {
    ShortestRunTest()
    {
        game.shuffle_count = 40;
        game.solver = SOLVER_SHORTEST;
    }

    // What RunControl::start does, with the worker given these tables.
    void run(int mode, PatternDatabase& db = tables())
    {
        game.set_mode(mode);
        win.clear();
        TAutoThread worker(game, true);
        worker.tables = &db;
        worker.Start();
        while (!worker.finished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // The move counts shown before the completion step (whose new
    // arrangement counts its own walk).
    std::vector<std::string> counts_during_run() const
    {
        std::vector<std::string> out;
        for (const auto& l : win.log()) {
            if (l == "Sync{") break;
            if (l.rfind("Panel0=", 0) == 0) out.push_back(l);
        }
        return out;
    }
};

TEST_F(ShortestRunTest, AutoPlaysAShortestSolutionCountingEachSlide)
{
    const std::array<int, 16> start = game.board16();
    const bool first_use = !tables().ready();
    bool solved_then = false;
    watch_for_completion(solved_then);
    run(MODE_AUTO);

    const std::atomic<bool> no{false};
    const OptimalSolver::Result shortest = OptimalSolver(tables()).solve(start, no, no);
    ASSERT_EQ(shortest.status, OptimalSolver::Status::Solved);
    const int n = shortest.length();
    ASSERT_GT(n, 0);
    std::vector<std::string> expected = {"Cursor=crHourGlass"};
    if (first_use) expected.push_back(kPreparing);
    for (const std::string& l : {kSearching, found(n), kSolved, std::string("Flash"), kSolvedBox,
                                 std::string("Sync{"), std::string("Label="), kShuffling,
                                 std::string("ShowMode=3"), std::string("Cursor=crDefault"), std::string("}Sync")})
        expected.push_back(l);
    EXPECT_EQ(story(), expected);
    EXPECT_TRUE(solved_then);
    // One count per slide, 1 to n.
    std::vector<std::string> counts;
    for (int i = 1; i <= n; ++i) counts.push_back("Panel0=移動 :" + std::to_string(i));
    EXPECT_EQ(counts_during_run(), counts);
    EXPECT_EQ(sys.sounds, 1);
    EXPECT_EQ(game.mode, MODE_HAND);
}

// The choice is read as each run starts: switched to the classic solver
// during the first of two DEMO runs, the second run is a classic one.
TEST_F(ShortestRunTest, DemoReadsTheChoiceAtEachRun)
{
    ASSERT_EQ(tables().ensure(game.stop_req, game.closing), PatternDatabase::Status::Ready);
    game.demo_count = 2;
    win.on_record = [&](const std::string& l) {
        if (l == kSearching) game.solver = SOLVER_CLASSIC;
    };
    run(MODE_DEMO);
    const auto s = story();
    EXPECT_EQ(count(s, kSearching), 1u);
    EXPECT_EQ(count(s, kPhase1), 1u);
    EXPECT_LT(std::find(s.begin(), s.end(), kSearching), std::find(s.begin(), s.end(), kPhase1));
    EXPECT_EQ(count(s, kDemoNext), 2u);
    EXPECT_EQ(count(s, "Flash"), 2u);
    EXPECT_EQ(win.lines_with_prefix("Label=デモ中"),
              (std::vector<std::string>{"Label=デモ中:1回目(2回まで)", "Label=デモ中:2回目(2回まで)"}));
    EXPECT_EQ(sys.slept_ms, 2 * TAutoThread::kDemoPauseMs);
    EXPECT_EQ(s[s.size() - 7], kBackToHand);
}

// STOP, or the program's end (which also stops), while the search runs: the
// run ends as a stopped classic run does, soon after, with no slide played.
TEST_F(ShortestRunTest, StopOrExitDuringTheSearchEndsTheRunWithoutASlide)
{
    ASSERT_EQ(tables().ensure(game.stop_req, game.closing), PatternDatabase::Status::Ready);
    for (const bool exiting : {false, true}) {
        SCOPED_TRACE(exiting);
        game.stop_req = false;
        game.closing = false;
        std::copy(kFarBoard.begin(), kFarBoard.end(), game.board.begin());
        game.mu = 0;
        game.scrambled = true;
        using Clock = std::chrono::steady_clock;
        Clock::time_point asked{};
        std::thread stopper;
        win.on_record = [&](const std::string& l) {
            if (l != kSearching) return;
            stopper = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                asked = Clock::now();
                if (exiting) game.closing = true;
                game.stop_req = true;
            });
        };
        run(MODE_AUTO);
        const double seconds = std::chrono::duration<double>(Clock::now() - asked).count();
        stopper.join();
        win.on_record = nullptr;
        EXPECT_LT(seconds, 1.0);  // generous for sanitizer builds
        const auto s = story();
        const std::vector<std::string> expected = {"Cursor=crHourGlass", kSearching, kStopped, "Sync{", "Label=",
                                                   kShuffling, "ShowMode=3", "Cursor=crDefault", "}Sync"};
        EXPECT_EQ(s, expected);
        EXPECT_TRUE(counts_during_run().empty());
        EXPECT_FALSE(game.stop_req);
    }
}

TEST_F(ShortestRunTest, TablesWithoutMemoryTellTheUserAndTheRunSolvesClassically)
{
    PatternDatabase starved(1u << 20);
    game.demo_count = 2;
    run(MODE_DEMO, starved);
    const auto s = story();
    // Told once; both runs classic.
    ASSERT_GE(s.size(), 4u);
    EXPECT_EQ(s[1], kPreparing);
    EXPECT_EQ(s[2], kNoTables);
    EXPECT_EQ(s[3], kPhase1);
    EXPECT_EQ(count(s, kNoTables), 1u);
    EXPECT_EQ(count(s, kPhase1), 2u);
    EXPECT_EQ(count(s, kDemoNext), 2u);
    EXPECT_EQ(count(s, kSearching), 0u);
}

}  // namespace

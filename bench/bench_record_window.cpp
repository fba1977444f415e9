// The record window with the record at its cap: how long the window takes
// to open over 1,000 hand solves, and how long one more solve (which drops
// the oldest) takes to reach the open window. Offscreen unless a platform
// is set; the solves are three slides each, played on a headless game.
//   bench_record_window [further solves]
#include <QApplication>
#include <QTableView>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/Game.h"
#include "core/HandPlay.h"
#include "core/HeadlessWindow.h"
#include "core/SessionRecord.h"
#include "support/FakePlatform.h"
#include "support/QuietHandGame.h"
#include "ui/RecordWindow.h"

namespace {

using Clock = std::chrono::steady_clock;
double ms_since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Three slides from the goal: the empty cell goes 9 -> 13 -> 14 -> 15.
constexpr Board kThree = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 11, 12, 13, 10, 14, 15};

void solve_three(Game& game, FakePlatform& sys)
{
    game.set_arrangement(kThree);
    for (int cell : {13, 14, 15}) {
        sys.micros += 700000;
        hand_click(game, game.board[cell]);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int further = argc > 1 ? std::atoi(argv[1]) : 3;

    HeadlessWindow win;
    FakePlatform sys;
    Game game(win, sys);
    make_quiet_hand_game(game);
    SessionRecord record(game);
    game.session_record = &record;

    const auto f0 = Clock::now();
    while (record.entries().size() < SessionRecord::kMaxSolves) solve_three(game, sys);
    std::printf("%zu solves recorded in %.0f ms (no window)\n", record.entries().size(), ms_since(f0));

    const auto o0 = Clock::now();
    RecordWindow window(record, game, nullptr);
    window.show_now();
    QApplication::processEvents();
    std::printf("window opened over %zu solves in %.0f ms\n", record.entries().size(), ms_since(o0));

    for (int n = 0; n < further; ++n) {
        const auto s0 = Clock::now();
        solve_three(game, sys);
        QApplication::processEvents();
        std::printf("solve %d at the cap (%zu kept, newest %d) reached the open window in %.1f ms\n",
                    record.entries().back().number, record.entries().size(), record.entries().back().number,
                    ms_since(s0));
    }
    return 0;
}

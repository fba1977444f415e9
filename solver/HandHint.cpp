#include "solver/HandHint.h"

#include <atomic>
#include <cstdio>
#include <thread>

#include "core/HandPlay.h"
#include "solver/OptimalSolver.h"
#include "solver/ShortestRun.h"

const char* const kHintLeft = "あと最短 %d 手です。";
const char* const kHintSolved = "もう完成しています。";
const char* const kHintReady = "最短手順の準備ができました。";
const char* const kHintNoTables = "最短手順の準備に必要なメモリを確保できませんでした。\nヒントは出せません。";

namespace {
constexpr const char* kHintCaption = "Korvane(Ver 1.1)";
std::atomic<bool> hint_running{false};
}  // namespace

HintOutcome hand_hint(Game& game, const std::function<void()>& serve, PatternDatabase& tables)
{
    if (game.mode != MODE_HAND) return HintOutcome::NotHand;
    if (game.is_solved()) {
        game.win.set_memo(kHintSolved);
        return HintOutcome::AlreadySolved;
    }
    // serve() may deliver a second hint command while this one waits.
    if (hint_running.exchange(true)) return HintOutcome::NotHand;

    const std::array<int, 16> start = game.board;
    const bool building = !tables.ready();
    if (building) {
        game.win.set_memo(kShortestPreparing);
        game.win.set_cursor(Cursor::crHourGlass);
    }
    const std::atomic<bool> no_stop{false};
    std::atomic<bool> done{false};
    OptimalSolver::Result r;
    std::thread search([&] {
        r = OptimalSolver(tables).solve(start, no_stop, game.closing);
        done = true;
    });
    while (!done) serve();
    search.join();
    hint_running = false;
    if (building) game.win.set_cursor(Cursor::crDefault);

    if (r.status == OptimalSolver::Status::NoMemory) {
        game.win.message_box(kHintNoTables, kHintCaption, MB_ICONINFORMATION | MB_OK);
        return HintOutcome::NoTables;
    }
    if (r.status != OptimalSolver::Status::Solved || r.tiles.empty() || game.closing ||
        game.mode != MODE_HAND || game.board != start) {
        // The memo no longer says the tables are being prepared.
        if (building && tables.ready() && !game.closing && game.mode == MODE_HAND) game.win.set_memo(kHintReady);
        return HintOutcome::Dropped;
    }

    std::snprintf(game.msg_buf, sizeof game.msg_buf, kHintLeft, r.length() - 1);
    game.win.set_memo(game.msg_buf);
    hand_click(game, r.tiles[0]);
    return HintOutcome::Slid;
}

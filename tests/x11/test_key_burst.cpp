// Quick arrow keys in the real game: 26 presses, 20 ms apart, each sliding a
// tile (left and right in turn). Every key must act on the board as it is
// when pressed, so the game is done with them soon after the last one: the
// board as the keys say and no slide still drawn. Prints the time from the
// last key to that moment; fails past a generous bound (a queue of keys,
// each waiting for its slide, takes seconds).
#include <cstdio>
#include <string>
#include <vector>

#include "GameUnderX.h"

int main()
{
    gux::XServer x;
    if (!gux::on_path("xdotool") || !x.start()) {
        std::printf("SKIPPED: needs Xvfb and xdotool (tools/setup.sh installs them)\n");
        return gux::kSkipped;
    }
    gux::Game game(gux::game_binary(), x.display());
    gux::State s;
    if (!game.start() || !game.shown(&s)) {
        std::printf("FAIL: no window: %s\n", s.text.c_str());
        return 1;
    }
    const std::vector<int> start = game.state().board();
    int empty = 0;
    while (empty < 15 && start[static_cast<size_t>(empty)] != 0) ++empty;
    // Left slides the tile right of the empty cell, Right the one left of it:
    // in turn they move one tile back and forth, an even number of times.
    const bool left_first = empty % 4 < 3;
    std::vector<std::string> args{"key", "--delay", "20"};
    for (int i = 0; i < 26; ++i) args.push_back((i % 2 == 0) == left_first ? "Left" : "Right");
    game.xdo({"windowfocus", "--sync", game.window()});
    game.xdo(args);
    const auto last_key = std::chrono::steady_clock::now();

    const bool settled = game.wait_for(
        [&](const gux::State& st) {
            return st.board() == start && st.f.count("moves") && st.f.at("moves") == "26" && st.f.at("sliding") == "0";
        },
        gux::kPatienceMs, &s);
    const double ms = gux::ms_since(last_key);
    if (!settled) {
        std::printf("FAIL: the keys never settled: %s\n", s.text.c_str());
        return 1;
    }
    std::printf("26 keys: board final and no slide drawn %.0f ms after the last key\n", ms);
    const bool ok = ms < 1500;
    if (!ok) std::printf("FAIL: more than 1500 ms\n");
    game.xdo({"key", "ctrl+x"});
    int status = 0;
    double end_ms = 0;
    game.wait_end(5000, status, end_ms);
    std::printf("%s\n", ok ? "passed" : "FAILED");
    return ok ? 0 : 1;
}

// The real game on larger boards, started with --size: a 5×5 board shows its
// 25 cells and AUTO (Option > 実行モード > 計算機) solves it; during a 10×10
// AUTO run, a stop (実行モード > 人間) brings its notice and then HAND mode, and Exit
// ends the game with status 0. Prints the times; the bounds only catch a
// hang.
//
//   test_large_boards [--bound-ms B]   (the bound of the stop and of Exit)
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "GameUnderX.h"

namespace {

constexpr int kAnimation = 0, kJump = 4;  // Animation > ジャンプ移動
constexpr int kModes = 1, kHand = 0, kAuto = 1;  // 実行モード > 人間, 計算機

std::vector<int> solved(int n)
{
    std::vector<int> b(static_cast<size_t>(n * n));
    std::iota(b.begin(), b.end() - 1, 1);
    b.back() = 0;
    return b;
}

// Starts the game at size n, tiles jumping or sliding at the game's own
// pace; "" when it is ready.
std::string start(gux::Game& g, int n, bool jump)
{
    gux::State s;
    if (!g.start() || !g.shown(&s)) return "no window: " + s.text;
    if (s.f.count("size") == 0 || s.f.at("size") != std::to_string(n)) return "not at size " + std::to_string(n) + ": " + s.text;
    if (s.board().size() != static_cast<size_t>(n * n)) return "the state shows no board of n² cells: " + s.text;
    if (!jump) return "";
    g.option_item(kAnimation, kJump);
    if (!g.wait_for([](const gux::State& st) { return st.f.at("options").find("anim0") != std::string::npos; },
                    gux::kPatienceMs, &s))
        return "the jump was not chosen: " + s.text;
    return "";
}

std::string start_auto(gux::Game& g)
{
    gux::State s;
    g.option_item(kModes, kAuto);
    if (!g.wait_for([](const gux::State& st) { return st.mode() == 2 && st.runs() == 1; }, gux::kPatienceMs, &s))
        return "AUTO did not start: " + s.text;
    return "";
}

}  // namespace

int main(int argc, char** argv)
{
    const int bound_ms = gux::bound_ms(argc, argv, 2000);
    gux::XServer x;
    gux::WindowManager wm;
    if (const int status = gux::start_desktop(x, wm)) return status;
    int failures = 0;
    auto fail = [&](const char* what, const std::string& why) {
        std::printf("FAIL %s: %s\n", what, why.c_str());
        ++failures;
    };

    {  // 5×5: AUTO brings the board home and says so in its box.
        gux::Game game(gux::game_binary(), x.display(), {"--size", "5"});
        gux::State s;
        std::string why = start(game, 5, true);
        const auto t0 = std::chrono::steady_clock::now();
        if (why.empty()) why = start_auto(game);
        if (why.empty() &&
            !game.wait_for([](const gux::State& st) { return st.f.at("modal") == "QMessageBox"; }, gux::kPatienceMs, &s))
            why = "no box at the end of the run: " + s.text;
        if (why.empty() && s.board() != solved(5)) why = "the box came before the goal: " + s.text;
        if (why.empty()) std::printf("5×5 AUTO solved in %.1f s (box shown)\n", gux::ms_since(t0) / 1000);
        else fail("5×5 AUTO", why);
    }

    for (const bool exit : {false, true}) {  // 10×10: a stop, then Exit
        const char* what = exit ? "Exit during a 10×10 AUTO run" : "stop during a 10×10 AUTO run";
        gux::Game game(gux::game_binary(), x.display(), {"--size", "10"});
        gux::State s;
        std::string why = start(game, 10, false);
        if (why.empty()) why = start_auto(game);
        if (!why.empty()) {
            fail(what, why);
            continue;
        }
        usleep(500 * 1000);  // inside the run: tiles sliding
        if (game.state().runs() != 1) {
            fail(what, "the run was over before the stop");
            continue;
        }
        game.xdo({"windowfocus", "--sync", game.window()});
        const auto t0 = std::chrono::steady_clock::now();
        if (exit) {
            game.xdo({"key", "--clearmodifiers", "ctrl+x"});
            int status = 0;
            double ms = 0;
            if (!game.wait_end(bound_ms + 30000, status, ms)) {
                fail(what, "still running 30 s later");
                continue;
            }
            ms = gux::ms_since(t0);
            std::printf("%s: ended in %.1f ms, status %d\n", what, ms, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            if (ms > bound_ms) fail(what, "took longer than " + std::to_string(bound_ms) + " ms");
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail(what, "did not end with status 0");
            continue;
        }
        game.option_item(kModes, kHand);
        if (!game.wait_for([](const gux::State& st) { return st.f.at("modal") == "QMessageBox"; }, bound_ms, &s)) {
            fail(what, "no stop notice within the bound: " + s.text);
            continue;
        }
        std::printf("%s: notice after %.1f ms\n", what, gux::ms_since(t0));
        if (!game.answer_box("Return"))
            fail(what, "the notice did not go");
        else if (!game.wait_for([](const gux::State& st) { return st.mode() == 3 && st.runs() == 0; },
                                gux::kPatienceMs, &s))
            fail(what, "not back in HAND mode: " + s.text);
        else if (s.board().size() != 100)
            fail(what, "the board is not 10×10 after the stop: " + s.text);
        // The box hands the focus back on the window manager's time.
        game.xdo({"windowfocus", "--sync", game.window()});
        game.xdo({"key", "--clearmodifiers", "ctrl+x"});
        int status = 0;
        double ms = 0;
        if (!game.wait_end(gux::kPatienceMs, status, ms))
            fail(what, "Exit after the stop did not end the game: " + game.state(10000).text);
    }
    std::printf("%s\n", failures ? "FAILED" : "passed");
    return failures ? 1 : 0;
}

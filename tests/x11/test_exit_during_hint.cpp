// The real game asked to end while a hint searches an eighty-move board (a
// minute's search): Exit (Ctrl+X), the close box (through openbox, Alt+F4)
// and SIGINT, half a second into the search on the tables packed into the
// game and, for Exit and SIGINT, three seconds in on tables built as in a
// game without packed ones, when the search has had the strong tables'
// build started and waits for it. Each must end with status 0 at once. Prints the time each
// took; the bound checked is a generous one against a hang (the goal is
// 0.3 s).
//
//   test_exit_during_hint [--bound-ms B] [--one-built-case]
#include <csignal>
#include <cstdio>
#include <string>

#include "GameUnderX.h"

namespace {

const char* const kEasy = "1 2 3 4 5 6 7 8 9 10 11 12 13 0 14 15";
const char* const kEighty = "0 12 9 13 15 11 10 14 3 7 2 5 4 8 6 1";
const char* const kSearching = "最短手順を探索しています。";

bool to_clipboard(const std::string& display, const std::string& text)
{
    const std::string cmd =
        "printf '%s' '" + text + "' | DISPLAY=" + display + " timeout 5 xclip -selection clipboard -i >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// A window manager on the display, for the close box; ended with the test.

}  // namespace

int main(int argc, char** argv)
{
    const int bound_ms = gux::bound_ms(argc, argv, 2000);
    gux::XServer x;
    gux::WindowManager wm;
    if (const int status = gux::start_desktop(x, wm, {"xclip"})) return status;
    const char* const ways[] = {"Exit (Ctrl+X)", "close box (Alt+F4)", "SIGINT"};
    int failures = 0;
    // The close box last: a game started after it was seen to get a close
    // request of its own from the window manager at once.
    const struct {
        int way;
        int after_ms;
    } cases[] = {{2, 500}, {0, 500}, {2, 3000}, {0, 3000}, {1, 500}};
    // --one-built-case: the tables built at run time once only (SIGINT), for
    // a sanitizer build, whose game takes most of a minute of processor to
    // build them.
    bool one_built = false;
    for (int i = 1; i < argc; ++i) one_built |= std::string(argv[i]) == "--one-built-case";
    for (const auto& c : cases) {
        const int way = c.way;
        if (one_built && c.after_ms >= 3000 && way != 2) continue;
        gux::Game game(gux::game_binary(), x.display());
        game.build_tables_at_run_time(c.after_ms >= 3000);
        auto fail = [&](const std::string& why) {
            std::printf("FAIL %s: %s\n", ways[way], why.c_str());
            ++failures;
        };
        gux::State s;
        if (!game.start() || !game.shown(&s)) {
            fail("no window: " + s.text);
            continue;
        }
        // The keys go to the focused window: a click on the memo gives the
        // main window the focus (the window manager may not have yet).
        game.xdo({"windowactivate", "--sync", game.window()});
        game.click(80, 230);
        // A first hint on an easy board builds the tables.
        to_clipboard(x.display(), kEasy);
        game.xdo({"key", "--clearmodifiers", "ctrl+v"});
        game.xdo({"key", "--clearmodifiers", "ctrl+h"});
        if (!game.wait_for([](const gux::State& st) { return st.memo() == "最短まであと 1 手（ヒントで一手動かしました）"; }, gux::kPatienceMs, &s)) {
            fail("the first hint never came: " + s.text + (game.alive() ? "" : " (the game ended, status " + std::to_string(game.status()) + ")"));
            continue;
        }
        to_clipboard(x.display(), kEighty);
        game.xdo({"key", "--clearmodifiers", "ctrl+v"});
        game.xdo({"key", "--clearmodifiers", "ctrl+h"});
        if (!game.wait_for([](const gux::State& st) { return st.memo() == kSearching; }, gux::kPatienceMs, &s)) {
            fail("no search under way: " + s.text);
            continue;
        }
        usleep(c.after_ms * 1000);  // well inside the search
        s = game.state();
        if (s.memo() != kSearching) {
            fail("the search ended by itself: " + s.text);
            continue;
        }
        // Timed from before the request is sent: an upper bound of the time
        // the game took.
        const auto t0 = std::chrono::steady_clock::now();
        if (way == 0)
            game.xdo({"key", "--clearmodifiers", "ctrl+x"});
        else if (way == 1)
            game.xdo({"key", "--window", game.window(), "--clearmodifiers", "alt+F4"});
        else
            kill(game.pid(), SIGINT);
        int status = 0;
        double ms = 0;
        if (!game.wait_end(bound_ms, status, ms)) {
            fail("still running " + std::to_string(bound_ms) + " ms later");
            continue;
        }
        ms = gux::ms_since(t0);
        std::printf("%-20s %4d ms into a hint's search: ended in %6.1f ms, %s %d\n", ways[way], c.after_ms, ms,
                    WIFEXITED(status) ? "status" : "signal", WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail("did not end with status 0");
    }
    std::printf("%s\n", failures ? "FAILED" : "passed");
    return failures ? 1 : 0;
}

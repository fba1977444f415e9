// The real game, in the middle of a DEMO run, asked to end from outside:
// SIGTERM, SIGINT, SIGHUP, the same with the stop notice open, and its
// window destroyed under it. Each must end as Exit does: status 0, soon.
// Prints the time each took; the bound checked here is a generous one
// against a hang, not the goal for speed.
#include <csignal>
#include <cstdio>

#include "GameUnderX.h"

namespace {

struct Case {
    const char* what;
    int sig;             // 0: the window is destroyed instead
    bool notice_open;    // STOP first, its notice left open
};

}  // namespace

int main(int argc, char** argv)
{
    const int bound_ms = gux::bound_ms(argc, argv, 2000);
    gux::XServer x;
    if (!gux::on_path("xdotool") || !x.start()) {
        std::printf("SKIPPED: needs Xvfb and xdotool (tools/setup.sh installs them)\n");
        return gux::kSkipped;
    }
    const Case cases[] = {
        {"SIGTERM", SIGTERM, false},
        {"SIGINT", SIGINT, false},
        {"SIGHUP", SIGHUP, false},
        {"SIGTERM with the stop notice open", SIGTERM, true},
        {"window destroyed", 0, false},
    };
    int failures = 0;
    for (const Case& c : cases) {
        gux::Game game(gux::game_binary(), x.display());
        auto fail = [&](const std::string& why) {
            std::printf("FAIL %s: %s\n", c.what, why.c_str());
            ++failures;
        };
        if (!game.start()) {
            fail("the game did not start");
            continue;
        }
        gux::State s;
        if (!game.shown(&s)) {
            fail("no window: " + s.text);
            continue;
        }
        game.click(gux::kDemoX, gux::kButtonsY);
        if (!game.wait_for([](const gux::State& st) { return st.mode() == 1 && st.runs() == 1; }, gux::kPatienceMs, &s)) {
            fail("DEMO did not start: " + s.text);
            continue;
        }
        usleep(400 * 1000);  // well inside the run: tiles sliding
        if (c.notice_open) {
            game.click(gux::kHandX, gux::kButtonsY);  // STOP
            if (!game.wait_for([](const gux::State& st) { return st.f.at("modal") == "QMessageBox"; }, gux::kPatienceMs, &s)) {
                fail("no stop notice: " + s.text);
                continue;
            }
        }
        s = game.state();
        const bool running = s.runs() == 1;
        if (c.sig)
            kill(game.pid(), c.sig);
        else
            game.xdo({"windowclose", game.window()});
        int status = 0;
        double ms = 0;
        if (!game.wait_end(bound_ms, status, ms)) {
            fail("still running " + std::to_string(bound_ms) + " ms later");
            continue;
        }
        std::printf("%-36s ended in %6.1f ms, %s %d (solver run %s)\n", c.what, ms,
                    WIFEXITED(status) ? "status" : "signal", WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status),
                    running ? "under way" : "already over");
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail("did not end with status 0");
    }
    std::printf("%s\n", failures ? "FAILED" : "passed");
    return failures ? 1 : 0;
}

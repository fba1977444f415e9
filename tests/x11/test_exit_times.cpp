// How soon the real game ends when asked to in each state where it has work
// under way: the shortest solver's first table build, an AUTO run with the
// shortest solver, a DEMO run with the classic one, a hand slide, and a box
// open. Ways out: Exit (Ctrl+X), the close box (Alt+F4 under openbox, which
// sends the window manager's close request) and SIGINT. Prints every time;
// a case fails when the game is not gone within the bound, or ends with a
// status other than 0.
//
//   test_exit_times [--bound-ms B]   (default 1000; the build's tests give a
//                                      bound generous against a hang on a busy
//                                      machine: the figures printed are the measure)
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "GameUnderX.h"

namespace {

enum class Way { Exit, CloseBox, Sigint };
const char* way_name(Way w) { return w == Way::Exit ? "Exit" : w == Way::CloseBox ? "close box" : "SIGINT"; }

enum class Where { Build, AutoShortest, DemoClassic, Slide, BoxOpen };
const char* where_name(Where w)
{
    switch (w) {
    case Where::Build: return "table build (AUTO, shortest)";
    case Where::AutoShortest: return "AUTO run, shortest solver";
    case Where::DemoClassic: return "DEMO run, classic solver";
    case Where::Slide: return "hand slide (1-pixel steps)";
    case Where::BoxOpen: return "stop notice open (DEMO)";
    }
    return "";
}

// Brings the game into the state; an empty answer means it got there.
std::string prepare(gux::Game& g, Where where)
{
    gux::State s;
    g.xdo({"windowfocus", "--sync", g.window()});
    switch (where) {
    case Where::Build:
    case Where::AutoShortest:
        g.option_item(5, 1);  // 解法 > 最短手順
        if (!g.wait_for([](const gux::State& st) { return st.f.at("options").find("solver1") != std::string::npos; },
                        gux::kPatienceMs, &s))
            return "the shortest solver was not chosen: " + s.text;
        g.click(gux::kAutoX, gux::kButtonsY);
        if (!g.wait_for([](const gux::State& st) { return st.mode() == 2 && st.runs() == 1; }, gux::kPatienceMs, &s))
            return "AUTO did not start: " + s.text;
        if (where == Where::Build) {
            usleep(200 * 1000);
            s = g.state();
            if (s.f.at("tables") != "0") return "the tables were ready already";
        } else {
            if (!g.wait_for([](const gux::State& st) { return st.f.at("tables") == "1"; }, gux::kPatienceMs, &s))
                return "the tables were never built: " + s.text;
            usleep(300 * 1000);
            if (g.state().runs() != 1) return "the run was over before the way out";
        }
        return "";
    case Where::DemoClassic:
    case Where::BoxOpen:
        g.click(gux::kDemoX, gux::kButtonsY);
        if (!g.wait_for([](const gux::State& st) { return st.mode() == 1 && st.runs() == 1; }, gux::kPatienceMs, &s))
            return "DEMO did not start: " + s.text;
        usleep(400 * 1000);
        if (where == Where::BoxOpen) {
            g.click(gux::kHandX, gux::kButtonsY);  // STOP
            if (!g.wait_for([](const gux::State& st) { return st.f.at("modal") == "QMessageBox"; }, gux::kPatienceMs, &s))
                return "no stop notice: " + s.text;
        }
        return "";
    case Where::Slide:
        g.option_item(0, 0);  // Animation > 1 pixel
        if (!g.wait_for([](const gux::State& st) { return st.f.at("options").find("anim1,") != std::string::npos; },
                        gux::kPatienceMs, &s))
            return "the 1-pixel step was not chosen: " + s.text;
    {
        // Up slides the tile below the empty cell, Down the one above it.
        const std::vector<int> board = g.state().board();
        int empty = 0;
        while (empty < 15 && board.size() == 16 && board[static_cast<size_t>(empty)] != 0) ++empty;
        g.xdo({"key", "--clearmodifiers", empty < 12 ? "Up" : "Down"});
        return "";
    }
    }
    return "";
}

}  // namespace

int main(int argc, char** argv)
{
    const int bound_ms = gux::bound_ms(argc, argv, 1000);

    gux::XServer x;
    gux::WindowManager wm;
    if (const int status = gux::start_desktop(x, wm)) return status;

    const Where wheres[] = {Where::Build, Where::AutoShortest, Where::DemoClassic, Where::Slide, Where::BoxOpen};
    int failures = 0;
    for (Where where : wheres) {
        for (Way way : {Way::Exit, Way::CloseBox, Way::Sigint}) {
            // A box has the focus: the main window's keys do not reach it.
            if (where == Where::BoxOpen && way != Way::Sigint) continue;
            gux::Game game(gux::game_binary(), x.display());
            // The first table build: as in a game without packed tables,
            // whose unpacking is over too soon to be caught.
            game.build_tables_at_run_time(where == Where::Build);
            auto fail = [&](const std::string& why) {
                std::printf("FAIL %s, %s: %s\n", where_name(where), way_name(way), why.c_str());
                ++failures;
            };
            gux::State s;
            if (!game.start() || !game.shown(&s)) {
                fail("no window: " + s.text);
                continue;
            }
            const std::string why = prepare(game, where);
            if (!why.empty()) {
                fail(why);
                continue;
            }
            if (way != Way::Sigint) game.xdo({"windowfocus", "--sync", game.window()});
            const auto t0 = std::chrono::steady_clock::now();
            if (way == Way::Sigint) {
                kill(game.pid(), SIGINT);
            } else {
                game.xdo({"key", "--clearmodifiers", way == Way::Exit ? "ctrl+x" : "alt+F4"});
            }
            int status = 0;
            double ms = 0;
            const bool ended = game.wait_end(bound_ms + 30000, status, ms);
            ms = gux::ms_since(t0);
            if (!ended) {
                fail("still running 30 s later");
                continue;
            }
            std::printf("%-30s %-9s ended in %7.1f ms, %s %d\n", where_name(where), way_name(way), ms,
                        WIFEXITED(status) ? "status" : "signal",
                        WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
            if (ms > bound_ms) fail("took longer than " + std::to_string(bound_ms) + " ms");
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail("did not end with status 0");
        }
    }
    std::printf("%s\n", failures ? "FAILED" : "passed");
    return failures ? 1 : 0;
}

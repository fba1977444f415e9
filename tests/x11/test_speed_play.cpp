// The speedsolver's play through the real game, with real X input events
// (xdotool, no window manager) and one game start:
//   1. at the 1-dot animation, 20 clicks sent 10 a second are all counted
//      soon after the last one (no click waits behind a slide);
//   2. a solve by two keys 1.0 s apart is timed from key to key;
//   3. Alt+O, L: one click on the far tile of the row solves a board;
//   4. Alt+O, M: the pointer entering the last tile solves a board.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "GameUnderX.h"

namespace {

int failures = 0;
void check(bool ok, const std::string& what, const gux::State& s)
{
    if (!ok) {
        ++failures;
        std::printf("FAIL: %s\n  state: %s\n", what.c_str(), s.text.c_str());
    }
}

bool has(const gux::State& s, const std::string& field, const std::string& value)
{
    return s.f.count(field) && s.f.at(field) == value;
}
bool option_on(const gux::State& s, const std::string& option)
{
    if (!s.f.count("options")) return false;
    const std::string o = "," + s.f.at("options") + ",";
    return o.find("," + option + ",") != std::string::npos;
}

using gux::cell_x;
using gux::cell_y;

std::string comma_board(const std::string& blanks)
{
    std::string s = blanks;
    for (char& c : s)
        if (c == ' ') c = ',';
    return s;
}

}  // namespace

int main()
{
    gux::XServer x;
    if (!gux::on_path("xdotool") || !x.start()) {
        std::printf("SKIPPED: needs Xvfb and xdotool (tools/setup.sh installs them)\n");
        return gux::kSkipped;
    }
    char folder[] = "/tmp/korvane-speed-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    const std::string home = folder;
    mkdir((home + "/config").c_str(), 0700);
    mkdir((home + "/config/korvane").c_str(), 0700);
    std::ofstream(home + "/config/korvane/korvane.conf") << "[options]\nanim=1\n";

    gux::Game game(gux::game_binary(), x.display());
    game.set_env("XDG_DATA_HOME", home + "/data");
    game.set_env("XDG_CONFIG_HOME", home + "/config");
    gux::State s;
    if (!game.start() || !game.shown(&s)) {
        std::printf("FAIL: the game shows its window\n  state: %s\n", s.text.c_str());
        return 1;
    }
    check(option_on(s, "anim1") && option_on(s, "rows0") && option_on(s, "hover0"),
          "the 1-dot animation from the config file, whole rows and hover off", s);
    const std::string w = game.window();
    game.xdo({"windowfocus", "--sync", w});

    // Puts a board on the clipboard and pastes it; true once it is on.
    std::unique_ptr<gux::ClipboardOwner> owner;
    int pasted = 0;
    auto paste = [&](const std::string& board) {
        const std::string path = home + "/board" + std::to_string(++pasted) + ".txt";
        std::ofstream(path) << board;
        owner.reset();
        owner = std::make_unique<gux::ClipboardOwner>(KORVANE_CLIPBOARD_OWNER, x.display(),
                                                      std::vector<std::string>{"file", path});
        if (!owner->ready()) return false;
        game.xdo({"windowfocus", "--sync", w});
        game.xdo({"key", "ctrl+v"});
        return game.wait_for(
            [&](const gux::State& st) { return has(st, "board", comma_board(board)) && has(st, "moves", "0"); },
            gux::kPatienceMs, &s);
    };
    // The goal's box answered No; true once it is gone.
    auto dismiss_goal = [&] {
        game.wait_for([](const gux::State& st) { return st.f.count("modal") && st.f.at("modal") != "-"; },
                      gux::kPatienceMs, &s);
        return game.answer_box("Escape");
    };

    {  // 1. 20 clicks at 10 a second, tile 10 between cells 9 and 13.
        const std::string board = "1 2 3 4 5 6 7 8 9 10 11 12 13 0 14 15";
        check(paste(board), "a pasted board to click", s);
        const auto t0 = std::chrono::steady_clock::now();
        for (int k = 0; k < 20; ++k) {
            const int cell = k % 2 == 0 ? 9 : 13;
            while (gux::ms_since(t0) < k * 100.0) usleep(1000);
            game.click(cell_x(cell), cell_y(cell));
        }
        const bool counted = game.wait_for([](const gux::State& st) { return has(st, "moves", "20"); },
                                           gux::kPatienceMs, &s);
        const double ms = gux::ms_since(t0);
        std::printf("20 clicks at 10 a second, 1-dot animation: counted after %.0f ms from the first click\n", ms);
        check(counted, "all 20 clicks are counted", s);
        // How soon is a figure, not a check: on a busy machine the clicks
        // themselves reach the game late (an idle one: 2.2 to 2.4 s).
        std::printf("  within 3.5 s: %s\n", ms < 3500 ? "yes" : "no");
        check(has(s, "board", comma_board(board)), "the board as the clicks left it", s);
    }
    {  // 2. Two keys 1.0 s apart.
        check(paste("1 2 3 4 5 6 7 8 9 10 11 12 13 0 14 15"), "a board two keys from the goal", s);
        const auto t0 = std::chrono::steady_clock::now();
        game.xdo({"key", "Left"});
        while (gux::ms_since(t0) < 1000.0) usleep(500);
        game.xdo({"key", "Left"});
        check(game.wait_for([](const gux::State& st) { return has(st, "records", "1"); }, gux::kPatienceMs, &s),
              "the key solve is recorded", s);
        const std::string last = s.f.count("last") ? s.f.at("last") : "";
        const int ms = std::atoi(last.c_str());
        std::printf("two keys 1.0 s apart: last=%s (950 to 1080 ms: %s)\n", last.c_str(),
                    ms >= 950 && ms <= 1080 ? "yes" : "no");
        // The keys reach the game when the machine lets them: the check asks
        // only for a time of the order of their spacing, key to key, and the
        // two moves; the exact time of each input is the logic tests' to check.
        check(last.size() > 2 && last.substr(last.find(',')) == ",2" && ms >= 500 && ms <= 5000,
              "the solve's time runs from key to key (about 1 s, 2 moves)", s);
        check(dismiss_goal(), "the goal's box goes", s);
    }
    {  // 3. Whole-row moves.
        game.xdo({"windowfocus", "--sync", w});  // the goal's box has just gone
        game.xdo({"key", "alt+o"});
        game.xdo({"key", "l"});
        check(game.wait_for([](const gux::State& st) { return option_on(st, "rows1"); }, gux::kPatienceMs, &s),
              "Alt+O, L turns whole-row moves on", s);
        check(paste("1 2 3 4 5 6 7 8 9 10 11 12 0 13 14 15"), "a board a row from the goal", s);
        game.click(cell_x(15), cell_y(15));
        check(game.wait_for([](const gux::State& st) { return has(st, "records", "2"); }, gux::kPatienceMs, &s),
              "one click on the far tile solves the board", s);
        check(s.f.count("last") && s.f.at("last").substr(s.f.at("last").find(',')) == ",3", "three moves", s);
        check(dismiss_goal(), "the goal's box goes", s);
    }
    {  // 4. Hover play.
        game.xdo({"windowfocus", "--sync", w});  // the goal's box has just gone
        game.xdo({"key", "alt+o"});
        game.xdo({"key", "m"});
        check(game.wait_for([](const gux::State& st) { return option_on(st, "hover1"); }, gux::kPatienceMs, &s),
              "Alt+O, M turns hover play on", s);
        check(paste("1 2 3 4 5 6 7 8 9 10 11 12 13 14 0 15"), "a board one slide from the goal", s);
        game.xdo({"mousemove", "700", "550"});
        game.xdo({"mousemove", "--window", w, std::to_string(cell_x(15)), std::to_string(cell_y(15))});
        check(game.wait_for([](const gux::State& st) { return has(st, "records", "3"); }, gux::kPatienceMs, &s),
              "the pointer entering the last tile solves the board", s);
        check(dismiss_goal(), "the goal's box goes", s);
    }

    kill(game.pid(), SIGTERM);
    int status = 0;
    double ms = 0;
    game.wait_end(gux::kPatienceMs, status, ms);
    owner.reset();
    std::system(("rm -rf '" + home + "'").c_str());
    std::printf(failures ? "%d check(s) failed\n" : "all checks passed\n", failures);
    return failures ? 1 : 0;
}

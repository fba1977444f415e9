// A seeded monkey run of the real game on a private X server: random but
// plausible input (mode buttons, tiles, menus by mouse and by Alt+letter,
// every option and the live distance, shortcuts, arrow keys, Escape, boxes,
// the About and notes windows, the record window and its buttons, the
// clipboard, now and then a pasted board solved by one key, boards of 3×3
// to 5×5), weighted towards input during AUTO and DEMO, then Exit. After
// every burst: the game lives and answers within 2 s, at most one solver
// run exists, the mode display shows exactly the game's mode, the board is
// a permutation of 0..n²-1 for the size n it shows that can be solved, and
// the record of solves never shrinks.
//
//   test_monkey [--seed S] [--actions N] [--seconds T]
//
// A failure names the seed and the last 20 actions, so it can be replayed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <set>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "GameUnderX.h"

namespace {

struct Monkey {
    Monkey(gux::Game& g, unsigned seed, std::string display) : game(g), rng(seed), display_(std::move(display)) {}
    gux::Game& game;
    std::mt19937 rng;
    std::deque<std::string> last;  // the last 20 actions
    long actions = 0, checks = 0;
    int mode = 3;                   // as last seen
    int size = 4;                   // the board's width, as last seen
    std::string modal = "-";
    long during_runs = 0;
    bool menu_touched = false;  // a menu may have been left open
    long turns = 0;             // calls of one_action
    std::string display_;

    int pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return pick(100) < percent; }

    void note(const std::string& what)
    {
        ++actions;
        if (mode != 3) ++during_runs;
        last.push_back(what);
        if (last.size() > 20) last.pop_front();
    }
    void key(const std::string& k)
    {
        note("key " + k);
        game.xdo({"key", "--clearmodifiers", k});
    }
    void click(int x, int y, const std::string& what)
    {
        note("click " + what + " (" + std::to_string(x) + "," + std::to_string(y) + ")");
        game.click(x, y);
    }

    // Main menu items reached with Down from the first: never more than
    // three, so Exit (the last, after at least four enabled items) is never
    // chosen by chance; Exit comes at the end only.
    void menu_main_by_keys()
    {
        menu_touched = true;
        if (chance(50)) {
            key("alt+m");
        } else {
            click(22, 10, "menu Main");
        }
        const int r = pick(10);
        if (r < 5) {
            static const char* letters[] = {"h", "u", "c", "v", "r"};  // hint, undo, copy, paste, record
            key(letters[r]);
            key("Escape");  // a disabled item leaves the menu open
        } else if (r < 8) {
            // From the first item (Home): a menu opened by mouse has no
            // item active, or the one last used, which may be Exit.
            key("Home");
            for (int i = pick(4); i > 0; --i) key("Down");
            key("Return");
        } else {
            key("Escape");
        }
    }
    // Option menu: submenu sub, item (Home makes both counts exact;
    // disabled items are skipped by Down).
    void option_item(int sub, int item, bool by_mouse)
    {
        menu_touched = true;
        if (by_mouse)
            click(73, 10, "menu Option");
        else
            key("alt+o");
        key("Home");
        for (int i = 0; i < sub; ++i) key("Down");
        key("Right");
        key("Home");
        for (int i = 0; i < item; ++i) key("Down");
        key("Return");
    }
    // Animation, run mode, sound, shuffle count, DEMO count, solver, board
    // size (its first three: 3×3 to 5×5; the larger boards have a test of
    // their own). The language and the step menu are left alone.
    static constexpr int kSubmenus = 7;
    static constexpr int kItems[kSubmenus] = {5, 3, 2, 6, 5, 2, 3};
    // The live distance, by its letter.
    void toggle_live_distance()
    {
        menu_touched = true;
        key("alt+o");
        key("d");
    }
    void menu_option()
    {
        if (chance(8)) {
            toggle_live_distance();
            return;
        }
        const int sub = pick(kSubmenus);
        if (chance(10)) {
            menu_touched = true;
            key("alt+o");
            key("Right");
            key("Escape");
            key("Escape");
            return;
        }
        option_item(sub, pick(kItems[sub]), chance(30));
    }
    // Every option value in turn (the run-mode items excepted: they are
    // the mode buttons' commands, which come often enough). Jump moves are
    // followed at once by a sliding step, so that runs stay watchable; a
    // smaller or larger board, by the 4×4 one.
    int sweep_next = 0;
    void option_sweep()
    {
        static const int kSweep[][2] = {{0, 0}, {0, 2}, {0, 3}, {0, 4}, {0, 1}, {2, 1}, {2, 0}, {3, 0},
                                        {3, 1}, {3, 3}, {3, 4}, {3, 5}, {3, 2}, {4, 0}, {4, 2}, {4, 3},
                                        {4, 4}, {4, 1}, {5, 1}, {5, 0}, {6, 0}, {6, 1}, {6, 2}, {6, 1}};
        const auto& e = kSweep[sweep_next++ % (sizeof kSweep / sizeof kSweep[0])];
        option_item(e[0], e[1], false);
    }

    void menu_help()
    {
        menu_touched = true;
        if (chance(50))
            key("alt+h");
        else
            click(124, 10, "menu Help");
        const int r = pick(4);
        if (r == 0)
            key("a");  // About
        else if (r == 1) {
            key("Down");
            key("Return");  // usage notes
        } else if (r == 2) {
            key("Return");
        } else {
            key("Escape");
        }
    }
    // Closes one of the About / notes windows, if one is open.
    void close_secondary()
    {
        const std::string out = gux::run(game_display(), {"xdotool", "search", "--onlyvisible", "--pid",
                                                           std::to_string(game.pid())});
        std::stringstream s(out);
        std::vector<std::string> others;
        for (std::string w; s >> w;)
            if (w != game.window()) others.push_back(w);
        if (others.empty()) return;
        const std::string w = others[static_cast<size_t>(pick(static_cast<int>(others.size())))];
        note("close window " + w);
        game.xdo({"windowfocus", "--sync", w});
        game.xdo({"key", "--clearmodifiers", "Return"});
    }
    const std::string& game_display() const { return display_; }

    // Keys go to the window with the input focus: an About or notes window
    // may have taken it.
    void focus_main()
    {
        note("focus the main window");
        game.xdo({"windowfocus", "--sync", game.window()});
    }

    // The record window (Ctrl+R) and, with the focus in it, a row, its
    // buttons (the table, then もう一度, then コピー in the focus chain) or
    // Escape, which closes it.
    void record_window()
    {
        focus_main();
        key("ctrl+r");
        const int r = pick(5);
        if (r == 0) {
            key(chance(50) ? "Down" : "Up");
        } else if (r == 1) {
            key("Tab");
            key("space");
        } else if (r == 2) {
            key("Tab");
            key("Tab");
            key("space");
        } else if (r == 3) {
            key("Escape");
        }
    }
    // A board one slide from the goal, pasted and solved with the arrow key:
    // a solve for the record.
    void easy_solve()
    {
        const std::string text = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 0 15";
        note("clipboard '" + text + "'");
        std::system(("printf '%s' '" + text + "' | DISPLAY=" + display_ +
                     " timeout 5 xclip -selection clipboard -i >/dev/null 2>&1").c_str());
        focus_main();
        key("ctrl+v");
        key("Left");
    }

    void clipboard()
    {
        if (chance(30)) {
            easy_solve();
            return;
        }
        // A board on the clipboard for the paste command: solvable, not, or no board.
        std::vector<int> cells(16);
        for (int i = 0; i < 16; ++i) cells[static_cast<size_t>(i)] = (i + 1) % 16;
        std::shuffle(cells.begin(), cells.end(), rng);
        std::string text;
        for (int c : cells) text += (text.empty() ? "" : " ") + std::to_string(c);
        if (chance(20)) text = "17 x";
        note("clipboard '" + text + "'");
        const std::string cmd = "printf '%s' '" + text + "' | DISPLAY=" + display_ +
                                " timeout 5 xclip -selection clipboard -i >/dev/null 2>&1";
        std::system(cmd.c_str());
    }

    void one_action()
    {
        if (++turns % 25 == 0) {
            focus_main();
            option_sweep();
            return;
        }
        // Boxes get an answer most of the time (and are left open now and then).
        if (modal != "-" && chance(70)) {
            static const char* answers[] = {"Return", "Escape", "space", "y", "n", "alt+y", "alt+n"};
            key(answers[pick(7)]);
            return;
        }
        const bool in_run = mode != 3;
        int r = pick(100);
        if (!in_run && r < 60) r = 0;  // in HAND, start runs more often
        if (r < 12) {
            // Mode buttons: DEMO and AUTO more than HAND/STOP.
            const int b = in_run ? pick(10) : pick(9);
            if (b < (in_run ? 4 : 6))
                click(gux::kDemoX, gux::kButtonsY, "DEMO");
            else if (b < 8)
                click(gux::auto_x(size), gux::kButtonsY, "AUTO");
            else
                click(gux::hand_x(size), gux::kButtonsY, "HAND/STOP");
        } else if (r < 32) {
            // The Main menu, if still open, lies over the tiles with Exit
            // over the bottom row: close it first.
            if (menu_touched) key("Escape");
            menu_touched = false;
            const int cell = pick(size * size);
            click(gux::cell_x(cell, size), gux::cell_y(cell, size), "tile cell " + std::to_string(cell));
        } else if (r < 44) {
            static const char* arrows[] = {"Up", "Down", "Left", "Right"};
            key(arrows[pick(4)]);
        } else if (r < 56) {
            static const char* shortcuts[] = {"ctrl+n", "ctrl+h", "ctrl+z", "ctrl+c", "ctrl+v", "ctrl+r"};
            key(shortcuts[pick(6)]);
        } else if (r < 66) {
            menu_main_by_keys();
        } else if (r < 80) {
            menu_option();
        } else if (r < 84) {
            menu_help();
        } else if (r < 88) {
            close_secondary();
        } else if (r < 90) {
            clipboard();
        } else if (r < 91) {
            focus_main();
        } else if (r < 93) {
            record_window();
        } else if (r < 95) {
            static const char* stray[] = {"Return", "Escape", "space", "Tab", "a", "F1"};
            key(stray[pick(6)]);
        } else {
            // Mouse on the menu bar and on the popup's upper rows.
            menu_touched = true;
            const int title = pick(3);
            static const int xs[] = {22, 73, 124};
            click(xs[title], 10, "menu title");
            const int rows = title == 0 ? 2 : 6;
            click(xs[title] + 20, 20 + 10 + 22 * pick(rows), "menu row");
            if (title == 0) key("Escape");  // never leave Main open: Exit is in it
        }
    }
};

// The mode display: the mode's menu item alone checked; the buttons of the
// mode shown (DEMO hides AUTO, AUTO hides DEMO); at most one pressed, and
// that one the mode's own or, while a stopped run winds down, STOP. (A click
// on the pressed button raises it, so none pressed is a state of every mode.)
bool display_matches_mode(const gux::State& s)
{
    static const char* kShown[] = {"", "SBdemo,SBhand", "SBauto,SBhand", "SBdemo,SBauto,SBhand"};
    static const char* kButton[] = {"", "SBdemo", "SBauto", "SBhand"};
    static const char* kItem[] = {"", "Mdemo", "Mauto", "Mhand"};
    const int m = s.mode();
    if (m < 1 || m > 3) return false;
    const std::string pressed = s.f.count("pressed") ? s.f.at("pressed") : "?";
    return s.f.at("menu") == kItem[m] && s.f.at("shown") == kShown[m] &&
           (pressed == "-" || pressed == kButton[m] || (m != 3 && pressed == "SBhand"));
}

// Whether b is a board of n×n cells, each of 0..n²-1 once, that can be solved.
bool solvable_permutation(const std::vector<int>& b, int n)
{
    const int cells = n * n;
    if (n < 3 || static_cast<int>(b.size()) != cells) return false;
    std::vector<int> seen(static_cast<size_t>(cells), 0);
    for (int v : b) {
        if (v < 0 || v >= cells || seen[static_cast<size_t>(v)]++) return false;
    }
    // Each slide exchanges the empty cell with a neighbour: the permutation's
    // parity and the empty cell's distance from its home change together.
    int inversions = 0, empty = 0;
    std::vector<int> v(b);
    for (int i = 0; i < cells; ++i) {
        if (v[static_cast<size_t>(i)] == 0) v[static_cast<size_t>(i)] = cells, empty = i;
    }
    for (int i = 0; i < cells; ++i)
        for (int j = i + 1; j < cells; ++j) inversions += v[static_cast<size_t>(i)] > v[static_cast<size_t>(j)];
    const int distance = (n - 1 - empty / n) + (n - 1 - empty % n);
    return inversions % 2 == distance % 2;
}

}  // namespace

int main(int argc, char** argv)
{
    unsigned seed = 20261215;
    long want_actions = 1500;
    double seconds = 120;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seed")) seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (!std::strcmp(argv[i], "--actions")) want_actions = std::atol(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seconds")) seconds = std::atof(argv[i + 1]);
    }
    gux::XServer x;
    if (!gux::on_path("xdotool") || !gux::on_path("xclip") || !x.start()) {
        std::printf("SKIPPED: needs Xvfb, xdotool and xclip (tools/setup.sh installs them)\n");
        return gux::kSkipped;
    }
    std::printf("monkey: seed %u, %ld actions over about %.0f s\n", seed, want_actions, seconds);
    std::fflush(stdout);

    std::set<std::string> options_seen;
    std::set<int> sizes_seen;
    long records = 0;
    long copy_checks = 0, copies_missed = 0;
    gux::Game game(gux::game_binary(), x.display());
    Monkey m(game, seed, x.display());
    const auto t0 = std::chrono::steady_clock::now();
    auto fail = [&](const std::string& why) {
        std::printf("FAIL after %ld actions, %ld checks, %.1f s: %s\n", m.actions, m.checks, gux::ms_since(t0) / 1000,
                    why.c_str());
        std::printf("replay with: --seed %u --actions %ld\nlast actions:\n", seed, want_actions);
        for (const auto& a : m.last) std::printf("  %s\n", a.c_str());
        return 1;
    };
    if (!game.start() || !game.wait_window(gux::kPatienceMs)) return fail("the game did not show its window");

    while (m.actions < want_actions) {
        const int burst = 2 + m.pick(4);
        for (int i = 0; i < burst && m.actions < want_actions; ++i) {
            m.one_action();
            if (!game.alive()) break;  // the last action listed is the one that ended it
            // Spread the actions over the time asked for.
            const double due = seconds * 1000.0 * static_cast<double>(m.actions) / static_cast<double>(want_actions);
            const double ahead = due - gux::ms_since(t0);
            if (ahead > 0) usleep(static_cast<useconds_t>(ahead * 1000));
        }
        // The checks.
        if (!game.alive()) {
            const int st = game.status();
            return fail(std::string("the game ended: ") + (WIFEXITED(st) ? "status " : "signal ") +
                        std::to_string(WIFEXITED(st) ? WEXITSTATUS(st) : WTERMSIG(st)));
        }
        const gux::State s = game.state();
        ++m.checks;
        if (!s.ok) {
            // Ended meanwhile? Then say how.
            int st = 0;
            double ms = 0;
            if (game.wait_end(1000, st, ms))
                return fail(std::string("no answer: the game ended: ") + (WIFEXITED(st) ? "status " : "signal ") +
                            std::to_string(WIFEXITED(st) ? WEXITSTATUS(st) : WTERMSIG(st)));
            return fail("no answer");
        }
        if (s.runs() > 1) return fail("two solver runs: " + s.text);
        if (!display_matches_mode(s)) return fail("mode display does not match the mode: " + s.text);
        const int size = s.f.count("size") ? std::atoi(s.f.at("size").c_str()) : 0;
        sizes_seen.insert(size);
        if (!solvable_permutation(s.board(), size)) return fail("board is not a solvable permutation: " + s.text);
        const long now_records = std::stol(s.f.at("records"));
        if (now_records < records || now_records > 1000) return fail("the record shrank or overflowed: " + s.text);
        records = now_records;
        m.mode = s.mode();
        m.size = size;
        m.modal = s.f.at("modal");
        std::stringstream opts(s.f.at("options"));
        for (std::string o; std::getline(opts, o, ',');) options_seen.insert(o);

        // Now and then in HAND mode: the copy command puts the board on the
        // clipboard as its numbers separated by blanks.
        if (m.mode == 3 && m.modal == "-" && m.chance(15)) {
            // A marker first: if it is still there, the key never reached
            // the window (a menu or another window had it), which is no fault.
            const std::string marker = "monkey-" + std::to_string(m.actions);
            std::system(("printf '%s' '" + marker + "' | DISPLAY=" + x.display() +
                         " timeout 5 xclip -selection clipboard -i >/dev/null 2>&1").c_str());
            m.key("Escape");
            m.key("Escape");
            m.focus_main();
            // The Escapes may have gone to another window, leaving a hint
            // pending; its answer slides a tile whenever it comes. The board
            // is read before the key and after it, and compared only when
            // nothing moved it in between.
            const gux::State before = game.state();
            m.key("ctrl+c");
            usleep(200 * 1000);
            const gux::State now = game.state();
            const std::string text =
                gux::run(x.display(), {"timeout", "5", "xclip", "-selection", "clipboard", "-o"});
            std::vector<int> copied;
            std::stringstream words(text);
            for (int v; words >> v;) copied.push_back(v);
            if (text == marker) {
                ++copies_missed;
                continue;
            }
            ++m.checks;
            ++copy_checks;
            if (!now.ok || now.mode() != 3) continue;  // a box or a run came in between
            if (!before.ok || before.board() != now.board() || before.f.at("moves") != now.f.at("moves")) continue;
            if (copied != now.board()) return fail("copied board '" + text + "' is not the board: " + now.text);
        }
    }

    // Exit at the end: boxes answered, menus closed, then Ctrl+X. Return
    // answers a box; Escapes close what Return only goes round: the record's
    // export dialog asks whether to replace a file of the name it offers,
    // and its default answer, no, opens the dialog again.
    // The box need not have the focus (another window of the game may):
    // each window on the screen but the main one is given it in turn, and
    // the windows the box blocks drop the key.
    for (int i = 0; i < 20; ++i) {
        const gux::State s = game.state();
        if (!s.ok) return fail("no answer before Exit");
        if (s.f.at("modal") == "-") break;
        std::stringstream ids(gux::run(x.display(), {"xdotool", "search", "--onlyvisible", "--name", "."}));
        for (std::string id; ids >> id;) {
            if (id == game.window()) continue;
            game.xdo({"windowfocus", "--sync", id});
            m.key(i < 10 ? "Return" : "Escape");
        }
        usleep(100 * 1000);
    }
    m.focus_main();
    m.key("Escape");
    m.key("Escape");
    m.focus_main();
    const std::string mode_at_exit = std::to_string(m.mode);
    m.key("ctrl+x");
    int status = 0;
    double ms = 0;
    if (!game.wait_end(10000, status, ms)) {
        // Exit by its menu item if the shortcut did not reach the window.
        m.focus_main();
        m.key("alt+m");
        m.key("Up");
        m.key("Return");
        if (!game.wait_end(10000, status, ms)) {
            // What the game says it shows, and the windows on the screen.
            const gux::State s = game.state();
            const std::string windows = gux::run(x.display(), {"xdotool", "search", "--onlyvisible", "--name", "."});
            std::string names;
            std::stringstream ids(windows);
            for (std::string id; ids >> id;)
                names += " '" + gux::run(x.display(), {"xdotool", "getwindowname", id}) + "'";
            return fail("still running 20 s after Exit: " + (s.ok ? s.text : std::string("no answer")) +
                        "; windows:" + names);
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return fail("Exit ended with " + std::string(WIFEXITED(status) ? "status " : "signal ") +
                    std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status)));
    std::string seen;
    for (const auto& o : options_seen) seen += " " + o;
    std::printf("monkey: option values seen (of 5 steps, 5 shuffles, 5 DEMO counts, 2 sounds, 2 solvers, live distance off and on, uniform off and on):%s\n",
                seen.c_str());
    std::string sizes;
    for (int n : sizes_seen) sizes += " " + std::to_string(n) + "×" + std::to_string(n);
    std::printf("monkey: board sizes seen:%s\n", sizes.c_str());
    std::printf("monkey: %ld copy checks (%ld copy keys that reached no window), %ld hand solves recorded\n",
                copy_checks, copies_missed, records);
    std::printf("monkey: seed %u, %ld actions (%ld during AUTO or DEMO), %ld checks, %.2f minutes, "
                "Exit in mode %s ended in %.0f ms with status 0\n",
                seed, m.actions, m.during_runs, m.checks, gux::ms_since(t0) / 60000, mode_at_exit.c_str(), ms);
    return 0;
}

#pragma once
// Drives the real game binary on a private X server (Xvfb): starts both,
// sends input through xdotool, asks the game for its state (SIGUSR1 with
// KORVANE_TEST_STATE set: one line on its standard output) and watches how
// it ends. Plain POSIX; no Qt on this side.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace gux {

// Exit code that ctest counts as "skipped" (SKIP_RETURN_CODE).
constexpr int kSkipped = 77;
// The bound a test of the game's ways out checks, in ms: --bound-ms N on its
// command line (the sanitizer builds give a larger one), else fallback.
inline int bound_ms(int argc, char** argv, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--bound-ms") return std::atoi(argv[i + 1]);
    return fallback;
}

// The game under test: the one built beside the test (KORVANE_GAME, given
// when it is compiled), or the one the environment's KORVANE_GAME names: a
// sanitizer build runs these drivers against its own game.
inline std::string game_binary()
{
    const char* named = std::getenv("KORVANE_GAME");
    return named && *named ? named : KORVANE_GAME;
}

// How long a test waits for an answer from the game: long enough that only a
// hang reaches it, however busy the machine or slow the build.
constexpr int kPatienceMs = 5 * 60 * 1000;

inline bool on_path(const char* tool)
{
    const std::string cmd = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

inline double ms_since(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Runs a program with the display set; returns its standard output.
inline std::string run(const std::string& display, const std::vector<std::string>& argv, int* status = nullptr)
{
    int out[2];
    if (pipe(out) != 0) return "";
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        dup2(out[1], 1);
        const int null_fd = open("/dev/null", O_WRONLY);
        dup2(null_fd, 2);
        close(out[0]);
        std::vector<char*> a;
        for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
        a.push_back(nullptr);
        execvp(a[0], a.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    if (status) *status = st;
    return text;
}

class XServer {
public:
    // False when Xvfb is missing or does not come up.
    bool start(const std::string& screen = "800x600")
    {
        if (!on_path("Xvfb")) return false;
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int null_fd = open("/dev/null", O_WRONLY);
            dup2(null_fd, 1);
            dup2(null_fd, 2);
            const std::string fd = std::to_string(fds[1]);
            // -noreset: otherwise the server resets when one game's last
            // connection closes, and the next game, connecting meanwhile,
            // is turned away.
            const std::string depth = screen + "x24";
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", depth.c_str(), "-nolisten", "tcp", "-noreset",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c;
        pollfd p{fds[0], POLLIN, 0};
        while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return false;
        display_ = ":" + number;
        // Ready once a client gets an answer from it.
        for (int i = 0; i < 100; ++i) {
            int st = 0;
            run(display_, {"xdotool", "getdisplaygeometry"}, &st);
            if (WIFEXITED(st) && WEXITSTATUS(st) == 0) return true;
            usleep(100 * 1000);
        }
        return false;
    }
    ~XServer()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// openbox on the private server, for what needs a window manager (the
// close box, frames).
class WindowManager {
public:
    bool start(const std::string& display)
    {
        pid_ = fork();
        if (pid_ == 0) {
            setenv("DISPLAY", display.c_str(), 1);
            const int null_fd = open("/dev/null", O_WRONLY);
            dup2(null_fd, 1);
            dup2(null_fd, 2);
            execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
            _exit(127);
        }
        // Ready once it has taken the root window's focus handling: give it
        // a moment, then make sure it still runs.
        usleep(500 * 1000);
        return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0;
    }
    ~WindowManager()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

private:
    pid_t pid_ = -1;
};

struct State {
    bool ok = false;  // a line came back in time
    std::string text;
    std::map<std::string, std::string> f;
    int mode() const { return ok ? std::atoi(f.at("mode").c_str()) : -1; }
    int runs() const { return ok ? std::atoi(f.at("runs").c_str()) : -1; }
    std::string memo() const { return f.count("memo") ? f.at("memo") : ""; }
    std::vector<int> board() const
    {
        std::vector<int> b;
        std::stringstream s(f.count("board") ? f.at("board") : "");
        for (std::string n; std::getline(s, n, ',');) b.push_back(std::atoi(n.c_str()));
        return b;
    }
};

class Game {
public:
    // Each game keeps its record and options in a folder of its own (gone
    // with it), so that no test's game plays with what another one saved;
    // set_env gives a test's games a folder to share.
    Game(const std::string& binary, const std::string& display, std::vector<std::string> args = {})
        : binary_(binary), display_(display), args_(std::move(args))
    {
        char folder[] = "/tmp/korvane-game-XXXXXX";
        if (mkdtemp(folder)) {
            folder_ = folder;
            env_["XDG_DATA_HOME"] = folder_ + "/data";
            env_["XDG_CONFIG_HOME"] = folder_ + "/config";
        }
    }
    // The game started next builds its pattern tables as a game without
    // packed ones does (slow enough for a way out to be timed during it).
    void build_tables_at_run_time(bool on) { build_tables_ = on; }
    // An environment variable of the games started next (e.g. XDG_DATA_HOME).
    void set_env(const std::string& name, const std::string& value) { env_[name] = value; }
    ~Game()
    {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

    bool start()
    {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid_ = fork();
        if (pid_ == 0) {
            setenv("DISPLAY", display_.c_str(), 1);
            setenv("KORVANE_TEST_STATE", "1", 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            if (build_tables_) setenv("KORVANE_TEST_BUILD_TABLES", "1", 1);
            for (const auto& [name, value] : env_) setenv(name.c_str(), value.c_str(), 1);
            // A file the game writes where it stands (a record exported
            // under the name offered) goes with its folder.
            if (!folder_.empty() && chdir(folder_.c_str()) != 0) _exit(126);
            dup2(fds[1], 1);
            close(fds[0]);
            std::vector<char*> argv{const_cast<char*>(binary_.c_str())};
            for (const std::string& a : args_) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(binary_.c_str(), argv.data());
            _exit(127);
        }
        close(fds[1]);
        out_ = fds[0];
        return pid_ > 0;
    }
    pid_t pid() const { return pid_; }

    // Asks for the state and waits up to timeout_ms for the answer.
    State state(int timeout_ms = kPatienceMs)
    {
        State s;
        if (ended_ || kill(pid_, SIGUSR1) != 0) return s;
        const auto t0 = std::chrono::steady_clock::now();
        for (;;) {
            const size_t nl = buffer_.find('\n');
            if (nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                if (line.rfind("state ", 0) != 0) continue;  // anything else the game prints
                s.ok = true;
                s.text = line;
                // memo=, the last field, holds blanks: it takes the rest of the line.
                const size_t memo = line.find(" memo=");
                if (memo != std::string::npos) {
                    s.f["memo"] = line.substr(memo + 6);
                    line.erase(memo);
                }
                std::stringstream words(line.substr(6));
                for (std::string w; words >> w;) {
                    const size_t eq = w.find('=');
                    if (eq != std::string::npos) s.f[w.substr(0, eq)] = w.substr(eq + 1);
                }
                return s;
            }
            const int left = timeout_ms - static_cast<int>(ms_since(t0));
            if (left <= 0) return s;
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, left) <= 0) continue;
            char buf[1024];
            const ssize_t n = read(out_, buf, sizeof buf);
            if (n <= 0) return s;
            buffer_.append(buf, static_cast<size_t>(n));
        }
    }

    // Polls the state until pred holds or timeout_ms has passed.
    template <typename Pred>
    bool wait_for(Pred pred, int timeout_ms, State* last = nullptr)
    {
        const auto t0 = std::chrono::steady_clock::now();
        while (ms_since(t0) < timeout_ms) {
            State s = state();
            if (last) *last = s;
            if (s.ok && pred(s)) return true;
            usleep(50 * 1000);
        }
        return false;
    }

    // Waits until the main window is shown (the game answers SIGUSR1 only
    // from then on: before, the signal would end it).
    bool wait_window(int timeout_ms)
    {
        const auto t0 = std::chrono::steady_clock::now();
        while (window().empty()) {
            if (ms_since(t0) > timeout_ms || !alive()) return false;
            usleep(100 * 1000);
        }
        return true;
    }

    // Waits until the main window is shown and says so in the state line;
    // the last state read is left in *last.
    bool shown(State* last)
    {
        return wait_window(kPatienceMs) &&
               wait_for([](const State& st) { return st.f.at("visible") == "1"; }, kPatienceMs, last);
    }

    // The main window's X id, once it is shown (the game names it).
    std::string window()
    {
        if (window_.empty()) {
            const std::string out = run(display_, {"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid_)});
            if (out.empty()) return "";
            const State s = state();
            if (s.ok && s.f.count("window")) window_ = s.f.at("window");
        }
        return window_;
    }

    // xdotool with the given arguments; true when it succeeded.
    bool xdo(const std::vector<std::string>& args)
    {
        std::vector<std::string> argv{"xdotool"};
        argv.insert(argv.end(), args.begin(), args.end());
        int st = 0;
        run(display_, argv, &st);
        return WIFEXITED(st) && WEXITSTATUS(st) == 0;
    }
    // An item of the Option menu chosen by keys: submenu sub, its item
    // (both counted from 0).
    void option_item(int sub, int item)
    {
        xdo({"windowfocus", "--sync", window()});
        xdo({"key", "--clearmodifiers", "alt+o", "Home"});
        for (int i = 0; i < sub; ++i) xdo({"key", "Down"});
        xdo({"key", "Right", "Home"});
        for (int i = 0; i < item; ++i) xdo({"key", "Down"});
        xdo({"key", "Return"});
    }

    // Answers the game's modal box with a key and waits until it is gone.
    // The box takes the focus on the window manager's time, so the key goes
    // to each window of the game but the main one, again until no box is
    // left; true once none is.
    bool answer_box(const std::string& key, int timeout_ms = kPatienceMs)
    {
        const auto t0 = std::chrono::steady_clock::now();
        for (;;) {
            const State s = state();
            if (s.ok && s.f.at("modal") == "-") return true;
            if (!s.ok || ms_since(t0) > timeout_ms) return false;
            std::stringstream ids(run(display_, {"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid_)}));
            for (std::string id; ids >> id;) {
                if (id == window()) continue;
                xdo({"windowfocus", "--sync", id});
                xdo({"key", "--clearmodifiers", key});
            }
            usleep(200 * 1000);
        }
    }

    // A left click at a point of the main window.
    bool click(int x, int y)
    {
        return xdo({"mousemove", "--window", window(), std::to_string(x), std::to_string(y), "click", "1"});
    }

    // Waits up to timeout_ms for the game to end; true if it did.
    bool wait_end(int timeout_ms, int& status, double& ms)
    {
        const auto t0 = std::chrono::steady_clock::now();
        for (;;) {
            const pid_t r = waitpid(pid_, &status, WNOHANG);
            if (r == pid_) {
                ended_ = true;
                status_ = status;
                ms = ms_since(t0);
                return true;
            }
            if (ms_since(t0) > timeout_ms) return false;
            usleep(2000);
        }
    }
    bool alive()
    {
        if (!ended_ && waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
        return !ended_;
    }
    int status() const { return status_; }

private:
    std::string binary_, display_, window_;
    std::vector<std::string> args_;
    bool build_tables_ = false;
    std::map<std::string, std::string> env_;
    std::string folder_;
    pid_t pid_ = -1;
    int out_ = -1;
    bool ended_ = false;
    int status_ = 0;
    std::string buffer_;
};

// The clipboard owner (clipboard_owner, built beside the tests) holding the
// X clipboard until the end of the scope.
class ClipboardOwner {
public:
    ClipboardOwner(const std::string& binary, const std::string& display, const std::vector<std::string>& args)
    {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            setenv("DISPLAY", display.c_str(), 1);
            dup2(fds[1], 1);
            close(fds[0]);
            std::vector<char*> argv{const_cast<char*>(binary.c_str())};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(binary.c_str(), argv.data());
            _exit(127);
        }
        close(fds[1]);
        out_ = fds[0];
    }
    ~ClipboardOwner()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }
    // Waits for the line "ready": it holds the clipboard.
    bool ready()
    {
        std::string line;
        char c;
        pollfd p{out_, POLLIN, 0};
        while (poll(&p, 1, 60000) > 0 && read(out_, &c, 1) == 1) {
            if (c == '\n') return line == "ready";
            line += c;
        }
        return false;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
};

// Starts the X server and openbox on it, with xdotool and the other tools
// a test needs on the path: 0 when all is up, otherwise the status the
// test ends with (skipped where something is missing, 1 when openbox
// does not start).
inline int start_desktop(XServer& x, WindowManager& wm, const std::vector<std::string>& more_tools = {})
{
    std::string needs = "Xvfb, openbox, xdotool";
    bool found = on_path("xdotool") && on_path("openbox");
    for (const std::string& t : more_tools) {
        needs += ", " + t;
        found = found && on_path(t.c_str());
    }
    if (!found || !x.start()) {
        std::printf("SKIPPED: needs %s (tools/setup.sh installs them)\n", needs.c_str());
        return kSkipped;
    }
    if (!wm.start(x.display())) {
        std::printf("FAIL: openbox did not start\n");
        return 1;
    }
    return 0;
}

// Cells of the mode buttons at scale 1, in window coordinates, on the 4×4
// board.
constexpr int kDemoX = 32, kAutoX = 88, kHandX = 144, kButtonsY = 40;

// A board wider than 4×4 widens the form by its extra columns of 40 pixels:
// the last button keeps to the right edge, the middle one half-way.
constexpr int extra_width(int size) { return 40 * (size > 4 ? size - 4 : 0); }
constexpr int auto_x(int size) { return kAutoX + extra_width(size) / 2; }
constexpr int hand_x(int size) { return kHandX + extra_width(size); }

// The centre of a cell of a board of that size at scale 1, in window
// coordinates: the board starts 8 pixels in and 48 down in the client area,
// under the 20-pixel menu; a board narrower than 4×4 is centred where the
// 4×4 one lies.
constexpr int cell_x(int cell, int size = 4) { return 8 + 20 * (size < 4 ? 4 - size : 0) + (cell % size) * 40 + 20; }
constexpr int cell_y(int cell, int size = 4) { return 20 + 48 + (cell / size) * 40 + 20; }

}  // namespace gux

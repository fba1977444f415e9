// Ctrl+V in the real game with another program holding the X clipboard
// (clipboard_owner, built alongside): an owner that never answers, exact
// bytes (a byte-order mark, a NUL), and a text of 200 MB sent piece by
// piece. Each is answered as the reader of arrangement lines answers it,
// and the game goes on answering afterwards. Prints how long the window
// waited and how the game's peak memory grew; asserts on neither time nor
// any but a generous memory bound (the whole text is never wanted).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "GameUnderX.h"

namespace {

// The clipboard owner, running until the end of the scope.
class Owner : public gux::ClipboardOwner {
public:
    Owner(const std::string& display, const std::vector<std::string>& args)
        : gux::ClipboardOwner(KORVANE_CLIPBOARD_OWNER, display, args)
    {
    }
};

long peak_kb(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(f, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

const std::string kRefused = "配置を貼り付けられません。\\n";
const std::string kLine = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 0 15";
const std::vector<int> kLineBoard = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 15};

}  // namespace

int main()
{
    gux::XServer x;
    if (!gux::on_path("xdotool") || !x.start()) {
        std::printf("SKIPPED: needs Xvfb and xdotool (tools/setup.sh installs them)\n");
        return gux::kSkipped;
    }
    char home[] = "/tmp/korvane-paste-x-XXXXXX";
    if (!mkdtemp(home)) return 1;
    setenv("XDG_DATA_HOME", home, 1);
    setenv("XDG_CONFIG_HOME", home, 1);
    const std::string bytes_file = std::string(home) + "/bytes";

    gux::Game game(gux::game_binary(), x.display());
    gux::State s;
    if (!game.start() || !game.shown(&s)) {
        std::printf("FAIL: no window: %s\n", s.text.c_str());
        return 1;
    }
    game.click(gux::kHandX, gux::kButtonsY);
    if (!game.wait_for([](const gux::State& st) { return st.mode() == 3; }, gux::kPatienceMs, &s)) {
        std::printf("FAIL: no HAND mode: %s\n", s.text.c_str());
        return 1;
    }

    struct Case {
        const char* name;
        std::vector<std::string> owner;
        std::string bytes;  // for "file"
        std::string box;    // the box's text, "-" for none (the board is then kLine's)
    } cases[] = {
        {"owner that never answers", {"silent"}, "", kRefused + "クリップボードが応答しません。"},
        {"byte-order mark, then a line", {"file"}, "\xEF\xBB\xBF" + kLine, "-"},
        {"a line, then a NUL", {"file"}, kLine + std::string(1, '\0'), kRefused + "数でないものがあります。"},
        {"200 MB, piece by piece", {"ones", "209715200"}, "", kRefused + "長すぎます。"},
    };
    bool ok = true;
    for (const Case& c : cases) {
        std::vector<std::string> args = c.owner;
        if (args[0] == "file") {
            std::ofstream(bytes_file, std::ios::binary) << c.bytes;
            args.push_back(bytes_file);
        }
        Owner owner(x.display(), args);
        if (!owner.ready()) {
            std::printf("FAIL: %s: the owner did not take the clipboard\n", c.name);
            ok = false;
            break;
        }
        const std::vector<int> board_before = game.state().board();
        const long peak_before = peak_kb(game.pid());
        game.xdo({"windowfocus", "--sync", game.window()});
        game.xdo({"key", "ctrl+v"});
        const auto pressed = std::chrono::steady_clock::now();
        // Done: the box is open, or without one the board is the line's.
        const bool done = game.wait_for(
            [&](const gux::State& st) { return c.box == "-" ? st.board() == kLineBoard : st.f.at("box") != "-"; },
            gux::kPatienceMs, &s);
        const double ms = gux::ms_since(pressed);
        const long peak_after = peak_kb(game.pid());
        std::printf("%s: answered %.0f ms after the key; peak memory %ld -> %ld kB\n", c.name, ms, peak_before,
                    peak_after);
        if (!done || s.f.at("box") != c.box) {
            std::printf("FAIL: %s: box=%s board=%s, want box=%s\n", c.name, s.f.at("box").c_str(),
                        s.f.at("board").c_str(), c.box.c_str());
            ok = false;
        }
        if (c.box != "-" && s.board() != board_before) {
            std::printf("FAIL: %s: the refused paste changed the board\n", c.name);
            ok = false;
        }
        // The whole text is never wanted: far less than 200 MB more (its bytes
        // and a copy as UTF-16 would be 600 MB).
        if (peak_before > 0 && peak_after - peak_before > 180 * 1024) {
            std::printf("FAIL: %s: the peak memory grew by more than 180 MB\n", c.name);
            ok = false;
        }
        if (c.box != "-") {
            if (!game.answer_box("Return")) {
                std::printf("FAIL: %s: the box did not close: %s\n", c.name, game.state(10000).text.c_str());
                ok = false;
                break;
            }
        }
    }
    // Still answering: a slide by key.
    const std::vector<int> before = game.state().board();
    game.xdo({"windowfocus", "--sync", game.window()});
    game.xdo({"key", "Down"});
    if (!game.wait_for([&](const gux::State& st) { return st.board() != before; }, gux::kPatienceMs, &s)) {
        std::printf("FAIL: no slide after the pastes: %s\n", s.text.c_str());
        ok = false;
    }

    game.xdo({"key", "ctrl+x"});
    int status = 0;
    double end_ms = 0;
    game.wait_end(30000, status, end_ms);
    std::system(("rm -rf '" + std::string(home) + "'").c_str());
    std::printf("%s\n", ok ? "passed" : "FAILED");
    return ok ? 0 : 1;
}

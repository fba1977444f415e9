// The real game under a window manager (openbox on Xvfb), at scales that
// fill or overfill the screen: the main window's whole frame, title bar and
// borders included, must end on the screen. Prints the geometry it saw.
#include <csignal>
#include <cstdio>
#include <sstream>

#include "GameUnderX.h"

namespace {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

int field(const std::string& text, const std::string& name)
{
    const size_t at = text.find(name);
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + name.size());
}

// The frame around the game's window, from the client's place and size and
// the extents the window manager reports; false until both are known.
bool frame_of(gux::Game& game, const std::string& display, Rect& frame, Rect& client)
{
    const std::string info = gux::run(display, {"xwininfo", "-id", game.window()});
    const std::string extents = gux::run(display, {"xprop", "-id", game.window(), "_NET_FRAME_EXTENTS"});
    const size_t eq = extents.find(" = ");
    if (eq == std::string::npos) return false;
    int left = 0, right = 0, top = 0, bottom = 0;
    char comma;
    std::stringstream s(extents.substr(eq + 3));
    if (!(s >> left >> comma >> right >> comma >> top >> comma >> bottom)) return false;
    client = {field(info, "Absolute upper-left X:"), field(info, "Absolute upper-left Y:"), field(info, "Width:"),
              field(info, "Height:")};
    frame = {client.x - left, client.y - top, client.w + left + right, client.h + top + bottom};
    return client.w > 0;
}

}  // namespace

int main()
{
    if (!gux::on_path("xdotool") || !gux::on_path("openbox") || !gux::on_path("xwininfo")) {
        std::printf("SKIPPED: needs Xvfb, openbox, xdotool and xwininfo (tools/setup.sh installs them)\n");
        return gux::kSkipped;
    }
    const struct {
        const char* screen;
        int width, height;
        const char* scale;
    } cases[] = {{"1920x1080", 1920, 1080, "3"}, {"1024x768", 1024, 768, "3"}, {"1024x768", 1024, 768, "4"}};
    int failures = 0;
    for (const auto& c : cases) {
        gux::XServer x;
        gux::WindowManager wm;
        if (!x.start(c.screen) || !wm.start(x.display())) {
            std::printf("SKIPPED: Xvfb with openbox did not come up\n");
            return gux::kSkipped;
        }
        gux::Game game(gux::game_binary(), x.display(), {"--scale", c.scale});
        std::printf("%s, --scale %s:\n", c.screen, c.scale);
        std::fflush(stdout);
        if (!game.start() || !game.wait_window(gux::kPatienceMs)) {
            std::printf("FAIL: the window did not come up\n");
            ++failures;
            continue;
        }
        // The window manager frames the window, then the game moves it
        // once the frame is known: wait, generously, for it to settle.
        Rect frame, client;
        bool on_screen = false;
        const auto t0 = std::chrono::steady_clock::now();
        while (!on_screen && gux::ms_since(t0) < 10000) {
            on_screen = frame_of(game, x.display(), frame, client) && frame.x >= 0 && frame.y >= 0 &&
                        frame.x + frame.w <= c.width && frame.y + frame.h <= c.height;
            if (!on_screen) usleep(100 * 1000);
        }
        std::printf("  window %dx%d at %d,%d; frame %dx%d at %d,%d, bottom edge %d of %d\n", client.w, client.h, client.x,
                    client.y, frame.w, frame.h, frame.x, frame.y, frame.y + frame.h, c.height);
        if (!on_screen) {
            std::printf("FAIL: the frame is not wholly on the screen\n");
            ++failures;
        }
        int status = 0;
        double ms = 0;
        kill(game.pid(), SIGTERM);
        game.wait_end(20000, status, ms);
    }
    std::printf(failures ? "%d FAILED\n" : "all passed\n", failures);
    return failures ? 1 : 0;
}

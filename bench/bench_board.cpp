// Times 10,000 shuffle moves with jumps, and one paced slide at each step.
#include <chrono>
#include <cstdio>

#include "core/Game.h"
#include "platform/SystemPlatform.h"

namespace {

// A window that does nothing, so that only the game's own work is timed.
class NullWindow : public MainWindowOps {
    struct Button : TileButton {
        using TileButton::TileButton;
        void set_top(int) override {}
        void set_left(int) override {}
        void update() override {}
    };
    Button* buttons_[16] = {};

public:
    NullWindow()
    {
        for (int k = 1; k <= 15; ++k) buttons_[k] = new Button(k);
    }
    ~NullWindow() override
    {
        for (auto* b : buttons_) delete b;
    }
    TileButton* tile_button(int k) override { return buttons_[k]; }
    void set_status_text(int, const std::string&) override {}
    void set_memo(const std::string&) override {}
    void set_label(const std::string&) override {}
    void show_message(const std::string&) override {}
    int message_box(const std::string&, const std::string&, unsigned) override { return IDOK; }
    void set_cursor(Cursor) override {}
    void flash() override {}
    void show_mode(int) override {}
};

double seconds_since(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main()
{
    NullWindow win;
    SystemPlatform sys(12345u);
    Game game(win, sys);
    game.init_board();
    game.place_tiles();

    game.shuffle_count = 10000;
    auto t0 = std::chrono::steady_clock::now();
    game.shuffle();
    const double shuffle_s = seconds_since(t0);
    std::printf("shuffle: 10000 jump moves in %.3f ms (%.1f ns per move)\n", shuffle_s * 1e3,
                shuffle_s * 1e9 / 10000);

    for (int step : {1, 2, 4, 8}) {
        game.init_board();
        game.anim_step = step;
        t0 = std::chrono::steady_clock::now();
        game.swap(14);
        const double slide_s = seconds_since(t0);
        std::printf("paced slide, step %d: %d frames in %.1f ms (nominal %d ms)\n", step, 40 / step + 1,
                    slide_s * 1e3, (40 / step + 1) * Game::kFrameDisplayMs);
    }
    return 0;
}

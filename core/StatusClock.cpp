#include "core/StatusClock.h"

#include <cstdio>

std::string elapsed_text(int32_t e)
{
    // A negative difference (a clock that went back) shows as zero rather
    // than as a row of minus signs.
    if (e < 0) e = 0;
    char text[40];
    std::snprintf(text, sizeof text, "Elaps=%02d:%02d:%02d", static_cast<int>(e / 3600),
                  static_cast<int>(e / 60 % 60), static_cast<int>(e % 60));
    return text;
}

void clock_tick(Game& game)
{
    game.now_sec = static_cast<int32_t>(game.sys.tick_seconds());
    // Wrapping 32-bit difference, done unsigned to stay defined.
    const auto e = static_cast<int32_t>(static_cast<uint32_t>(game.now_sec) -
                                        static_cast<uint32_t>(game.start_sec.load()));
    game.win.set_status_text(1, elapsed_text(e));
}

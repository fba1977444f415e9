#pragma once
// The clocks of the status bar (panel 1): the time since the arrangement
// was made, and the time of a hand solve while one is timed.

#include <cstdint>
#include <string>

#include "core/Game.h"

// "Elaps=hh:mm:ss", each field at least two digits; the hours grow as needed.
std::string elapsed_text(int32_t seconds);

// A solve's time as the status bar shows it, in the language in force:
// "タイム 1.36 秒" under a minute, "タイム 1:01.50" from a minute on and
// "タイム 1:00:01.50" from an hour on ("Time 1.36 s", "Time 1:01.50"), with
// decimals places after the seconds (0 to 2), rounded as the record rounds
// its times. A negative time shows as zero. Without hours, an hour and
// more reads as minutes ("タイム 61:01.50"), for a narrow panel.
std::string solve_clock_text(int64_t micros, int decimals, bool hours = true);

// One tick: the time since the arrangement was made, computed afresh from the
// clock so that late or lost ticks never make it drift.
void clock_tick(Game& game);

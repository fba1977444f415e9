#pragma once
// The elapsed-time clock of the status bar (panel 1).

#include <cstdint>
#include <string>

#include "core/Game.h"

// "Elaps=hh:mm:ss", each field at least two digits; the hours grow as needed.
std::string elapsed_text(int32_t seconds);

// One tick: the time since the arrangement was made, computed afresh from the
// clock so that late or lost ticks never make it drift.
void clock_tick(Game& game);

#pragma once
// Taking back the last hand move.

#include "core/Game.h"

// In HAND mode, slides the tile of the newest hand move back where it came
// from, with the usual animation, and counts one move less. Never
// celebrates a goal. Returns false when there was nothing to take back.
bool hand_undo(Game& game);

#pragma once
// Hand play with the arrow keys: each key slides the tile beside the empty
// cell in the arrow's direction, as a click on that tile would.

#include "core/Game.h"

enum class Arrow { Up, Down, Left, Right };

// The cell whose tile the arrow slides into the empty cell, or -1 when the
// empty cell has no neighbour on that side. Up takes the tile below the
// empty cell, Down the one above, Left the one to its right, Right the one
// to its left. On a board size cells wide.
int arrow_source_cell(int empty, Arrow arrow, int size = 4);

// Acts only in HAND mode; a key with no tile to slide does nothing at all.
// The key acts on the board as it is when pressed: a slide of an earlier key
// still being drawn is put at its end at once, and this key's slide is drawn
// from the window's frame timer, so keys never queue behind slides.
void hand_arrow(Game& game, Arrow arrow);

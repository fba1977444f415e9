#pragma once
// A board of any size from 3×3 to 10×10, for the solvers and the tools that
// play every size: size × size cells in row-major order, 0 the empty cell.
// Solved, the tiles 1 to size² - 1 stand in order and the empty cell last.
// The 4×4 game keeps its own fixed board (core/Game.h); this is the same
// board for any size.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Arrangement.h"
#include "platform/Platform.h"

constexpr int kMinBoardSize = 3;
constexpr int kMaxBoardSize = 10;
constexpr int kDefaultBoardSize = 4;

struct SizedBoard {
    int size = kDefaultBoardSize;
    std::vector<int> cells;  // size * size of them
    int empty = 0;           // the empty cell's index

    int count() const { return size * size; }
    bool solved() const;
    // Slides the tile at cell `from` into the empty cell next to it; false
    // (and nothing changes) when it is not next to the empty cell.
    bool slide_cell(int from);
    // Slides the tile numbered `tile`; false when it is not next to the empty cell.
    bool slide_tile(int tile);
    // Slides each tile in turn; false at the first that cannot slide (the
    // slides before it stay made).
    bool play(const std::vector<int>& tiles);
};

// The solved board of a size (kMinBoardSize to kMaxBoardSize).
SizedBoard solved_board(int size);

// Whether cells (size² of them, each of 0 to size² - 1 once) can be solved.
// A slide across a row keeps the count of tile pairs out of order; a slide
// along a column changes it by size - 1 pairs and moves the empty row by
// one. On an odd width the count stays even; on an even one the count plus
// the empty cell's rows above the last stays even.
bool sized_solvable(const std::vector<int>& cells, int size);

// Why cells cannot be a board of that size: not size² of them (Not16Numbers
// on the 4×4 board, WrongCount on the others), OutOfRange, RepeatedNumber, WrongParity; None when they can.
ArrangementError check_sized(const std::vector<int>& cells, int size);

// The board the cells make; cells must pass check_sized.
SizedBoard sized_board(const std::vector<int>& cells, int size);

// The size whose board has this many cells (9, 16, ..., 100), or 0 when
// no size has.
int size_of_count(size_t count);

// A uniformly random solvable board: a random order of every number with
// tiles 1 and 2 traded when it cannot be solved (the trade pairs each
// unsolvable order with exactly one solvable one).
SizedBoard uniform_sized_board(int size, Platform& sys);

// The solved board walked `steps` random slides away, never straight back:
// the 4×4 game's own shuffle, step for step, on any size.
SizedBoard walked_sized_board(int size, int steps, Platform& sys);

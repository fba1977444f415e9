#include "core/SizedBoard.h"

#include <cstdlib>
#include <utility>

#include "core/UniformArrangement.h"

bool SizedBoard::solved() const
{
    const int n = count();
    for (int i = 0; i + 1 < n; ++i)
        if (cells[i] != i + 1) return false;
    return cells[n - 1] == 0;
}

bool SizedBoard::slide_cell(int from)
{
    if (from < 0 || from >= count()) return false;
    const int dr = std::abs(from / size - empty / size);
    const int dc = std::abs(from % size - empty % size);
    if (dr + dc != 1) return false;
    std::swap(cells[from], cells[empty]);
    empty = from;
    return true;
}

bool SizedBoard::slide_tile(int tile)
{
    if (tile <= 0 || tile >= count()) return false;
    // The tile is next to the empty cell or nowhere that can slide.
    const int r = empty / size, c = empty % size;
    const int near[4] = {r > 0 ? empty - size : -1, r + 1 < size ? empty + size : -1, c > 0 ? empty - 1 : -1,
                         c + 1 < size ? empty + 1 : -1};
    for (int at : near)
        if (at >= 0 && cells[at] == tile) return slide_cell(at);
    return false;
}

bool SizedBoard::play(const std::vector<int>& tiles)
{
    for (int t : tiles)
        if (!slide_tile(t)) return false;
    return true;
}

SizedBoard solved_board(int size)
{
    SizedBoard b;
    b.size = size;
    b.cells.resize(static_cast<size_t>(size * size));
    for (int i = 0; i + 1 < b.count(); ++i) b.cells[i] = i + 1;
    b.cells.back() = 0;
    b.empty = b.count() - 1;
    return b;
}

bool sized_solvable(const std::vector<int>& cells, int size)
{
    const int n = size * size;
    long inversions = 0;
    int empty_row = 0;
    for (int a = 0; a < n; ++a) {
        if (cells[a] == 0) {
            empty_row = a / size;
            continue;
        }
        for (int b = a + 1; b < n; ++b)
            if (cells[b] != 0 && cells[b] < cells[a]) ++inversions;
    }
    const long rows_above_last = size % 2 == 0 ? size - 1 - empty_row : 0;
    return (inversions + rows_above_last) % 2 == 0;
}

ArrangementError check_sized(const std::vector<int>& cells, int size)
{
    const int n = size * size;
    if (size < kMinBoardSize || size > kMaxBoardSize || static_cast<int>(cells.size()) != n)
        return size == 4 ? ArrangementError::Not16Numbers : ArrangementError::WrongCount;
    std::vector<bool> seen(static_cast<size_t>(n), false);
    for (int v : cells) {
        if (v < 0 || v >= n) return ArrangementError::OutOfRange;
        if (seen[v]) return ArrangementError::RepeatedNumber;
        seen[v] = true;
    }
    return sized_solvable(cells, size) ? ArrangementError::None : ArrangementError::WrongParity;
}

SizedBoard sized_board(const std::vector<int>& cells, int size)
{
    SizedBoard b;
    b.size = size;
    b.cells = cells;
    for (int i = 0; i < b.count(); ++i)
        if (cells[i] == 0) b.empty = i;
    return b;
}

int size_of_count(size_t count)
{
    for (int s = kMinBoardSize; s <= kMaxBoardSize; ++s)
        if (static_cast<size_t>(s * s) == count) return s;
    return 0;
}

SizedBoard uniform_sized_board(int size, Platform& sys)
{
    SizedBoard b = solved_board(size);
    std::vector<int>& cells = b.cells;
    const int n = b.count();
    for (int i = 0; i < n; ++i) cells[i] = i;
    // Fisher-Yates: each cell from the back takes one of the values not yet placed.
    for (int i = n - 1; i > 0; --i) std::swap(cells[i], cells[random_below(sys, i + 1)]);
    if (!sized_solvable(cells, size)) {
        int one = 0, two = 0;
        for (int i = 0; i < n; ++i) {
            if (cells[i] == 1) one = i;
            if (cells[i] == 2) two = i;
        }
        std::swap(cells[one], cells[two]);
    }
    return sized_board(cells, size);
}

SizedBoard walked_sized_board(int size, int steps, Platform& sys)
{
    // The game's walk on any size: a random direction of four, drawn again
    // when it leads off the board or straight back. Direction codes: 0 up,
    // 1 right, 2 left, 3 down (opposites add up to 3); starting from "down"
    // makes the first step never "up".
    SizedBoard b = solved_board(size);
    const int offset[4] = {-size, +1, -1, +size};
    int last = 3;
    for (int made = 0; made < steps;) {
        const int r = sys.random() % 4;
        const int row = b.empty / size, col = b.empty % size;
        const bool at_border = (r == 0 && row == 0) || (r == 1 && col == size - 1) || (r == 2 && col == 0) ||
                               (r == 3 && row == size - 1);
        if (at_border || r == 3 - last) continue;
        b.slide_cell(b.empty + offset[r]);
        last = r;
        ++made;
    }
    return b;
}

#include "core/UniformArrangement.h"

#include <algorithm>

#include "core/SizedBoard.h"

int random_below(Platform& sys, int n)
{
    constexpr int kRange = 1 << 15;
    const int limit = kRange - kRange % n;
    for (;;) {
        const int r = sys.random() & (kRange - 1);
        if (r < limit) return r % n;
    }
}

std::array<int, 16> uniform_arrangement(Platform& sys)
{
    const SizedBoard dealt = uniform_sized_board(4, sys);
    std::array<int, 16> cells{};
    std::copy(dealt.cells.begin(), dealt.cells.end(), cells.begin());
    return cells;
}

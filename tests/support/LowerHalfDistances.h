#pragma once
// Shortest distances of every lower half (cells 8 to 15) from the goal
// 9 10 11 12 / 13 14 15 _, by a plain breadth-first search that shares
// nothing with the solver: the reference the solver is checked against.

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>

using LowerHalf = std::array<int, 8>;

// A lower half as 32 bits, a nibble per cell (nibble k = cell 8 + k).
inline uint32_t pack_lower_half(const LowerHalf& c)
{
    uint32_t key = 0;
    for (int k = 0; k < 8; ++k) key |= static_cast<uint32_t>(c[k]) << (4 * k);
    return key;
}

// Distance of each of the 20160 lower halves that moves reach, by packed key.
inline const std::map<uint32_t, int>& lower_half_distances()
{
    static const std::map<uint32_t, int> dist = [] {
        std::map<uint32_t, int> d;
        std::deque<LowerHalf> queue{{9, 10, 11, 12, 13, 14, 15, 0}};
        d[pack_lower_half(queue.front())] = 0;
        while (!queue.empty()) {
            const LowerHalf c = queue.front();
            queue.pop_front();
            const int here = d[pack_lower_half(c)];
            int e = 0;
            while (c[e] != 0) ++e;
            for (int to : {e - 4, e + 4, e - 1, e + 1}) {
                if (to < 0 || to > 7 || (to / 4 != e / 4 && to % 4 != e % 4)) continue;
                LowerHalf n = c;
                std::swap(n[e], n[to]);
                if (d.emplace(pack_lower_half(n), here + 1).second) queue.push_back(n);
            }
        }
        return d;
    }();
    return dist;
}

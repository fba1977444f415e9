#pragma once
// Counting set bits by table: without a popcount instruction in the baseline
// x86-64 target, the compiler's popcount is a library call, too slow for the
// searches' inner loops.

#include <array>
#include <cstdint>

// Bits set in each byte.
inline constexpr std::array<uint8_t, 256> kBitsSet = [] {
    std::array<uint8_t, 256> n{};
    for (int i = 1; i < 256; ++i) n[i] = static_cast<uint8_t>(n[i / 2] + (i & 1));
    return n;
}();

// Bits set in a mask below 1 << 16.
inline int bits_set16(uint32_t mask) { return kBitsSet[mask & 0xFF] + kBitsSet[mask >> 8]; }

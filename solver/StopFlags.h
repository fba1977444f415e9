#pragma once
// Whether a search was asked to end: by the player's stop or by the game
// closing. Searches look every few thousand positions.

#include <atomic>

inline bool stop_asked(const std::atomic<bool>& stop, const std::atomic<bool>& closing)
{
    return stop.load(std::memory_order_relaxed) || closing.load(std::memory_order_relaxed);
}

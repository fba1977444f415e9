#pragma once
// Additive pattern databases for the shortest solver: the fifteen tiles split
// into three disjoint groups (6, 6 and 3 tiles). Each table holds, for every
// placement of its group's tiles, the fewest moves of those tiles that bring
// them home when the other tiles may move for free; the sum of the three is a
// lower bound of the distance to the goal.
//
// The tables are built in memory on first use and then only read, by any
// number of threads. One object builds once: a second caller waits for the
// first one's build instead of starting its own.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <mutex>

#include "solver/BitCount.h"

class PatternDatabase {
public:
    enum class Status { Ready, Stopped, NoMemory };

    static constexpr int kGroups = 3;
    static constexpr int kMaxGroupTiles = 6;
    // Tiles of each group; a group ends at its first 0.
    static const int kGroupTiles[kGroups][kMaxGroupTiles];
    // For each tile 1..15: its group and its place in the group.
    static const int kTileGroup[16];
    static const int kTileSlot[16];

    // memory_limit caps the bytes the build may hold at once; a build that
    // would need more fails with Status::NoMemory, as it does when the system
    // refuses the memory. The default is the one every real caller uses.
    explicit PatternDatabase(std::size_t memory_limit = kDefaultMemoryLimit);
    ~PatternDatabase();
    PatternDatabase(const PatternDatabase&) = delete;
    PatternDatabase& operator=(const PatternDatabase&) = delete;

    // The one set the game and the tools share.
    static PatternDatabase& shared();

    static constexpr std::size_t kDefaultMemoryLimit = 128u << 20;

    // Builds the tables unless they are built already. Returns Stopped when
    // stop or closing was set before the tables were ready (a later call
    // builds again), NoMemory when the memory could not be had. Uses a
    // second thread for the build. Thread-safe.
    Status ensure(const std::atomic<bool>& stop, const std::atomic<bool>& closing);
    bool ready() const { return ready_.load(std::memory_order_acquire); }

    // Only after ready(). positions[i]: the cell of the group's i-th tile.
    int lookup(int group, const int* positions) const { return tables_[group][rank(group, positions)]; }
    const uint8_t* table(int group) const { return tables_[group].get(); }
    // The placement's index in its table: the cells as the digits of a
    // mixed-radix number, each counted among the cells still free.
    template <int K>
    static uint32_t rank_of(const int* positions)
    {
        uint32_t index = 0;
        uint32_t used = 0;
        for (int i = 0; i < K; ++i) {
            const int cell = positions[i];
            const uint32_t below = used & ((1u << cell) - 1);
            const int taken = bits_set16(below);
            index = index * static_cast<uint32_t>(16 - i) + static_cast<uint32_t>(cell - taken);
            used |= 1u << cell;
        }
        return index;
    }
    static uint32_t rank(int group, const int* positions)
    {
        return group == kGroups - 1 ? rank_of<3>(positions) : rank_of<6>(positions);
    }
    static uint32_t table_size(int group);

    // Bytes the built tables hold; the most the build held at once; how long
    // the build took (0 until built). Times are wall-clock milliseconds.
    std::size_t bytes_held() const { return bytes_held_; }
    std::size_t build_peak_bytes() const { return build_peak_bytes_; }
    double build_ms() const { return build_ms_; }
    // How many times a build has run to its end (tests: built once).
    int builds_completed() const { return builds_completed_.load(); }

    struct FreeBlock {
        void operator()(void* p) const { std::free(p); }
    };

private:
    Status build(const std::atomic<bool>& stop, const std::atomic<bool>& closing);

    const std::size_t memory_limit_;
    std::unique_ptr<uint8_t[], FreeBlock> tables_[kGroups];
    std::size_t bytes_held_ = 0;
    std::size_t build_peak_bytes_ = 0;
    double build_ms_ = 0;
    std::atomic<bool> ready_{false};
    std::atomic<int> builds_completed_{0};

    std::mutex mutex_;
    std::condition_variable done_;
    bool building_ = false;
};

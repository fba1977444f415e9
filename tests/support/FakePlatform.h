#pragma once
// Deterministic platform services for tests: a scripted queue of random
// numbers (then a fixed LCG), a clock the test sets, and sleeps that only
// advance that clock. Sound plays and sleeps are counted.

#include <atomic>
#include <deque>
#include <mutex>

#include "platform/Platform.h"

class FakePlatform : public Platform {
public:
    uint32_t tick_seconds() override { return seconds; }
    uint32_t wall_clock_seconds() override { return 1000000; }
    void seed_random(uint32_t seed) override
    {
        std::lock_guard<std::mutex> hold(lock);
        seeds_seen++;
        state = seed;
    }
    int random() override
    {
        std::lock_guard<std::mutex> hold(lock);
        draws++;
        if (!script.empty()) {
            const int r = script.front();
            script.pop_front();
            return r;
        }
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    }
    void sleep_ms(int ms) override
    {
        slept_ms += ms;
        micros += static_cast<uint64_t>(ms) * 1000;
    }
    uint64_t monotonic_us() override { return micros; }
    void sleep_until_us(uint64_t deadline) override
    {
        if (deadline > micros) micros = deadline;
    }
    void play_goal_sound() override { sounds++; }
    int64_t utc_ms() override { return utc; }

    std::mutex lock;
    std::deque<int> script;  // next values of random(), in order
    uint32_t state = 1;
    std::atomic<int> draws{0};
    int seeds_seen = 0;
    std::atomic<uint32_t> seconds{5000};
    std::atomic<uint64_t> micros{0};
    std::atomic<int64_t> utc{1781610309123};  // 2026-06-16T11:45:09.123Z
    std::atomic<int> slept_ms{0};
    std::atomic<int> sounds{0};
};

#pragma once
// Operating-system services the game relies on: clock, random numbers, sleep
// and the goal sound. The window flash belongs to MainWindowOps.

#include <chrono>
#include <cstdint>

class Platform {
public:
    virtual ~Platform() = default;

    // Whole seconds of a monotonic clock; only differences are used.
    virtual uint32_t tick_seconds() = 0;
    // Wall-clock time in seconds, used to seed the random source.
    virtual uint32_t wall_clock_seconds() = 0;

    // Seeds the calling thread's generator.
    virtual void seed_random(uint32_t seed) = 0;
    // A non-negative number from the calling thread's generator, at least
    // its 15 low bits uniformly random; the walk reduces it modulo 4.
    virtual int random() = 0;

    virtual void sleep_ms(int ms) = 0;
    // Monotonic microseconds, and a sleep until such a moment (frame pacing).
    virtual uint64_t monotonic_us() = 0;
    virtual void sleep_until_us(uint64_t deadline_us) = 0;

    // UTC in milliseconds since 1970: when a solve was made, for the record.
    virtual int64_t utc_ms()
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }

    // Starts the goal sound and returns at once; silent when no sound can play.
    virtual void play_goal_sound() = 0;
};

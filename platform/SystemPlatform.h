#pragma once
#include <optional>

#include "platform/Platform.h"

// The services of this machine: steady clock, a Mersenne Twister per thread,
// and the desktop's "complete" sound through libcanberra.
class SystemPlatform : public Platform {
public:
    // With fixed_seed every seed_random() call uses it instead of the value
    // passed, and each thread's generator starts from it (plus the thread's
    // ordinal), so that runs repeat exactly. Without it every thread's
    // generator starts from fresh entropy.
    explicit SystemPlatform(std::optional<uint32_t> fixed_seed = std::nullopt);
    ~SystemPlatform() override;

    uint32_t tick_seconds() override;
    uint32_t wall_clock_seconds() override;
    void seed_random(uint32_t seed) override;
    int random() override;
    void sleep_ms(int ms) override;
    uint64_t monotonic_us() override;
    void sleep_until_us(uint64_t deadline_us) override;
    void play_goal_sound() override;

private:
    // Seeds the calling thread's generator for this instance.
    void seed_thread_generator(uint32_t time_seed);

    const uint64_t id_;
    std::optional<uint32_t> fixed_seed_;
    struct Sound;
    Sound* sound_ = nullptr;  // opened on first use
};

#include "platform/SystemPlatform.h"

#include <alsa/asoundlib.h>
#include <canberra.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>
#include <random>
#include <thread>

namespace {

std::atomic<uint64_t> next_instance{1};
std::atomic<uint32_t> next_thread_ordinal{0};

// The calling thread's generator, marked with the instance that set it up,
// so that a new instance (a test with another seed) starts afresh.
struct ThreadGenerator {
    uint64_t owner = 0;
    std::mt19937 engine;
};
thread_local ThreadGenerator thread_generator;

uint32_t this_thread_ordinal()
{
    thread_local const uint32_t ordinal = next_thread_ordinal.fetch_add(1);
    return ordinal;
}

using Clock = std::chrono::steady_clock;

// ALSA reports a missing sound card on standard error; the goal sound is a
// nicety, so it stays silent instead.
void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

struct SystemPlatform::Sound {
    std::once_flag opened;
    std::mutex lock;
    ca_context* context = nullptr;
};

SystemPlatform::SystemPlatform(std::optional<uint32_t> fixed_seed)
    : id_(next_instance.fetch_add(1)), fixed_seed_(fixed_seed), sound_(new Sound)
{
}

SystemPlatform::~SystemPlatform()
{
    if (sound_->context) ca_context_destroy(sound_->context);
    delete sound_;
}

uint32_t SystemPlatform::tick_seconds()
{
    // A 64-bit steady clock: unlike a 32-bit millisecond tick it never wraps
    // while the game runs, so the elapsed time never goes negative.
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch()).count());
}

uint32_t SystemPlatform::wall_clock_seconds()
{
    return static_cast<uint32_t>(std::time(nullptr));
}

void SystemPlatform::seed_thread_generator(uint32_t time_seed)
{
    ThreadGenerator& g = thread_generator;
    g.owner = id_;
    const uint32_t ordinal = this_thread_ordinal();
    if (fixed_seed_) {
        g.engine.seed(*fixed_seed_ + 0x9E3779B9u * ordinal);
        return;
    }
    // Fresh entropy with the time, so two boards reset in the same second,
    // or two threads started together, still differ.
    std::random_device entropy;
    std::seed_seq seq{time_seed, entropy(), entropy(), ordinal};
    g.engine.seed(seq);
}

void SystemPlatform::seed_random(uint32_t seed)
{
    seed_thread_generator(seed);
}

int SystemPlatform::random()
{
    if (thread_generator.owner != id_) seed_thread_generator(wall_clock_seconds());
    return static_cast<int>(thread_generator.engine() >> 1);
}

void SystemPlatform::sleep_ms(int ms)
{
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint64_t SystemPlatform::monotonic_us()
{
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count());
}

void SystemPlatform::sleep_until_us(uint64_t deadline_us)
{
    std::this_thread::sleep_until(Clock::time_point(std::chrono::microseconds(deadline_us)));
}

void SystemPlatform::play_goal_sound()
{
    std::call_once(sound_->opened, [this] {
        snd_lib_error_set_handler(ignore_alsa_error);
        ca_context* c = nullptr;
        if (ca_context_create(&c) != CA_SUCCESS) return;
        ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "Korvane",
                                CA_PROP_APPLICATION_ID, "org.example.korvane", nullptr);
        if (ca_context_open(c) != CA_SUCCESS) {
            ca_context_destroy(c);
            return;
        }
        sound_->context = c;
    });
    if (!sound_->context) return;  // no sound device: stay silent
    std::lock_guard<std::mutex> hold(sound_->lock);
    // Plays in the background; errors (no theme, no device) are ignored.
    ca_context_play(sound_->context, 0, CA_PROP_EVENT_ID, "complete",
                    CA_PROP_EVENT_DESCRIPTION, "Goal", nullptr);
}

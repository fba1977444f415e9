// The machine's services: random numbers per thread, repeatable with a seed,
// and a goal sound that never prints anything.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/SystemPlatform.h"

namespace {

std::vector<int> draws(Platform& p, int n)
{
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(p.random());
    return out;
}

TEST(SystemPlatform, RandomNumbersAreNonNegativeAndEvenModuloFour)
{
    SystemPlatform p(7u);
    std::array<int, 4> counts{};
    for (int r : draws(p, 40000)) {
        ASSERT_GE(r, 0);
        counts[r % 4]++;
    }
    for (int c : counts) EXPECT_NEAR(c, 10000, 500);
}

TEST(SystemPlatform, AFixedSeedRepeatsAndEveryThreadGetsItsOwnSequence)
{
    SystemPlatform a(42u), b(42u);
    EXPECT_EQ(draws(a, 50), draws(b, 50));
    a.seed_random(1);  // the seed passed is overridden by the fixed one
    b.seed_random(2);
    EXPECT_EQ(draws(a, 50), draws(b, 50));

    std::vector<int> other;
    std::thread t([&] { other = draws(a, 50); });
    t.join();
    a.seed_random(0);
    EXPECT_NE(draws(a, 50), other);

    SystemPlatform fresh1, fresh2;
    fresh1.seed_random(1000);
    fresh2.seed_random(1000);  // the same second still gives another board
    EXPECT_NE(draws(fresh1, 50), draws(fresh2, 50));
}

TEST(SystemPlatform, GoalSoundReturnsAtOnceAndPrintsNothing)
{
    // Whatever the machine has (here usually no sound card), nothing may
    // reach the standard streams.
    std::fflush(stderr);
    std::fflush(stdout);
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    const int saved_err = dup(2), saved_out = dup(1);
    dup2(pipe_fds[1], 2);
    dup2(pipe_fds[1], 1);
    {
        SystemPlatform p;
        p.play_goal_sound();
        p.play_goal_sound();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    std::fflush(stderr);
    std::fflush(stdout);
    dup2(saved_err, 2);
    dup2(saved_out, 1);
    close(pipe_fds[1]);
    std::string printed;
    char buf[512];
    ssize_t n;
    while ((n = read(pipe_fds[0], buf, sizeof buf)) > 0) printed.append(buf, static_cast<size_t>(n));
    close(pipe_fds[0]);
    EXPECT_EQ(printed, "");
}

TEST(SystemPlatform, TickSecondsCountWholeSeconds)
{
    SystemPlatform p;
    const uint32_t a = p.tick_seconds();
    const uint32_t b = p.tick_seconds();
    EXPECT_LE(b - a, 1u);
}

}  // namespace

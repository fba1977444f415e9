// The signal hand-over, in child processes (handlers belong to the process).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/SignalPipe.h"

namespace {

// Runs body in a child and returns its wait status.
template <typename Body>
int in_child(Body body)
{
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int st = 0;
    waitpid(pid, &st, 0);
    return st;
}

TEST(SignalPipe, EndingSignalsArePassedOnOnceAndASecondEndsAtOnce)
{
    const int st = in_child([] {
        if (!SignalPipe::install({SIGTERM, SIGHUP}, {SIGUSR1})) return 10;
        if (SignalPipe::take() != 0) return 11;  // nothing yet
        raise(SIGUSR1);
        raise(SIGUSR1);
        if (SignalPipe::take() != SIGUSR1 || SignalPipe::take() != SIGUSR1) return 12;
        raise(SIGHUP);
        if (SignalPipe::take() != SIGHUP || SignalPipe::take() != 0) return 13;
        raise(SIGTERM);  // a second ending signal: no return from here
        return 14;
    });
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 128 + SIGTERM);
}

TEST(SignalPipe, TheReadingEndNeverBlocks)
{
    const int st = in_child([] {
        if (SignalPipe::read_fd() != -1 || SignalPipe::take() != 0) return 10;
        if (!SignalPipe::install({SIGTERM})) return 11;
        if (SignalPipe::read_fd() < 0) return 12;
        if (SignalPipe::install({SIGTERM})) return 13;  // once only
        alarm(5);  // a blocking read would end the child by SIGALRM
        return SignalPipe::take() == 0 ? 0 : 14;
    });
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 0);
}

}  // namespace

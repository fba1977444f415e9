#include "platform/SignalPipe.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace {

int pipe_fds[2] = {-1, -1};
volatile sig_atomic_t ending_seen = 0;
constexpr int kMaxSignal = 64;
bool is_ending[kMaxSignal + 1] = {};  // written before the handlers are installed

// Async-signal-safe only: write() and _exit().
void on_signal(int sig)
{
    const int saved = errno;
    if (sig > 0 && sig <= kMaxSignal && is_ending[sig]) {
        if (ending_seen) _exit(128 + sig);
        ending_seen = 1;
    }
    const unsigned char byte = static_cast<unsigned char>(sig);
    // A full pipe already holds enough to wake the loop; nothing to do then.
    [[maybe_unused]] const ssize_t n = write(pipe_fds[1], &byte, 1);
    errno = saved;
}

}  // namespace

bool SignalPipe::install(std::initializer_list<int> ending, std::initializer_list<int> passed)
{
    if (pipe_fds[0] >= 0) return false;
    if (pipe2(pipe_fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipe_fds[0] = pipe_fds[1] = -1;
        return false;
    }
    for (int s : ending)
        if (s > 0 && s <= kMaxSignal) is_ending[s] = true;

    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    bool ok = true;
    for (int s : ending) ok = sigaction(s, &sa, nullptr) == 0 && ok;
    for (int s : passed) ok = sigaction(s, &sa, nullptr) == 0 && ok;
    return ok;
}

int SignalPipe::read_fd() { return pipe_fds[0]; }

int SignalPipe::take()
{
    unsigned char byte = 0;
    if (pipe_fds[0] < 0 || read(pipe_fds[0], &byte, 1) != 1) return 0;
    return byte;
}

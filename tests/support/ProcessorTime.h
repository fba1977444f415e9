#pragma once
// The processor time this process has taken so far, all its threads, in
// seconds. A busy machine lengthens the time on the clock that work takes,
// not this: a test that a stop ends work soon bounds this instead.

#include <sys/resource.h>

inline double processor_seconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

#pragma once
// Hands signals over to an event loop: the handler only writes the signal's
// number into a pipe, which the loop watches like any other descriptor.
//
// Signals given as "ending" ask the program to end: the first is passed on,
// a second one while the program is still ending ends it at once (_exit with
// 128 + the signal's number). Other signals are only passed on.

#include <initializer_list>

class SignalPipe {
public:
    // Installs the handlers. Call once, before any thread starts, so that
    // every thread inherits the same dispositions. False if the pipe or a
    // handler could not be set up (the signals then keep their defaults).
    static bool install(std::initializer_list<int> ending, std::initializer_list<int> passed = {});

    // The pipe's reading end, non-blocking; -1 before install().
    static int read_fd();

    // The next signal received, or 0 when none is pending.
    static int take();
};

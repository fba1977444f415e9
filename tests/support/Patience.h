#pragma once
// How long a test waits for an answer (a search's result, a run's end, a
// posted call): long enough that only a hang reaches it, however busy the
// machine or slow the build (the sanitizer builds run many times slower).
constexpr int kPatienceMs = 5 * 60 * 1000;

#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test:
#   1. the normal build: logic tests, widget tests (offscreen), tool tests,
#      the strong tables' tests, the Debian package (label package, skipped
#      without dpkg-deb and lintian) and the real game under Xvfb (label
#      x11: signals, the seeded monkey run; skipped where Xvfb is missing);
#   2. the logic tests and the game under AddressSanitizer and
#      UndefinedBehaviorSanitizer (clang);
#   3. the threaded tests and the game under ThreadSanitizer (clang).
# The sanitizer builds build only what their labels run, link the strong
# tables that the normal build packed, and drive their game under X with the
# normal build's drivers.
#
#   tools/test.sh --quick
# builds the normal build incrementally and runs only the tests that need no
# display server, no package tools and no strong tables: the loop to run
# after each change.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

quick=0
case "${1:-}" in
  --quick) quick=1 ;;
  "") ;;
  *) echo "usage: tools/test.sh [--quick]" >&2; exit 2 ;;
esac

tools/setup.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export CTEST_OUTPUT_ON_FAILURE=1
# Objects compiled in another clone of the tree are taken from ccache's cache.
export CCACHE_BASEDIR="$root"
# On a miss, ccache takes the headers from the compiler's own list instead of
# running the preprocessor once more.
export CCACHE_DEPEND=1
# Nothing a test starts writes to the real home: the tests that keep data
# give each game a folder of its own, and this catches any other.
scratch=$(mktemp -d)
# Test runs still going when a stage fails end with it.
# A run that has ended already is no failure: the script's status stays its own.
cleanup() {
  local f
  for f in "$scratch"/logs/*.pid; do
    [ -f "$f" ] && kill "$(cat "$f")" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap cleanup EXIT
export XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache"

started=$SECONDS
stage() { echo "== $* ($((SECONDS - started)) s)"; }
# What each build takes.
# (Only the time: the processor a build takes cannot be told apart from
# that of the test runs beside it that end meanwhile.)
TIMEFORMAT="   %R s"

stage "build"
# Line tables are all the debug information a test's failure needs; the
# compiler spends a quarter less time than on full debug information.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  >/dev/null
if [ "$quick" -eq 1 ]; then
  # What the quick labels run, no benchmark and no game test under X.
  cmake --build build -j "$jobs" --target tests-logic tests-threads tests-ui tests-tools
  stage "quick tests"
  ctest --test-dir build -j "$jobs" -LE 'x11|package|strong'
  stage "quick tests passed"
  exit 0
fi
time cmake --build build -j "$jobs"

packed="$root/build/packed/strong-tables.zst"
logs="$scratch/logs"
mkdir -p "$logs"

# A test run in the background, its output kept until it ends: most of a
# run's time is the game under Xvfb at a human pace, and the next build
# compiles meanwhile.
background_tests() {  # NAME ENV... -- CTEST-ARGS...
  local name=$1
  shift
  local env=()
  while [ "$1" != "--" ]; do env+=("$1"); shift; done
  shift
  (
    begun=$SECONDS
    env "${env[@]}" ctest "$@" >"$logs/$name" 2>&1 &
    echo $! >"$logs/$name.pid"
    status=0
    wait $! || status=$?
    # Its time and the processor time of ctest and the tests it waited for
    # (times, a builtin, in this shell: a forked one would count nothing).
    times >"$logs/$name.times"
    read -r user sys < <(tail -1 "$logs/$name.times")
    echo "$((SECONDS - begun)) s, processor: $user user, $sys system" >"$logs/$name.cpu"
    echo "$status" >"$logs/$name.status"
  ) &
}
finish_tests() {  # NAME: waits for it, shows its output, fails with it
  local name=$1
  while [ ! -f "$logs/$name.status" ]; do sleep 1; done
  stage "the tests: $name"
  cat "$logs/$name"
  echo "$name: $(cat "$logs/$name.cpu")"
  [ "$(cat "$logs/$name.status")" = 0 ] || { echo "FAILED: $name"; exit 1; }
}

# The sanitizer builds are clang's: its unoptimised, instrumented code
# compiles in half the processor time GCC's takes, and its AddressSanitizer
# also sees a local used after its scope where GCC's missed one. The normal
# build, the one packaged, stays GCC's.
sanitizer_configure() {  # DIR SANITIZERS
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE="$2" \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DKORVANE_BUILD_BENCH=OFF -DKORVANE_PACKED_FILE="$packed" -DKORVANE_X11_DRIVERS="$root/build/tests/x11" >/dev/null
}
build_label() {  # DIR LABEL: what the label's tests run
  echo "   building $1: tests-$2"
  time cmake --build "$1" -j "$jobs" --target "tests-$2"
}

asan_env=(ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  "LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0")
tsan="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/tsan.supp"

# Each build's tests start as soon as it is done and run beside the next
# builds and the other tests. The game's tests under X first, since they
# keep a human pace for minutes and leave the processor to the builds.
stage "the normal build's tests started; the sanitizer builds"
background_tests normal QT_QPA_PLATFORM=offscreen -- --test-dir build -j "$jobs"
sanitizer_configure build-asan address,undefined
sanitizer_configure build-tsan thread
build_label build-asan x11
# The game's leaks inside Qt, fontconfig and the X libraries are left out.
background_tests asan-x11 "${asan_env[@]}" -- --test-dir build-asan -j "$jobs" -L '^x11$'
build_label build-tsan x11
# The whole game: Qt, glib and the X libraries are not built with the
# sanitizer, so what they do through its interceptors (their own locks and
# memory) is left out; every access of the game's own code is still seen.
background_tests tsan-x11 "TSAN_OPTIONS=$tsan:ignore_noninstrumented_modules=1" -- \
  --test-dir build-tsan -j "$jobs" -L '^x11$'
build_label build-asan logic
background_tests asan-logic "${asan_env[@]}" -- --test-dir build-asan -j "$jobs" -L logic
build_label build-tsan threads
background_tests tsan-threads "TSAN_OPTIONS=$tsan" -- --test-dir build-tsan -j "$jobs" -L threads

stage "every build done"
finish_tests normal
finish_tests asan-x11
finish_tests tsan-x11
finish_tests asan-logic
finish_tests tsan-threads
stage "all tests passed"

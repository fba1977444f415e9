#!/usr/bin/env bash
# Soak run of the game under Xvfb: endless DEMO with jump moves for the given
# minutes (default 10), then STOP, AUTO and Exit. Fails on a crash, a hang or
# a step that did not end as it should.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-10}
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target korvane-soak
limit=$(( ${minutes%.*} * 60 + 180 ))
exec timeout --kill-after=10 "$limit" \
  xvfb-run -a -s "-screen 0 1024x768x24" build/tools/soak/korvane-soak --minutes "$minutes"

#!/usr/bin/env bash
# Draws the game's pictures anew into resources/pictures and the desktop
# icons into resources/icons (both are committed).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-pictures -G Ninja -DKORVANE_BUILD_TESTS=OFF -DKORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build build-pictures --target korvane_make_pictures
QT_QPA_PLATFORM=offscreen build-pictures/ui/korvane_make_pictures resources/pictures resources/icons

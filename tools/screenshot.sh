#!/usr/bin/env bash
# Makes docs/screenshot.png, the picture in the README: the game's main window
# right after start-up, taken from a virtual X server (xvfb, xauth,
# imagemagick, x11-utils). Builds the game first if it is not there.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--inside-xvfb" ]; then
  if [ ! -x build/ui/korvane ]; then
    cmake -S . -B build -G Ninja >/dev/null
    cmake --build build --target korvane
  fi
  mkdir -p docs
  exec xvfb-run -a -s "-screen 0 640x480x24" "$0" --inside-xvfb
fi

build/ui/korvane &
game=$!
trap 'kill "$game" 2>/dev/null || true' EXIT

# The main window is mapped once start-up (with its 2-second splash) is over.
window=""
for _ in $(seq 100); do
  info=$(xwininfo -name "Korvane (Ver 1.1)" 2>/dev/null) || true
  if grep -q "IsViewable" <<<"$info"; then
    window=$(awk '/Window id:/ {print $4}' <<<"$info")
    break
  fi
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "the game's window did not appear" >&2
  exit 1
fi
sleep 1  # the splash goes and the clock ticks once
import -window "$window" docs/screenshot.png
echo "wrote docs/screenshot.png"

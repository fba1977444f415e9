#!/usr/bin/env bash
# Makes the pictures of the README: the game's main window right after
# start-up, taken from a virtual X server (xvfb, xauth, imagemagick,
# x11-utils). Builds the game first if it is not there.
#   tools/screenshot.sh            docs/screenshot.png, scale 1
#   tools/screenshot.sh 2          docs/screenshot-scale2.png, korvane --scale 2
#   tools/screenshot.sh en         docs/screenshot-en.png, korvane --lang en
# The game keeps its options and record in folders of its own, gone after.
# KORVANE_BUILD_DIR names the build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KORVANE_BUILD_DIR:-build}

if [ "${1:-}" != "--inside-xvfb" ]; then
  scale=${1:-1}
  [ "$scale" = en ] && scale_of_screen=1 || scale_of_screen=$scale
  if [ ! -x "$build/ui/korvane" ]; then
    cmake -S . -B "$build" -G Ninja >/dev/null
    cmake --build "$build" --target korvane
  fi
  mkdir -p docs
  # The screen grows with the scale, so the window keeps its place.
  screen=$(awk -v s="$scale_of_screen" 'BEGIN { printf "%dx%dx24", 640 * s, 480 * s }' </dev/null)
  exec xvfb-run -a -s "-screen 0 $screen" "$0" --inside-xvfb "$scale"
fi

scale=$2
home=$(mktemp -d)
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
if [ "$scale" = 1 ]; then
  out=docs/screenshot.png
  "$build/ui/korvane" &
elif [ "$scale" = en ]; then
  out=docs/screenshot-en.png
  "$build/ui/korvane" --lang en &
else
  out=docs/screenshot-scale$scale.png
  "$build/ui/korvane" --scale "$scale" &
fi
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$home"' EXIT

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
import -window "$window" "$out"
echo "wrote $out"

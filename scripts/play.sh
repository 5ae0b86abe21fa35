#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Without a display it says so and plays
# a game without a window instead.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/welka
fi
echo
echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): the window cannot open here."
echo "Playing a game without a window instead: a deal as the computer players play it, then"
echo "a whole game of four computer players (welka-tool; see README.md)."
echo
build/bin/welka-tool deal --variant 2 --seed "$RANDOM" | build/bin/welka-tool playout
echo
exec build/bin/welka-tool selfplay --variant 2 --games 1 --seed "$RANDOM"

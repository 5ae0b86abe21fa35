#!/usr/bin/env bash
# Builds the fuzz target of the local-network messages with clang's libFuzzer (and address and
# undefined-behaviour checks) and runs it for a bounded time.
#   tests/fuzz/run-lan-fuzz.sh [SECONDS]     (default 60)
# The corpus grows in build/fuzz/lan-corpus; a crash is written to build/fuzz/ and the run fails.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-60}"

if ! command -v clang++ >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends clang >/dev/null
fi

out=build/fuzz
mkdir -p "$out/lan-corpus"
# The engine parts the target reaches (no generated headers needed).
sources=(tests/fuzz/lan_fuzz.cpp base/*.cpp net/*.cpp core/*.cpp records/player_lines.cpp records/rating.cpp)
clang++ -std=c++20 -O1 -g -I. -DWELKA_STATE_CHECKS=1 \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  "${sources[@]}" -o "$out/lan_fuzz"

cp -n tests/fuzz/lan-seeds/* "$out/lan-corpus/" 2>/dev/null || true
cd "$out"
./lan_fuzz -max_total_time="$seconds" -max_len=2048 -print_final_stats=1 lan-corpus

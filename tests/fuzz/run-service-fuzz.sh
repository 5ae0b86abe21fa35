#!/usr/bin/env bash
# Fuzzes welka-service's request handling with libFuzzer for a bounded time:
#   tests/fuzz/run-service-fuzz.sh [SECONDS]      (default 300)
# Builds build-fuzz/ with clang (address and undefined-behaviour sanitizers), runs from the seed
# corpus tests/fuzz/service-seeds plus the corpus it grows in build-fuzz/corpus-service, and
# prints libFuzzer's final figures. A finding is left as build-fuzz/crash-* (and the run fails).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-300}

if ! command -v clang++ >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends clang >/dev/null
fi
./scripts/install-deps.sh

export CCACHE_DIR=${CCACHE_DIR:-/work/.ccache}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWELKA_FUZZ=ON -DWELKA_BUILD_GAME=OFF \
  -DWELKA_BUILD_TESTS=OFF -DWELKA_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
nice cmake --build build-fuzz --target welka_service_fuzz

mkdir -p build-fuzz/corpus-service
status=0
nice build-fuzz/bin/welka_service_fuzz -max_total_time="$seconds" -max_len=70000 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build-fuzz/ \
  build-fuzz/corpus-service tests/fuzz/service-seeds >build-fuzz/fuzz-service.log 2>&1 || status=$?
grep -E "^(#[0-9]+ +DONE|stat::|==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written)" \
  build-fuzz/fuzz-service.log || true
exit "$status"

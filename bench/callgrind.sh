#!/usr/bin/env bash
# Instructions per operation, counted by callgrind (repeatable across runs and machines).
# Usage: bench/callgrind.sh BENCH_BINARY NAME   (runs Fixed/NAME/1 and Fixed/NAME/1001)
set -euo pipefail
bin=$1
name=$2
count() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$bin" \
    --benchmark_filter="^Fixed/$name/$1/" 2>&1 | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
one=$(count 1)
many=$(count 1001)
echo "$name: $(( (many - one) / 1000 )) instructions per operation"

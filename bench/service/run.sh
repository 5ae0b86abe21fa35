#!/usr/bin/env bash
# Benchmarks welka-service on this machine, on SQLite and on a private PostgreSQL 15:
#   bench/service/run.sh [SECONDS]     (each wrk run; default 10)
# Figures: start-up to the first answer, idle memory, requests per second and the 99th latency
# percentile of record reads (table top ten, sign-in, game record read) with wrk, 100 concurrent
# first sign-ins at the real argon2id cost, memory after the load. Goals: at least 5,000 reads/s
# with p99 under 20 ms on 2 cores, all 100 sign-ins answered, idle memory under 30 MB, start-up
# under 200 ms.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-10}
service=build/bin/welka-service
[ -x "$service" ] || { echo "run.sh: build welka-service first (cmake --build build --target welka-service)" >&2; exit 2; }
if ! command -v wrk >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends wrk >/dev/null
fi

work=$(mktemp -d /tmp/welka-bench-XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }

# --- a private PostgreSQL 15 (as the tests start it) ---
pgbin=/usr/lib/postgresql/15/bin
as_pg=()
if [ "$(id -u)" -eq 0 ]; then as_pg=(runuser -u postgres --); chown postgres "$work"; fi
"${as_pg[@]}" "$pgbin/initdb" -D "$work/pg" -A trust -U welka -E UTF8 --no-sync --locale=C >"$work/pg.log" 2>&1
pgport=$(( 20000 + RANDOM % 20000 ))
"${as_pg[@]}" "$pgbin/postgres" -D "$work/pg" -k "$work" -p "$pgport" -h 127.0.0.1 -c max_connections=200 >>"$work/pg.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
  "$pgbin/pg_isready" -q -h 127.0.0.1 -p "$pgport" && break
  sleep 0.05
done
pgurl="postgresql://welka@127.0.0.1:$pgport/postgres"

report=()

# Starts the service in the background (limits on, unless the first argument is "seed"); sets
# $pid, $url and $started (milliseconds from the start to the first answer).
start_service() {
  local mode=$1 log=$2
  shift 2
  local env=()
  [ "$mode" = seed ] && env=(WELKA_SERVICE_LIMITS=off)
  local t0
  t0=$(now_ms)
  env "${env[@]}" "$service" "$@" --listen 127.0.0.1:0 2>"$log" &
  pid=$!
  pids+=("$pid")
  local port=""
  until [ -n "$port" ]; do
    port=$(sed -n 's/.*listening on [^ ]*:\([0-9]*\),.*/\1/p' "$log")
    [ -n "$port" ] || sleep 0.002
  done
  url="http://127.0.0.1:$port"
  until curl -s -o /dev/null "$url/get_ip.php"; do sleep 0.002; done
  started=$(( $(now_ms) - t0 ))
}

stop_service() {
  local t0
  t0=$(now_ms)
  kill -TERM "$pid"
  wait "$pid" || true
  stopped=$(( $(now_ms) - t0 ))
}

run_backend() {
  local name=$1 db=$2
  local args=(--data "$work/data-$name")
  [ -n "$db" ] && args+=(--db "$db")

  # The club, made with the limits off: one member with a rated game, a table of 40 results, and
  # 100 more members for the sign-in burst (each account costs one argon2id hash).
  start_service seed "$work/seed-$name.log" "${args[@]}"
  curl -s -d 'nick=Bob&pw=pw1234&city=Omsk&country1=Russia&country2=1-001&sex=M&email=b@x.ru' "$url/account.php" >/dev/null
  curl -s -d 'nick=Bob&pw=pw1234&crdwlkkon=1&crdwlkbest=0&crdwlkrating=-49.96666666666667&crdwlkses=0&crdwlkkonl=0&crdwlkscore=0&crdwlkR1=0&crdwlkR2=%23' "$url/account.php" >/dev/null
  for i in $(seq 40); do
    curl -s -d "gid=806&nick=P$i&city=Omsk&country=1-001&score=$(( i * 7 % 300 ))&R7=M&R8=5.7f&R9=%23&R10=%23*" "$url/records.php" >/dev/null
  done
  seq 1 100 | xargs -P 8 -I{} curl -s -o /dev/null -d 'nick=M{}&pw=pass{}x&city=Omsk&country1=Russia&country2=1-001&sex=M&email=m@x.ru' "$url/account.php"
  stop_service

  # The measurements, with the limits on (reads that succeed never reach them).
  start_service measure "$work/service-$name.log" "${args[@]}"
  sleep 1
  local idle
  idle=$(rss_kb "$pid")
  local line=""
  for read in "top-ten:records.php:gid=806" "sign-in:account.php:nick=Bob&pw=pw1234&label0=0" \
              "game-record:account.php:nick=Bob&pw=pw1234&crdwlkbest=0"; do
    IFS=: read -r what path body <<<"$read"
    local out
    out=$(BODY=$body wrk -t2 -c32 -d"${seconds}s" --latency -s bench/service/post.lua "$url/$path")
    local rps p99 errors
    rps=$(awk '/^Requests\/sec:/ {printf "%d", $2}' <<<"$out")
    p99=$(awk '$1 == "99%" {print $2}' <<<"$out")
    errors=$(grep -E "Non-2xx|Socket errors" <<<"$out" | tr '\n' ' ' || true)
    line+=" $what ${rps}/s p99 ${p99}${errors:+ ($errors)};"
  done

  # 100 first sign-ins at once, at the real cost.
  local t0 answered took
  t0=$(now_ms)
  answered=$(seq 1 100 | xargs -P 100 -I{} curl -s -m 60 -d 'nick=M{}&pw=pass{}x&label0=0' "$url/account.php" | grep -o '\$Omsk' | wc -l)
  took=$(( $(now_ms) - t0 ))
  local loaded
  loaded=$(rss_kb "$pid")
  stop_service

  report+=("$name: start-up ${started} ms; idle ${idle} kB;$line 100 sign-ins: $answered answered in ${took} ms; after load ${loaded} kB; stop ${stopped} ms")
}

run_backend sqlite ""
run_backend postgresql "$pgurl"
echo
printf '%s\n' "${report[@]}"

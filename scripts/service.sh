#!/usr/bin/env bash
# Runs the club's web service in the foreground: scripts/service.sh [DATA_DIR] [service options]
#
# DATA_DIR defaults to the folder "club" in the game's data directory: build/bin/club when the
# build's bin folder is writable (a portable build, as the game decides), otherwise
# ${XDG_DATA_HOME:-~/.local/share}/Welka/club. Before the start, the resource libraries the build
# made (QemCards06A.dll, ..., the station list QemRadio.rad) are copied into
# DATA_DIR/downloads/progr/cards/, where the game's options download them from; a copy there that
# is newer than the build's is kept. Further options go to welka-service, for example
#   scripts/service.sh /srv/club --listen 0.0.0.0:8086 --public-host cards.example.org
# Stop it with Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")/.."

bin=build/bin
if [ ! -x "$bin/welka-service" ]; then
  ./scripts/install-deps.sh
  cmake -S . -B build -G Ninja >/dev/null
  cmake --build build --target welka-service
fi

if [ $# -gt 0 ] && [[ "$1" != --* ]]; then
  data=$1
  shift
elif [ -w "$bin" ]; then
  data=$bin/club
else
  data=${XDG_DATA_HOME:-$HOME/.local/share}/Welka/club
fi

cards=$data/downloads/progr/cards
mkdir -p "$cards"
seeded=()
for f in QemCards06A.dll QemCards06B.dll QemCards06C.dll QemBackG03.dll QemCGraph1.dll \
         QemCVoice3.dll QemCalendar01.dll QemRadio02.dll QemRadio.rad; do
  if [ -f "$bin/$f" ]; then
    cp -u "$bin/$f" "$cards/$f"
    seeded+=("$f")
  fi
done
if [ ${#seeded[@]} -eq 0 ]; then
  echo "service.sh: no resource libraries in $bin yet (build the game to make them)" >&2
else
  echo "service.sh: downloads in $cards: ${seeded[*]}" >&2
fi

exec "$bin/welka-service" --data "$data" "$@"

#!/usr/bin/env bash
# Builds the Debian packages into build/packages/: welka_<version>_<arch>.deb (the game and
# welka-tool) and, when the service is built, welka-service_<version>_<arch>.deb. Installs what is
# missing and builds first (scripts/build.sh). Install the game with
#   sudo apt install ./build/packages/welka_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
rm -f build/packages/*.deb
cpack -G DEB --config build/CPackConfig.cmake -B build/packages
echo
echo "Packages:"
ls -1 build/packages/*.deb

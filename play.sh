#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. JOBS=N builds on N cores instead of all.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh play
# Playing needs no tests; a build folder that has them already keeps them.
[[ -f build/release/build.ninja ]] || cmake --preset release --log-level=WARNING -DBUILD_TESTING=OFF
scripts/build.sh release tunnelbreak
exec build/release/tunnelbreak "$@"

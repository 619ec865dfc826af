#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to ctest: ./test.sh -R digging
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh play test
scripts/build.sh release
env -u DISPLAY -u WAYLAND_DISPLAY ctest --preset release --parallel "$(nproc)" "$@"

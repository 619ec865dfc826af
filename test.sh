#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to ctest: ./test.sh -R digging
# JOBS=N builds and tests on N cores instead of all.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh play test-libraries test
# A build folder that ./play.sh made has no tests yet.
cmake --preset release --log-level=WARNING -DBUILD_TESTING=ON >/dev/null
scripts/build.sh release
env -u DISPLAY -u WAYLAND_DISPLAY ctest --preset release --parallel "${JOBS:-$(nproc)}" "$@"

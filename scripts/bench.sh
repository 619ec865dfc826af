#!/usr/bin/env bash
# bench.sh [--benchmark_filter=REGEX]: builds and runs the benchmarks (docs/performance.md), drawing in software on a
# virtual display. Fails when a figure misses its budget. The game's own log goes to build/release/bench.log.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh play test-libraries test
cmake --preset release --log-level=WARNING -DBUILD_TESTING=ON >/dev/null
scripts/build.sh release benchmarks
LIBGL_ALWAYS_SOFTWARE=1 SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null \
    xvfb-run --auto-servernum "--server-args=-screen 0 540x960x24" \
    sh -c 'build/release/benchmarks "$@" 2>build/release/bench.log' sh "$@"

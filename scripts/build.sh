#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: configures when needed and builds, on $JOBS jobs (every core by default).
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset" --parallel "${JOBS:-$(nproc)}" --target "${@:-all}"

#!/usr/bin/env bash
# Formats every source file. With --check it only reports; with --tidy FILE... it lints those files.
set -euo pipefail
cd "$(dirname "$0")/.."

sources() { find app bench content framework game platform tests tools -name '*.h' -o -name '*.cpp'; }

case ${1:-} in
--check) sources | xargs -P "$(nproc)" -n 50 clang-format --dry-run -Werror ;;
--tidy)
    # The linter cannot read the compiler's precompiled headers, so it is given flags of its own.
    shift
    read -ra libraries <<<"$(pkg-config --cflags sdl2 bullet)"
    clang-tidy --quiet "$@" -- -std=c++20 -I. -DGLM_FORCE_CTOR_INIT -DGLM_ENABLE_EXPERIMENTAL \
        -DAPPLICATION_VERSION='""' -include cmake/Precompiled.h "${libraries[@]}"
    ;;
*) sources | xargs -P "$(nproc)" -n 50 clang-format -i ;;
esac

#!/usr/bin/env bash
# Fails when a layer includes one that stands on it, or a system library is included outside platform/ sources.
set -uo pipefail
cd "$(dirname "$0")/.."

status=0
forbid() {
    local pattern=$1
    shift
    if grep -rnE "#include [\"<]($pattern)" "$@"; then
        status=1
    fi
}

forbid '(framework|game|content|tools|tests)/' platform
forbid '(game|content|tools|tests)/' framework
forbid '(content|tools|tests)/' game
forbid '(tools|tests)/' content app
libraries='SDL|GLES|EGL/|X11/|box2d/|bt[A-Z]|Bullet|LinearMath/|AL/|curl/|openssl/'
forbid "$libraries" framework game content app tools

((status == 0)) || echo "The includes above break the layering (docs/architecture.md)." >&2
exit $status

#!/bin/sh
# Clicks the showroom's button in a real window, and beside it, and fails unless exactly the first is answered.
# Needs a display:  xvfb-run -a tools/showroom/click.sh build/release/showroom [COMMAND to run before closing]
set -eu

answers=$(mktemp)
"$1" >"$answers" &
showroom=$!
shift
trap 'kill "$showroom" 2>/dev/null || true; rm -f "$answers"' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Showroom$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowfocus "$window" sleep 2
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) sleep 0.3 click 1 sleep 0.3
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 7 / 8)) sleep 0.3 click 1

for _ in $(seq 100); do
    [ -s "$answers" ] && break
    sleep 0.1
done
sleep 0.5
[ $# -eq 0 ] || "$@"
kill "$showroom"
wait "$showroom"
cat "$answers"
[ "$(cat "$answers")" = "clicks: 1" ]

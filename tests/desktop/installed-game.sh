#!/usr/bin/env bash
# installed-game.sh BUILD_FOLDER: installs the game in a new home, sees it refuse to start without a display, its
# graphics driver or OpenGL ES 3, starts it in a real window from another folder, wins the first level with the mouse,
# ends it with SIGTERM and looks for the save; then starts it again, sees a second copy refused, and closes its
# terminal; then deletes the save and starts afresh. Run it under xvfb-run.
set -euo pipefail

build=$1
sandbox=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$sandbox"' EXIT
# A new player's home, where the game is installed as the README says.
export HOME=$sandbox/home ALSOFT_DRIVERS=null
unset XDG_DATA_HOME XDG_CACHE_HOME XDG_CONFIG_HOME
mkdir "$HOME"
saves=$HOME/.local/share/tunnelbreak

fail() {
    echo "$1" >&2
    cat "$sandbox/log" >&2
    exit 1
}

count() { cat "$saves/sdk/reporting.jsonl" 2>/dev/null | grep -c "$1" || true; }

# Repeats an action until the analytics journal shows an event once more. A busy machine only makes this take longer.
repeat_until_event() {
    local event=$1
    shift
    local before
    before=$(count "$event")
    for _ in $(seq 60); do
        (($(count "$event") > before)) && return
        kill -0 "$game" || fail "The game ended before $event."
        "$@"
        sleep 1
    done
    fail "There was no $event."
}

click() { xdotool mousemove "$1" "$2" click 1; }

dig() {
    xdotool mousemove 150 300 mousedown 1
    for step in $(seq 45); do
        xdotool mousemove $((150 + step * 3)) $((300 + step * 9)) sleep 0.04
    done
    xdotool mouseup 1
}

cmake --install "$build" --prefix "$HOME/.local" >/dev/null
game_file=$HOME/.local/bin/tunnelbreak
cd /

env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$game_file" 2>"$sandbox/log" && fail "Without a display the game should not start."
[[ $(<"$sandbox/log") == "Tunnelbreak cannot run. There is no display to open a window on." ]] ||
    fail "Without a display the game should say why it cannot start, and nothing else."
LIBGL_DRIVERS_PATH=$sandbox/no-drivers timeout 60 "$game_file" 2>"$sandbox/log" &&
    fail "Without its graphics driver the game should not start."
grep -qx "Tunnelbreak cannot run. The graphics driver does not offer OpenGL ES 3 (.*)." "$sandbox/log" &&
    ! grep -q "X Error" "$sandbox/log" || fail "Without its graphics driver, the game should say so in its own words."
MESA_GLES_VERSION_OVERRIDE=2.0 timeout 60 "$game_file" 2>"$sandbox/log" && fail "OpenGL ES 2 should not do."
grep -q "does not offer OpenGL ES 3" "$sandbox/log" || fail "The game should say what the driver lacks."
timeout 30 xdotool search --sync --name '^Tunnelbreak$' >/dev/null ||
    fail "On a display, the game should say in a window too why it cannot run."

# The notice holds on to nothing of the game's, so a game started while it is up runs. Its sound device cannot be
# opened, and the terminal tells that in the game's words alone.
printf '[alsa]\ndevice = no-such-device\n' >"$sandbox/alsoft.conf"
ALSOFT_DRIVERS=alsa ALSOFT_CONF=$sandbox/alsoft.conf "$game_file" 2>"$sandbox/log" &
game=$!
# Accept lies in the open ground of the start screen, so the same click also starts the level.
repeat_until_event level_start click 270 680
# Return closes the notice, and the game has no use for it.
xdotool search --name '^Tunnelbreak$' keydown --window %@ Return
repeat_until_event level_finish dig

kill -TERM "$game"
wait "$game" || fail "The game did not end cleanly."
game=
grep -q '"current_level": 2' "$saves/preferences.json" || fail "The win was not saved."
[[ $(<"$sandbox/log") == "[warning] There is no sound device; playing without sound." ]] ||
    fail "A game without sound should say so, and nothing else."

# Closing the terminal ends the game as SIGTERM does, not with the signal's own death.
"$game_file" 2>"$sandbox/log" &
game=$!
repeat_until_event max_interstitial_request true
"$game_file" 2>"$sandbox/second" && fail "A second copy should not run on the same saved game."
grep -q "already running" "$sandbox/second" || fail "A second copy should say why it does not start."
kill -HUP "$game"
wait "$game" || fail "The game did not end cleanly when its terminal closed."
game=
! grep -q '^\[error\]' "$sandbox/log" || fail "Errors were logged."

# Deleting the save folder, as the README says, starts the game afresh and takes nothing else with it.
[[ ! -e $saves/assets && ! -e $saves/generated ]] || fail "The game's data should not be in its save folder."
rm -r "$saves"
"$game_file" 2>"$sandbox/log" &
game=$!
repeat_until_event level_start click 270 680
kill -TERM "$game"
wait "$game" || fail "The game did not end cleanly after a new start."
game=
grep -q '"application_version"' "$saves/preferences.json" || fail "The new game was not saved."

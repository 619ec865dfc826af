#!/usr/bin/env bash
# soak.sh [RUNS] [FIRST_SEED] [PRESET]: lets the monkey play for ten minutes of game time in each run, each with its own
# seed, time zone and length of saved game. The default is ten hours under the sanitizers. Logs stay in build/soak/.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-60}
first=${2:-1}
export preset=${3:-sanitize}
scripts/build.sh release playtest
scripts/build.sh "$preset" playtest
rm -rf build/soak
mkdir -p build/soak

soak() {
    local seed=$1 folder=build/soak/$1
    local viewers=(watches skips manual) ads=(ok ok ok no-fill show-fails)
    local zones=(UTC Asia/Tokyo America/Los_Angeles Europe/Berlin)
    export TZ=${zones[seed % 4]}
    mkdir -p "$folder/save"
    {
        echo "set ads ${ads[seed % 5]}"
        for _ in $(seq 5); do
            printf '%s\n' "set ad-viewer ${viewers[seed % 3]}" "monkey 120" "set ad-viewer watches" next "expect no-errors"
        done
    } >"$folder/monkey.play"
    echo "win $((seed * 7 % 125))" >"$folder/save.play"
    build/release/playtest --data-dir "$folder/save" --seed "$seed" "$folder/save.play" >"$folder/log" 2>&1 &&
        cp -r "$folder/save" "$folder/data" &&
        "build/$preset/playtest" --data-dir "$folder/data" --seed "$seed" "$folder/monkey.play" >"$folder/log" 2>&1 ||
        { echo "seed $seed failed: $(tail -n 1 "$folder/log")"; return 1; }
}
export -f soak

seq "$first" $((first + runs - 1)) | xargs -P "${JOBS:-$(nproc)}" -I{} bash -c 'soak {}'
echo "$runs runs passed"

#!/usr/bin/env bash
# The real program ($1) under a file size limit that its store reaches on the first visit: the write fails instead of
# killing the game, the player is told, and the game plays on until its window is closed (with $2). Runs under
# xvfb-run.
set -euo pipefail

readonly patience=180 limit=120000
scratch=$(mktemp -d)
source "$(dirname "$0")/game-in-window.sh"
start_game prlimit --fsize=$limit "$1" --data-dir "$scratch/data" --size 540x960

find_window() { window=$(xdotool search --onlyvisible --name '^Quindlebrook$'); }
told() { grep -q '^\[error\] cannot save: disk I/O error' "$scratch/log"; }

# retry WHAT COMMAND...: taps the sign-in's place and then the story's skip button until the command holds.
retry() {
    local deadline=$((SECONDS + patience)) taps=0
    until "${@:2}"; do
        is_running || fail "The game ended before $1"
        ((SECONDS < deadline)) || fail "Gave up waiting for $1"
        if [[ -n ${window:-} ]]; then
            ((taps++ < 20)) && xdotool mousemove --window "$window" 270 810 click 1 ||
                xdotool mousemove --window "$window" 505 38 click 1
        fi
        sleep 0.3
    done
}

retry "the window" find_window
retry "the failed save" told
sleep 3
is_running || fail "The game did not outlive the failed save"

"$2" "$window"
for ((left = patience * 10; left > 0; --left)); do is_running && sleep 0.1 || break; done
! is_running || fail "The game did not end with its window"
wait $game || fail "The game ended with status $?"

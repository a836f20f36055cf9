#!/usr/bin/env bash
# When the real program ($1) cannot open its store, it says why in a window of its own, which a player who started it
# from a launcher sees, and ends once that is closed (with $2), also when standard error takes none of it. Runs under
# xvfb-run.
set -euo pipefail

readonly patience=60 limit=100000
scratch=$(mktemp -d)
mkdir -p "$scratch/data/store.sqlite"
source "$(dirname "$0")/game-in-window.sh"

# shows_refusal COMMAND...: the command shows the window, which waits for the player, and fails once it is closed.
shows_refusal() {
    start_game "$@"
    local deadline=$((SECONDS + patience))
    until window=$(xdotool search --onlyvisible --name '^Quindlebrook$'); do
        is_running || fail "The game ended without a window"
        ((SECONDS < deadline)) || fail "Gave up waiting for the window"
        sleep 0.3
    done
    sleep 1
    is_running || fail "The window did not wait for the player"

    "$close" "$window"
    for ((left = patience * 10; left > 0; --left)); do is_running && sleep 0.1 || break; done
    ! is_running || fail "The game did not end with its window"
    local status=0
    wait $game || status=$?
    ((status == 1)) || fail "The game ended with status $status"
}

program=$1 close=$2
shows_refusal "$program" --data-dir "$scratch/data"
grep -q "store.sqlite: it is a folder, not a file" "$scratch/log" || fail "The game did not name the cause"

# With standard error on a file past the size limit.
truncate -s $((2 * limit)) "$scratch/past"
shows_refusal bash -c 'exec 2>>"$1" && shift && exec "$@"' - "$scratch/past" \
    prlimit --fsize=$limit "$program" --data-dir "$scratch/data"

#!/usr/bin/env bash
# When the real program ($1) cannot open its store, it says why in a window of its own, which a player who started it
# from a launcher sees, and ends once that is closed (with $2). Runs under xvfb-run.
set -euo pipefail

readonly patience=60
scratch=$(mktemp -d)
mkdir -p "$scratch/data/store.sqlite"
source "$(dirname "$0")/game-in-window.sh"
start_game "$1" --data-dir "$scratch/data"

until window=$(xdotool search --onlyvisible --name '^Quindlebrook$'); do
    is_running || fail "The game ended without a window"
    ((SECONDS < patience)) || fail "Gave up waiting for the window"
    sleep 0.3
done
sleep 1
is_running || fail "The window did not wait for the player"

"$2" "$window"
for ((left = patience * 10; left > 0; --left)); do is_running && sleep 0.1 || break; done
! is_running || fail "The game did not end with its window"
if wait $game; then fail "The game ended as if it had played"; fi
grep -q "store.sqlite: it is a folder, not a file" "$scratch/log" || fail "The game did not name the cause"

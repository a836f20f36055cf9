#!/usr/bin/env bash
# When the real program ($1) cannot open its store on a display where its window cannot open either, as on an X server
# with no fonts but the built-in ones, it names the cause, then says why no window showed, and fails. Runs under
# xvfb-run.
set -euo pipefail

readonly patience=60
scratch=$(mktemp -d)
mkdir -p "$scratch/data/store.sqlite"
source "$(dirname "$0")/game-in-window.sh"
# Without zenity on the path, which SDL tries when its own window fails.
start_game env PATH="$scratch" "$1" --data-dir "$scratch/data"

for ((left = patience * 10; left > 0; --left)); do is_running && sleep 0.1 || break; done
! is_running || fail "The game waited for a window that did not show"
if wait $game; then fail "The game ended as if it had played"; fi

cause=$(grep -n "store.sqlite: it is a folder, not a file" "$scratch/log") || fail "The game did not name the cause"
unshown=$(grep -n "Cannot show the error in a window (.\+)" "$scratch/log") ||
    fail "The game did not say why no window showed"
((${cause%%:*} < ${unshown%%:*})) || fail "The game said why no window showed before it named the cause"

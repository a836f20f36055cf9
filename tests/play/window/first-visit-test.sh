#!/usr/bin/env bash
# A new player's first visit to the real program ($1): signs in by mouse, skips the story, enters the kitchen and ends
# the game as $3 says: "close" asks the window to close (with $2), as a window manager does; "TERM", "HUP" or "INT"
# sends that signal. Either way the game saves and uploads on its way out, and ends well. Runs under xvfb-run. Each step
# is repeated until the save shows it, so speed does not matter.
set -euo pipefail

readonly patience=180
scratch=$(mktemp -d)
source "$(dirname "$0")/game-in-window.sh"
start_game "$1" --data-dir "$scratch/data" --size 540x960

# retry WHAT COMMAND...
retry() {
    local deadline=$((SECONDS + patience))
    until "${@:2}"; do
        is_running || fail "The game ended before $1"
        ((SECONDS < deadline)) || fail "Gave up waiting for $1"
        sleep 0.3
    done
}

# holds DATABASE QUERY: whether the answer is something other than nothing or 0.
holds() { [[ $(sqlite3 -readonly "$scratch/data/$1.sqlite" "$2" 2>/dev/null) =~ [^0] ]]; }
# saved PART FIELD
saved() { holds store "SELECT value ->> '\$.$2' FROM store WHERE key = '$1'"; }

# click_unless X Y COMMAND...
click_unless() {
    "${@:3}" && return
    xdotool mousemove --window "$window" "$1" "$2" click 1
    false
}

find_window() { window=$(xdotool search --onlyvisible --name '^Quindlebrook$'); }

retry "the window" find_window
retry "the sign-in" click_unless 270 810 holds backend 'SELECT count(*) FROM accounts'
retry "the story's end" click_unless 505 38 saved UserData FirstCutScenePlayed
retry "the kitchen" click_unless 470 890 saved UserData 'CompletedIngameTutorial[0]'

case $3 in
    close) "$2" "$window" ;;
    *) kill -s "$3" $game ;;
esac
for ((left = patience * 10; left > 0; --left)); do is_running && sleep 0.1 || break; done
! is_running || fail "The game did not end with its window"
wait $game || fail "The game ended with status $?"

! grep -qE '^\[(error|exception)\]' "$scratch/log" || fail "The game logged an error"
saved UserData 'CompletedIngameTutorial[0]' && saved UserData_Board SlotData || fail "The save is incomplete"
# Nothing but the end of the game writes this field.
saved UserData_Client FirebaseUID || fail "Closing did not save"

# The account holds each part of the device's save, text for text and at the same version.
query() { sqlite3 -readonly "$scratch/data/$1.sqlite" "$2"; }
versions=$(query store "SELECT value FROM store WHERE key = 'UserData_DataVersion'")
parts=$(query backend 'SELECT key FROM saves ORDER BY key')
[[ -n $parts && $parts == $(query store "SELECT key FROM json_each('$versions') ORDER BY key") ]] ||
    fail "The account holds other parts than the device"
for part in $parts; do
    key=UserData_$part
    [[ $part != User ]] || key=UserData
    version=$(query store "SELECT '$versions' ->> '\$.$part'")
    [[ $(query backend "SELECT version FROM saves WHERE key = '$part'") == "$version" ]] ||
        fail "The account's $part is at another version than the device's"
    text=$(query store "SELECT value FROM store WHERE key = '$key'")
    [[ $(query backend "SELECT value FROM saves WHERE key = '$part'" | base64 -d | gzip -dc) == "$text" ]] ||
        fail "The account's $part is not the device's"
done

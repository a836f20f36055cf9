#!/usr/bin/env bash
# When the game program ($1) cannot start, it says why in one line and fails. Without a display it shows no window.
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

refuses() {
    local reason=$1 said
    shift
    if said=$("$@" 2>&1); then echo "started in spite of the $reason" >&2; exit 1; fi
    [[ $said == *"$reason"* && $said != *$'\n'* ]] || { echo "about the $reason it said: $said" >&2; exit 1; }
}

refuses display "$1" --data-dir "$scratch/data"
touch "$scratch/file"
refuses "data folder" "$1" --data-dir "$scratch/file/data"
install -D "$1" "$scratch/bin/quindlebrook"
refuses assets "$scratch/bin/quindlebrook" --data-dir "$scratch/data"

# Something else where a store should be is named as what it is.
mkdir -p "$scratch/folder/store.sqlite"
refuses "store.sqlite: it is a folder, not a file" "$1" --data-dir "$scratch/folder"
mkdir -p "$scratch/device"
ln -s /dev/null "$scratch/device/store.sqlite"
refuses "store.sqlite: it is a link to a device, not a file" "$1" --data-dir "$scratch/device"
# A link that cannot be followed is named, with where it leads.
mkdir -p "$scratch/dangling" "$scratch/loop"
ln -s "$scratch/nowhere/store.sqlite" "$scratch/dangling/store.sqlite"
refuses "store.sqlite: it is a link to $scratch/nowhere/store.sqlite, which leads nowhere" \
    "$1" --data-dir "$scratch/dangling"
ln -s round "$scratch/loop/store.sqlite"
ln -s store.sqlite "$scratch/loop/round"
refuses "store.sqlite: it is a link to round, which leads round in a loop" "$1" --data-dir "$scratch/loop"
# A link in a journal's place is named, and not the store beside it.
mkdir -p "$scratch/journal"
ln -s /dev/null "$scratch/journal/store.sqlite-wal"
refuses "store.sqlite-wal: it is a link to a device, not a file" "$1" --data-dir "$scratch/journal"
rm "$scratch/journal/store.sqlite-wal"
ln -s "$scratch/nowhere/journal" "$scratch/journal/services.sqlite-shm"
refuses "services.sqlite-shm: it is a link to $scratch/nowhere/journal, which leads nowhere" \
    "$1" --data-dir "$scratch/journal"
rm "$scratch/journal/services.sqlite-shm"
# So is a journal that the system lets nobody write, where it can be made so.
touch "$scratch/journal/services.sqlite-wal"
if chattr +i "$scratch/journal/services.sqlite-wal" 2>/dev/null; then
    trap 'chattr -i "$scratch/journal/services.sqlite-wal"; rm -rf "$scratch"' EXIT
    refuses "services.sqlite-wal: it is read-only" "$1" --data-dir "$scratch/journal"
fi
# A shell with an open transaction on a store holds it: the refusal names the store and why, even where the folder is
# given relative to here and its name stands in any message.
if command -v sqlite3 >/dev/null; then
    mkfifo "$scratch/shell"
    (cd "$scratch" && sqlite3 data/store.sqlite <shell >held) &
    exec 5>"$scratch/shell"
    printf "BEGIN IMMEDIATE;\n.print held\n" >&5
    for _ in {1..100}; do [[ -s $scratch/held ]] && break; sleep 0.1; done
    (cd "$scratch" && refuses "cannot write to data/store.sqlite: another program is writing to it" "$1" --data-dir data)
    exec 5>&-
    wait
fi
# The refusal is shown in a window too; one that cannot open must not hold up the line, and says why on the next.
if said=$(DISPLAY=:97 timeout 30 "$1" --data-dir "$scratch/folder" 2>&1); then
    echo "started in spite of the folder" >&2
    exit 1
fi
mapfile -t lines <<<"$said"
[[ ${#lines[@]} == 2 && ${lines[0]} == *"it is a folder"* && ${lines[1]} == *"in a window ("?*")" ]] ||
    { echo "with no window it said: $said" >&2; exit 1; }
# Standard error that refuses every write loses the line, not the way the program ends: on a file past the size limit,
# on a full device, closed, or a pipe whose reader has gone.
ends_with_failure() {
    local how=$1 status=$2
    ((status == 1)) || { echo "with standard error $how it ended with status $status" >&2; exit 1; }
}
readonly limit=100000
truncate -s $((2 * limit)) "$scratch/past"
status=0
prlimit --fsize=$limit "$1" --data-dir "$scratch/folder" 2>>"$scratch/past" || status=$?
ends_with_failure "on a file past the size limit" $status
status=0
"$1" --data-dir "$scratch/folder" 2>/dev/full || status=$?
ends_with_failure "on a full device" $status
# Closed, its place goes to no file that the program opens, such as the data folder's lock, which would then take
# what is told meanwhile: here, where a build logs it, that a damaged store was set aside.
for closed in "2>&-" "<&- >&- 2>&-"; do
    mkdir "$scratch/closed"
    head -c 9000 /dev/zero | tr '\0' '?' >"$scratch/closed/store.sqlite"
    status=0
    eval '"$1" --data-dir "$scratch/closed" '"$closed" || status=$?
    ends_with_failure "closed ($closed)" $status
    [[ ! -s $scratch/closed/lock ]] || { echo "with $closed the lock holds: $(<"$scratch/closed/lock")" >&2; exit 1; }
    rm -r "$scratch/closed"
done
mkfifo "$scratch/pipe"
exec 3<>"$scratch/pipe" 4>"$scratch/pipe" 3<&-
status=0
"$1" --data-dir "$scratch/folder" 2>&4 || status=$?
exec 4>&-
ends_with_failure "on a pipe that nobody reads" $status

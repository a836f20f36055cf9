# Sourced by the window tests: starts the real program in a window of the X display, and tells how it went.
# Each test sets $scratch, a folder of its own that goes when the test ends.

# start_game PROGRAM ARGUMENTS...
start_game() {
    # A script's background job ignores interrupts; a game started from a terminal does not.
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LC_ALL=C env --default-signal=INT "$@" &>"$scratch/log" &
    game=$!
    trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$scratch"' EXIT
}

fail() {
    echo "$1. The game said:" >&2
    cat "$scratch/log" >&2
    exit 1
}

is_running() { kill -0 "$game" 2>/dev/null; }

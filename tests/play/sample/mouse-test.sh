#!/usr/bin/env bash
# Works the sample program ($1) with a real mouse. Runs under xvfb-run, on a screen that the window fills.
set -euo pipefail

coproc SAMPLE { SDL_VIDEODRIVER=x11 exec "$1"; }
sample=$SAMPLE_PID
trap 'kill $sample 2>/dev/null || true' EXIT

expect() {
    read -r -t 60 -u "${SAMPLE[0]}" line || line="nothing"
    [[ $line =~ ^$1$ ]] || { echo "expected $1, got $line" >&2; exit 1; }
}

expect ready
# Close to the button's left edge, which a pointer mapped without the letterbox would miss.
xdotool mousemove 300 870 click 1
expect Open
# The button grows with the popup, so keep clicking until it is there.
for _ in {1..100}; do
    xdotool mousemove 400 675 click 1
    read -r -t 0.5 -u "${SAMPLE[0]}" line && break
done
[[ $line == Close ]] || { echo "the popup did not close" >&2; exit 1; }

# Dragging the list up brings a later row under the place of the first.
xdotool mousemove 400 740 mousedown 1 sleep 0.2
for y in 700 600 500 400; do xdotool mousemove 400 $y sleep 0.1; done
xdotool sleep 1 mouseup 1 sleep 1 mousemove 400 340 click 1
expect 'Row([2-9]|[12][0-9])'

kill -TERM $sample
wait $sample

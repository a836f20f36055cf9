#!/usr/bin/env bash
# Measures the release build against its speed and memory goals; see docs/performance.md.
# usage: bench/run.sh [STAGE...]    (start play popups world frame idle music memory growth; all by default)
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z ${QUINDLEBROOK_BENCH_READY:-} ]]; then
    [[ -n ${NO_BUILD:-} ]] || scripts/build.sh release game_bench >&2
    QUINDLEBROOK_BENCH_READY=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -noreset" bench/run.sh "$@"
fi

export SDL_AUDIODRIVER=dummy
# Beside the build and not in /tmp, which may be memory: saving is to wait for a real disk.
folder=$(mktemp -d build/release/bench.XXXXXX)
trap 'rm -rf "$folder"' EXIT
stage() { build/release/bin/game_bench "$1" "$folder" "${@:2}"; }

(($#)) || set -- start play popups world frame idle music memory growth
echo "Frame work is CPU time of the game's thread, the least of three equal runs. Load:$(uptime | sed 's/.*average://')"
stage save
for name in "$@"; do
    case $name in
        start) stage start "$(date +%s%3N)" ;;
        memory) stage memory "$(stage bare)" ;;
        *) stage "$name" ;;
    esac
done

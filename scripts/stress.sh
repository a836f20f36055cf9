#!/usr/bin/env bash
# The long forms of the stress tests, under the sanitizers: 100 runs of 1,000 random actions, and 20 runs of 10 kills
# of a real child process. Usage: scripts/stress.sh [PROCESSES]. STRESS_SEEDS=N makes it N runs of each instead, and
# BIN names a folder of programs that are built already.
set -euo pipefail
cd "$(dirname "$0")/.."

processes=${1:-$(nproc)}
[[ -n ${BIN:-} ]] || scripts/build.sh dev
tests=${BIN:-build/dev/bin}/play_tests

run() {
    local name=$1 seeds=$2
    seq 0 $((processes - 1)) |
        STRESS_SEEDS=$seeds GTEST_TOTAL_SHARDS=$processes xargs -P "$processes" -I{} \
            env GTEST_SHARD_INDEX={} "$tests" --gtest_brief=1 --gtest_filter="Seeds/LongStressTest.$name/*"
}

run Monkey "${STRESS_SEEDS:-100}"
run Kills "${STRESS_SEEDS:-20}"

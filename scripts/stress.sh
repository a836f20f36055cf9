#!/usr/bin/env bash
# The long forms of the stress tests, under the sanitizers: 100,000 random actions in runs of 1,000, and 200 kills of a
# real child process in runs of 10. Usage: scripts/stress.sh [PROCESSES]. STRESS_ACTIONS and STRESS_KILLS ask for
# other totals, STRESS_SEEDS=N for N runs of each, and BIN names a folder of programs that are built already. Each form
# ends with a line of its figures.
set -euo pipefail
cd "$(dirname "$0")/.."

processes=${1:-$(nproc)}
[[ -n ${BIN:-} ]] || scripts/build.sh dev
tests=${BIN:-build/dev/bin}/play_tests
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# The figures that each run prints, added up.
sum() {
    awk -v form="$1" -v runs="$2" -v seconds="$3" -v failures="$4" '
        /^seed [0-9]+: / {
            actions += $3
            kills += $7
            receipts = $0
            sub(/.*receipts \{/, "", receipts)
            count = split(receipts, kinds, ", ")
            for (i = 1; i <= count; ++i) {
                sub(/.*: /, "", kinds[i])
                issued += kinds[i] + 0
            }
        }
        END {
            printf "%s: %d runs, %d actions, %d kills, %d receipts checked, %d failed, %d s\n", form, runs, actions,
                kills, issued, failures, seconds
        }' "$log"
}

status=0
# Each run's line shows as soon as it ends.
run() {
    local name=$1 seeds=$2 start=$SECONDS failed=0
    seq 0 $((processes - 1)) |
        STRESS_SEEDS=$seeds GTEST_TOTAL_SHARDS=$processes xargs -P "$processes" -I{} \
            env GTEST_SHARD_INDEX={} stdbuf -oL "$tests" --gtest_brief=1 --gtest_filter="Seeds/LongStressTest.$name/*" |
        tee "$log" || failed=1
    local failures
    failures=$({ grep -o "FAILED  \] Seeds/LongStressTest\.$name/[0-9]*" "$log" || true; } | sort -u | wc -l)
    ((failures > 0 || failed == 0)) || failures=1
    sum "$name" "$seeds" $((SECONDS - start)) "$failures"
    ((failures == 0)) || status=1
}

run Monkey "${STRESS_SEEDS:-$(((${STRESS_ACTIONS:-100000} + 999) / 1000))}"
run Kills "${STRESS_SEEDS:-$(((${STRESS_KILLS:-200} + 9) / 10))}"
exit $status

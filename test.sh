#!/usr/bin/env bash
# Installs what is missing, checks the formatting, and runs every test: on the release build, then under the
# sanitizers. Needs no display or sound card. Options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
find src tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 40 clang-format-19 --dry-run --Werror

for preset in release dev; do
    scripts/build.sh $preset
    ctest --preset $preset --parallel "$(nproc)" "$@"
done

#!/usr/bin/env bash
# Runs a command with SMALL_DISK naming a file system of 8 MB that no other process sees. Exits with 77 where the
# system allows no private mount.
set -euo pipefail

SMALL_DISK=$(mktemp -d)
export SMALL_DISK
trap 'rmdir "$SMALL_DISK"' EXIT

mount='mount -t tmpfs -o size=8m small-disk "$SMALL_DISK"'
unshare --map-root-user --mount sh -c "$mount" || exit 77
unshare --map-root-user --mount sh -c "$mount"' && exec "$@"' sh "$@"

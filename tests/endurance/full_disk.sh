#!/usr/bin/env bash
# Plays COUNT games while no file can grow. The game must play on, log the failure and keep the old files.
source "$(dirname "$0")/common.sh"

saves() { (cd "$work/data" && find . -name '*.dat' | sort | xargs cksum); }

play "$work/data" --games 1 >/dev/null
before=$(saves)
output=$(trap '' XFSZ && ulimit -f 0 && "$sim" --data-dir "$work/data" --games "$count" 2>&1) || fail "$output"
[[ $output == *"Cannot write"* ]] || fail "the failure was not logged"
[ "$(saves)" = "$before" ] || fail "the save files changed: $(diff <(echo "$before") <(saves))"
play "$work/data" --games 1 >/dev/null || fail "no game once there is room again"
echo "$count games on a full disk passed"

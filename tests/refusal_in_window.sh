#!/usr/bin/env bash
# Starts the real game on the present display with settings it refuses, as a player would from a desktop menu: the
# refusal is shown in a window as well as on the standard error, and the exit status stays. A signal ends it.
# Usage: xvfb-run -a tests/refusal_in_window.sh BIN_FOLDER
set -euo pipefail
source "$(dirname "$0")/window_steps.sh"

data=$(mktemp -d)
echo '{"Ads": {"Fil": false}}' >"$data/settings.json"
ALSOFT_DRIVERS=null "$1/spades" --data-dir "$data" --size 540x960 2>"$data/error" &
game=$!
trap '{ kill -KILL $game && wait $game; } 2>/dev/null || true; rm -rf "$data"' EXIT

until_true has_window
kill -TERM $game
status=0
wait $game || status=$?
[ $status = 2 ] || { echo "Ended with $status" >&2 && exit 1; }
grep -q "settings.json: unknown setting \"Ads.Fil\"" "$data/error" || { cat "$data/error" >&2 && exit 1; }

#!/usr/bin/env bash
# Runs spades-sim on a new data folder, and fails unless it finishes with no error reported.
# SETTINGS, when set, is the text of its settings.json.
# Usage: tests/simulate.sh BIN_FOLDER OPTIONS...
set -euo pipefail

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
[[ -z ${SETTINGS:-} ]] || echo "$SETTINGS" > "$data/settings.json"
report=$("$1/spades-sim" --data-dir "$data" "${@:2}" | tail -1)
echo "$report"
[[ $report == *'"errors":0,'* ]]

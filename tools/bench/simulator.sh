#!/usr/bin/env bash
# Plays 200 games, and prints the simulator's speed and its memory after 20 games and after the last.
# Usage: tools/bench/simulator.sh BIN_FOLDER
set -euo pipefail

data=$(mktemp -d -p /dev/shm)
trap 'rm -rf "$data"' EXIT
# One game more than is measured, so that the process is still there to be looked at.
exec 3< <(exec "$1/spades-sim" --games 201 --data-dir "$data" 2>&1)
sim=$!

while read -r _ game _ _ _ _ seconds _ <&3; do
    [[ $game == 20 || $game == 200 ]] || continue
    awk -v game="$game" -v seconds="$seconds" -v hertz="$(getconf CLK_TCK)" '
        FILENAME ~ /stat$/ { speed = seconds * hertz / ($14 + $15) }
        /^VmRSS/ { printf "after %d games: %.1f MB, %d game seconds per second of processor time\n", game, $2 / 1024, speed }
    ' "/proc/$sim/stat" "/proc/$sim/status"
done
wait $sim

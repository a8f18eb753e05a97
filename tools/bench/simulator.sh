#!/usr/bin/env bash
# Plays 200 games, or as many as asked, and prints the simulator's speed and its memory after 20 games and after the
# last. Given several bin folders, plays them all at once, each on a data folder of its own, so that their figures
# come from one run on the same machine.
# The data folders are in memory, unless --on names a folder on the disk to make them in.
# Usage: tools/bench/simulator.sh BIN_FOLDER... [--games N] [--on FOLDER]
set -euo pipefail

games=200
parent=/dev/shm
folders=()
while (($#)); do
    case $1 in
    --games) games=$2; shift 2 ;;
    --on) parent=$2; shift 2 ;;
    *) folders+=("$1"); shift ;;
    esac
done
((${#folders[@]})) || { echo "Usage: $0 BIN_FOLDER... [--games N] [--on FOLDER]" >&2; exit 2; }

measure() {
    local data
    data=$(mktemp -d -p "$parent")
    trap 'rm -rf "$data"' RETURN
    # One game more than is measured, so that the process is still there to be looked at.
    exec 3< <(exec "$1/spades-sim" --games $((games + 1)) --data-dir "$data" 2>&1)
    local sim=$!
    while read -r _ game _ _ _ _ seconds _ <&3; do
        [[ $game == 20 || $game == "$games" ]] || continue
        awk -v game="$game" -v seconds="$seconds" -v hertz="$(getconf CLK_TCK)" -v label="$2" '
            FILENAME ~ /stat$/ { speed = seconds * hertz / ($14 + $15) }
            /^VmRSS/ { printf "%safter %d games: %.1f MB, %d game seconds per second of processor time\n", label, game, $2 / 1024, speed }
        ' "/proc/$sim/stat" "/proc/$sim/status"
    done
    wait $sim
}

if ((${#folders[@]} == 1)); then
    measure "${folders[0]}" ""
else
    for folder in "${folders[@]}"; do
        measure "$folder" "$folder: " &
    done
    wait
fi

#!/usr/bin/env bash
# COUNT monkey runs of three games, through all the modes: no crash, stall or reported exception.
# FIRST names the first seed, and JOBS how many run at once.
source "$(dirname "$0")/common.sh"

run() {
    modes=(competitive relaxed online competitive)
    options="--monkey --games 3 --seed $3 --mode ${modes[$3 % 4]}"
    if ! output=$("$1" --data-dir "$2/$3" $options 2>&1) || [[ $output != *'"errors":0,'* ]]; then
        echo "FAILED: spades-sim $options" && grep -v '^Game ' <<<"$output" | uniq | tail -20
        return 1
    fi
    rm -rf "${2:?}/$3"
}
export -f run

first=${FIRST:-1}
seq "$first" $((first + count - 1)) | xargs -n 1 -P "${JOBS:-1}" bash -c 'run "$@"' run "$sim" "$work"
echo "$count monkey runs passed"

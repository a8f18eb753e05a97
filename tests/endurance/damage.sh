#!/usr/bin/env bash
# Damages the first COUNT files of a used data folder, one at a time and in every way. The game must start and play
# a game, and its start must leave the other files' progress alone.
source "$(dirname "$0")/common.sh"

# The format of the save files: Base64, with each byte shifted by the amount of its place.
encode() {
    local text shifts=(3 7 1 12 5 9 2 14) i code
    text=$(printf %s "$1" | base64 -w 0)
    for ((i = 0; i < ${#text}; i++)); do
        printf -v code %02x $(($(printf %d "'${text:i:1}") + shifts[i % 8]))
        printf "\\x$code"
    done
}

emptied() { : >"$1"; }
cut_short() { truncate -s $(($(stat -c %s "$1") / 8 * 4)) "$1"; }
bit_flipped() {
    local place=$(($(stat -c %s "$1") / 2))
    printf "\\x$(printf %02x $(($(od -An -tu1 -j $place -N 1 "$1") ^ 4)))" | dd of="$1" bs=1 seek=$place conv=notrunc status=none
}
a_list() { encode '[1,{"a":[]},"b"]' >"$1"; }
another_object() { encode '{"_Game":7,"_Data":"x","_CurrentLvl":[],"other":{}}' >"$1"; }

play "$work/used" --games 3 --monkey --seed 3 >/dev/null
sound=$(play "$work/used" --games 0)
cases=0
for file in $(cd "$work/used" && find . -type f -size +0 | sort | head -n "$count"); do
    # What this file holds is all that may be lost with it.
    case $file in
    ./wuqeyu.dat) kept=(level) ;;
    ./LvlData.dat) kept=(rounds_played games_won games_lost) ;;
    *) kept=(rounds_played games_won games_lost level) ;;
    esac
    for damage in emptied cut_short bit_flipped a_list another_object; do
        rm -rf "$work/data" && cp -a "$work/used" "$work/data"
        $damage "$work/data/$file"
        report=$(play "$work/data" --games 0) || fail "no start with $file $damage"
        for name in "${kept[@]}"; do
            [ "$(figure "$name" "$report")" = "$(figure "$name" "$sound")" ] || fail "$name changed with $file $damage"
        done
        rm -rf "$work/data" && cp -a "$work/used" "$work/data"
        $damage "$work/data/$file"
        play "$work/data" --games 1 >/dev/null || fail "no game with $file $damage"
        cases=$((cases + 1))
    done
done
echo "$cases damaged folders passed"

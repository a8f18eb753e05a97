#!/usr/bin/env bash
# Kills the simulator COUNT times at random moments. Every restart must work, and no counter may have gone back.
# The kill falls within SPAN milliseconds of the start.
source "$(dirname "$0")/common.sh"

RANDOM=1
before=$(play "$work/data" --games 1)
resumed=0
for kill in $(seq "$count"); do
    "$sim" --data-dir "$work/data" --games 1000 --seed "$kill" --monkey >/dev/null 2>"$work/log" &
    sleep "$((RANDOM % ${SPAN:-900}))e-3"
    kill -KILL $! || fail "run $kill ended by itself: $(cat "$work/log")"
    wait $! 2>/dev/null || true

    after=$(play "$work/data" --games 0) || fail "no restart after kill $kill"
    [ "$(figure errors "$after")" = 0 ] || fail "errors after kill $kill: $(cat "$work/log")"
    for counter in rounds_played games_won games_lost level; do
        (($(figure $counter "$after") >= $(figure $counter "$before"))) || fail "$counter went back: $before then $after"
    done
    [ "$(figure resumed "$after")" = false ] || resumed=$((resumed + 1))
    before=$after
done
play "$work/data" --games 1 || fail "no game after the last kill"
echo "$count kills passed; $resumed restarts took up a saved game"

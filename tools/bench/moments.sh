#!/usr/bin/env bash
# Starts the real game as a new player and samples its main thread with perf through four moments: the deal (from Start
# to the bid panel), the table's answer to the ask for the first card (its first 1.5 s), the first trick (5 s from the
# player's card) and 10 s of waiting after it. Prints for each the main thread's time sampled and the share of it spent
# in each function named, callees included.
# Usage: xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" tools/bench/moments.sh BIN_FOLDER [FUNCTION...]
# The default function is the following of lifted objects by their carriers before each drawn frame.
set -euo pipefail
source "$(dirname "$0")/../../tests/window_steps.sh"

bin=$1
shift
functions=("${@:-spades::SceneGraph::SyncCarriers}")
samples=$(mktemp -d)

# Call stacks from the stack's copy, as the libraries keep no frame pointers.
record() {
    perf record -q -F 1000 --call-graph dwarf,16384 -t "$game" -o "$samples/$1" >/dev/null 2>&1 &
    recording=$!
    # perf is slow to start, and would miss the moment's beginning.
    sleep 0.3
}
stop() { kill -INT "$recording" && wait "$recording" || true; }

xdotool getmouselocation >/dev/null
TMPDIR=/dev/shm QT_QUICK_BACKEND=software QT_XCB_GL_INTEGRATION=none launch "$bin"
trap '{ kill -KILL $game && wait $game; } 2>/dev/null || true; rm -rf "$data" "$samples"' EXIT
pause=0.01 until_true has_window
pause=0.01 until_true "has_shown UIWelcomeScreen"
sleep 2
record deal
click 270 835
until_true "has_shown UIBidScreen"
stop
until_true has_left_bidding "click 270 475"
record answer
pause=0.01 until_true "has_shown total_team_bid"
sleep 1.5
stop
sleep 2
record trick
click_along_hand
sleep 5
stop
sleep 2
record waiting
sleep 10
stop

for moment in deal answer trick waiting; do
    perf report -i "$samples/$moment" --stdio --children --sort symbol -g none 2>/dev/null >"$samples/$moment.txt"
    # The sampled clock's count is in nanoseconds.
    awk -v moment="$moment" -v names="${functions[*]}" '
        BEGIN { n = split(names, wanted, " ") }
        /^# Event count/ { sampled = $NF / 1e6 }
        /^ +[0-9.]+%/ {
            for (i = 1; i <= n; ++i)
                if ($4 == wanted[i] && !(wanted[i] in share)) share[wanted[i]] = $1 + 0
        }
        END {
            printf "%s: main thread %.0f ms", moment, sampled
            for (i = 1; i <= n; ++i) printf ", %s %.2f%% (%.1f ms)", wanted[i], share[wanted[i]], share[wanted[i]] * sampled / 100
            print ""
        }' "$samples/$moment.txt"
done

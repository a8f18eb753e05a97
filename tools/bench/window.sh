#!/usr/bin/env bash
# Starts the real game as a new player, plays up to the player's first card, and prints what that cost.
# Usage: xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" tools/bench/window.sh BIN_FOLDER [quiet]
# With "quiet" the player has turned sound off, as the settings screen does. IDLE_SECONDS shortens the wait for the card,
# which leaves the peak memory as it is.
set -euo pipefail
source "$(dirname "$0")/../../tests/window_steps.sh"

idle_seconds=${IDLE_SECONDS:-60}
bid_seconds=${BID_SECONDS:-20}

# Writes a save file as the game does: its JSON in base 64, each byte raised by the next of eight shifts in turn.
write_save_file() {
    local text shifts=(3 7 1 12 5 9 2 14) i
    text=$(printf '%s' "$2" | base64 -w 0)
    for ((i = 0; i < ${#text}; i++)); do
        printf "\\$(printf '%03o' $(($(printf '%d' "'${text:i:1}") + shifts[i % 8])))"
    done >"$1"
}

if [ "${2:-}" = quiet ]; then
    seed_folder=$(mktemp -d)
    # The settings screen's switch for sound stores this record; the game plays no music.
    write_save_file "$seed_folder/wuqeyu.dat" '{"_SaveDictionary":{"keys":["SoundsEnabled"],"values":["False"]}}'
fi
since_launch() { echo "$1: $(((${EPOCHREALTIME/[.,]/} - launched) / 1000)) ms"; }
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
# The main thread alone: its processor time, and how often it has been woken.
main_ticks() { awk '{ print $14 + $15 }' "/proc/$game/task/$game/stat"; }
wake_ups() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$game/task/$game/status"; }
# Each thread's id, its time on a processor in nanoseconds, and its name: the main thread's "main", and "own" for the
# game's other threads of no name of their own, such as the sound output's and the bots' workers.
threads() {
    local task time name
    for task in /proc/$game/task/*; do
        { read -r time _ <"$task/schedstat" && read -r name <"$task/comm"; } 2>/dev/null || continue
        [ "${task##*/}" != "$game" ] || name=main
        [ "$name" != spades ] || name=own
        echo "${task##*/} $time ${name// /_}"
    done
}

# The display is ready once it has answered.
xdotool getmouselocation >/dev/null
launched=${EPOCHREALTIME/[.,]/}
TMPDIR=/dev/shm QT_QUICK_BACKEND=software QT_XCB_GL_INTEGRATION=none launch "$1"
[ -z "${seed_folder:-}" ] || rm -rf "$seed_folder"
pause=0.01 until_true has_window
since_launch "window shown"
pause=0.01 until_true "has_shown UIWelcomeScreen"
shown=${EPOCHREALTIME/[.,]/}
# The scheduler's count of the main thread's time on a processor, in nanoseconds, where the ticks are of 10 ms.
main_nanoseconds=$(awk '{ print $1 }' "/proc/$game/task/$game/schedstat")
since_launch "welcome screen"
awk "BEGIN { print \"main thread's processor time by then:\", $(main_ticks) * 1000 / $(getconf CLK_TCK), \"ms\" }"
awk "BEGIN { printf \"the same from the scheduler: %.1f ms, which the welcome screen took %.2f times\\n\", $main_nanoseconds / 1e6, ($shown - $launched) * 1000 / $main_nanoseconds }"

until_true "has_shown UIGameScreen" "click 270 835"
awk "BEGIN { printf \"main thread's processor time up to the table: %.1f ms\\n\", $(awk '{ print $1 }' "/proc/$game/task/$game/schedstat") / 1e6 }"
until_true "has_shown UIBidScreen"
# The bid panel waits for the player from the moment it is shown.
start=$(ticks)
woken=$(wake_ups)
sleep $bid_seconds
awk "BEGIN { print \"waiting for a bid:\", ($(ticks) - $start) * 100 / $(getconf CLK_TCK) / $bid_seconds, \"% of a core,\", ($(wake_ups) - $woken) / $bid_seconds, \"wake-ups of the main thread a second\" }"
until_true has_left_bidding "click 270 475"
# Where perf may record them, the main thread's polls for events and its context switches too, from before the ask, so
# that none is missed while perf starts. Not every poll sleeps: some only look whether anything is there, and the X
# connection's own polls before each write find it ready. A poll during which the thread was switched out is a real
# wake; a switch outside the polls is a wait inside a frame's drawing, for Qt's threads that share large blends.
polls=$(mktemp)
if perf record -q -k CLOCK_MONOTONIC -e syscalls:sys_enter_poll -t "$game" -o "$polls" -- true >/dev/null 2>&1; then
    perf record -q -k CLOCK_MONOTONIC -e syscalls:sys_enter_poll,syscalls:sys_exit_poll -e sched:sched_switch \
        -e syscalls:sys_enter_ppoll,syscalls:sys_exit_ppoll -t "$game" -o "$polls" >/dev/null 2>&1 &
    recording=$!
fi
# The first game deals the same cards every time, and the player leads: the game asks for the card as soon as the
# others have bid, which is when the team's bid is reported.
pause=0.01 until_true "has_shown total_team_bid"
start=$(ticks)
woken=$(wake_ups)
# The time since boot, which is perf's monotonic clock on a machine that has not been suspended.
asked=$(awk '{ print $1 }' /proc/uptime)
spent=$(mktemp)
threads | sed 's/^/before /' >"$spent"
# Wake-ups in each five seconds, to show when they come. In the first, the threads are looked at ten times a second, as
# some live only while there is something to do, such as the sound output's.
series=()
for ((i = 0; i < idle_seconds / 5; ++i)); do
    before=$(wake_ups)
    if ((i == 0)); then
        for ((until = ${EPOCHREALTIME/[.,]/} + 5000000; ${EPOCHREALTIME/[.,]/} < until;)); do
            threads >>"$spent"
            sleep 0.1
        done
    else
        sleep 5
    fi
    series+=($(($(wake_ups) - before)))
    ((i > 0)) || { settled=$(ticks) && settled_woken=$(wake_ups); }
done
sleep $((idle_seconds % 5))
threads >>"$spent"
awk "BEGIN { print \"waiting for a card:\", ($(ticks) - $start) * 100 / $(getconf CLK_TCK) / $idle_seconds, \"% of a core\" }"
# The threads' shares, each from its last look; a thread that began and ended between two looks is missed.
awk '$1 == "before" { first[$2] = $3; next } { last[$1] = $2; name[$1] = $3 }
    END {
        for (id in last) spent[name[id]] += (last[id] - first[id]) / 1e6
        for (n in spent) if (spent[n] >= 0.05) printf "%s%s %.1f ms", (shown++ ? ", " : "processor time by thread: "), n, spent[n]
        print ""
    }' "$spent"
rm -f "$spent"
awk "BEGIN { print \"wake-ups of the main thread while waiting:\", ($(wake_ups) - $woken) / $idle_seconds, \"a second\" }"
echo "the same in each five seconds: ${series[*]}"
if [ -n "${recording:-}" ]; then
    kill -INT "$recording" && wait "$recording" || true
    perf script -i "$polls" -F time,event 2>/dev/null | awk -v from="$asked" -v seconds="$idle_seconds" '
        { time = $1 + 0 }
        time < from || time >= from + seconds { next }
        /sys_enter_p?poll/ { polling = 1; slept = 0; ++polls }
        /sched_switch/ { if (polling) slept = 1; else ++drawing }
        /sys_exit_p?poll/ { if (polling && slept) ++wakes; polling = 0 }
        END {
            print "wakes of its event loop while waiting:", polls / seconds, "a second"
            print "of which it slept in:", wakes / seconds, "a second"
            print "its context switches outside them:", drawing / seconds, "a second"
        }'
fi
rm -f "$polls"
((idle_seconds <= 5)) || awk "BEGIN { print \"after the first five seconds:\", ($(ticks) - $settled) * 100 / $(getconf CLK_TCK) / ($idle_seconds - 5), \"% of a core,\", ($(wake_ups) - $settled_woken) / ($idle_seconds - 5), \"wake-ups a second\" }"
awk '/^VmHWM/ { printf "peak memory: %.1f MB\n", $2 / 1024 }' "/proc/$game/status"

# The steps by which a script plays the real game with the mouse. To be sourced.

launch() {
    data=$(mktemp -d)
    # A data folder to start from, where the player's settings may already differ from the defaults.
    [ -z "${seed_folder:-}" ] || cp -R "$seed_folder/." "$data"
    ALSOFT_DRIVERS=null "$1/spades" --data-dir "$data" --size 540x960 --language en &
    game=$!
    trap '{ kill -KILL $game && wait $game; } 2>/dev/null || true; rm -rf "$data"' EXIT
}

has_window() { window=$(xdotool search --onlyvisible --name '^Spades$'); }
has_shown() { grep -qs "\"$1\"" "$data/analytics.jsonl"; }
saved_game() { cksum 2>/dev/null <"$data/GameData.dat" || true; }
is_still() { before=$(saved_game) && sleep 5 && [ "$(saved_game)" = "$before" ]; }
has_moved() { [ "$(saved_game)" != "$before" ]; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
click_along_hand() { for x in $(seq 40 35 500); do click "$x" 730; done; }
has_left_bidding() { grep '"screen_view"' "$data/analytics.jsonl" | tail -1 | grep -q UIGameScreen; }

# Repeats the action until the condition holds.
until_true() {
    local end=$((SECONDS + 90))
    while ((SECONDS < end)); do
        $1 && return
        kill -0 $game
        ${2:-true}
        sleep "${pause:-0.5}"
    done
    echo "Waited in vain for: $1" >&2
    exit 1
}

# From the welcome screen.
play_to_first_card() {
    until_true "has_shown UIGameScreen" "click 270 835"
    until_true "has_shown UIBidScreen"
    until_true has_left_bidding "click 270 475"
    # The game is saved after every card, so a save that stands still is waiting for ours.
    until_true is_still
}

#!/usr/bin/env bash
# Starts the real game on the present display, bids and plays a card with the mouse, and ends it with a signal.
# Usage: xvfb-run -a tests/play_in_window.sh BIN_FOLDER
set -euo pipefail
source "$(dirname "$0")/window_steps.sh"

launch "$1"
until_true has_window
until_true "has_shown UIWelcomeScreen"
play_to_first_card
until_true has_moved click_along_hand

kill -TERM $game
wait $game

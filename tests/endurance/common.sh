# Shared by the endurance runs, each of which is called as: <script> BIN_FOLDER COUNT
set -euo pipefail

sim=$1/spades-sim
count=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# A member of the simulator's report.
figure() { sed -E "s/.*\"$1\":([a-z0-9]+).*/\1/" <<<"$2"; }

# Runs the simulator on a data folder and prints its report.
play() { "$sim" --data-dir "$@" 2>"$work/log" | tail -1 || { cat "$work/log" >&2 && false; }; }

#!/usr/bin/env bash
# The new-player guide and the opening story in a real window on a virtual X screen,
# driven only by input events: a new player logs in through the development server, the
# console starts guide step 0 ("changeGuide 0"), the player follows the guide by tapping
# the lit buttons, then the console plays the opening story ("story 100101") and taps go
# through its lines. Screenshots go to OUT.
#   scripts/guide_window.sh [BUILD_DIR] [OUT]
# Needs Xvfb, xdotool and imagemagick's import. Uses its own storage directory and ports.
set -euo pipefail
BUILD=${1:-build/release}
OUT=${2:-build/guide_window}
PORT=${PORT:-29432}
mkdir -p "$OUT"
DATA=$(mktemp -d)
export XDG_DATA_HOME=$DATA ASAN_OPTIONS=detect_leaks=0
DISPLAY_NUM=${DISPLAY_NUM:-58}
export DISPLAY=:$DISPLAY_NUM

Xvfb "$DISPLAY" -screen 0 800x1400x24 >"$OUT/xvfb.log" 2>&1 &
XVFB=$!
"$BUILD/devserver" --write-config --port "$PORT"
"$BUILD/devserver" --port "$PORT" --gateway-port $((PORT + 1)) --heartbeat-ms 5000 >"$OUT/devserver.log" 2>&1 &
SERVER=$!
sleep 1
"$BUILD/client" >"$OUT/client.log" 2>&1 &
CLIENT=$!
trap 'kill $CLIENT $SERVER $XVFB 2>/dev/null || true; rm -rf "$DATA"' EXIT
sleep 10

# The window is 720x1280 at (40,60) on the 800x1400 screen; the points are the layout's.
at() { xdotool mousemove $(( $1 + 40 )) $(( $2 + 60 )) click 1; sleep "${3:-0.5}"; }
shot() { import -window root "$OUT/$1.png"; }
console() { xdotool key grave; sleep 0.5; xdotool type --delay 40 "$1"; xdotool key Return; sleep 0.3; xdotool key grave; sleep "${2:-2}"; }

at 360 727; xdotool type --delay 60 "newguide"
at 360 807; xdotool type --delay 60 "pw-guide-1"
at 360 919 3
at 360 700 1.5
at 360 452 1.5
at 360 900 8; shot 01_home
console "changeGuide 0" 3; shot 02_guide_step0
at 600 600 1; shot 03_tap_outside_does_nothing
at 60 1220 3; shot 04_guide_step1
at 180 1220 3; shot 05_guide_step2
at 300 1220 3; shot 06_guide_done
console "story 100101" 2; shot 07_story_line1
at 360 700 1; shot 08_story_line2
at 360 700 1; at 360 700 1; at 360 700 2; shot 09_story_done

for step in 0 1 2 2147483647; do
    grep -q "guide step $step\$" "$OUT/devserver.log" && echo "the server heard guide step $step"
done

#!/usr/bin/env bash
# A new player's road in a real window on a virtual X screen, driven only by input events:
# log in, choose a server, name a character, choose a first hero, read the notice, close
# it, land on the home screen; then the client starts again and the same account logs in
# without creating anything. Screenshots go to OUT.
#   scripts/newplayer_window.sh [BUILD_DIR] [OUT]
# Needs Xvfb, xdotool and imagemagick's import. Uses its own storage, data folder and ports.
set -euo pipefail
BUILD=${1:-build/release}
OUT=${2:-build/newplayer_window}
PORT=${PORT:-29432}
WAIT=${WAIT:-1}
mkdir -p "$OUT"
DATA=$(mktemp -d)
export XDG_DATA_HOME=$DATA ASAN_OPTIONS=detect_leaks=0
DISPLAY_NUM=${DISPLAY_NUM:-58}
export DISPLAY=:$DISPLAY_NUM

Xvfb "$DISPLAY" -screen 0 800x1400x24 >"$OUT/xvfb.log" 2>&1 &
XVFB=$!
"$BUILD/devserver" --write-config --port "$PORT" --http-port $((PORT + 2))
"$BUILD/devserver" --port "$PORT" --gateway-port $((PORT + 1)) --http-port $((PORT + 2)) --data "$DATA/players" \
    --heartbeat-ms 5000 >"$OUT/devserver.log" 2>&1 &
SERVER=$!
CLIENT=
trap 'kill $CLIENT $SERVER $XVFB 2>/dev/null || true; rm -rf "$DATA"' EXIT
sleep 1

at() { xdotool mousemove $(( $1 + 40 )) $(( $2 + 60 )) click 1; sleep "${3:-0.5}"; }
shot() { import -window root "$OUT/$1.png"; }
login() {
    "$BUILD/client" >"$OUT/client$1.log" 2>&1 &
    CLIENT=$!
    sleep $((8 * WAIT))
    at 360 727; xdotool type --delay 60 "newbie7"
    at 360 807; xdotool type --delay 60 "pw-secret9"
    # The first time the newest server is chosen from the list; later the last one played
    # stands preselected.
    at 360 919 $((3 * WAIT))
    if [ "$1" = 1 ]; then at 360 700 1.5; at 360 452 1.5; fi
    at 360 900 $((6 * WAIT))
}

login 1
shot 01_create
# A name of our own in place of the random one.
at 360 828; xdotool key ctrl+a BackSpace; for i in $(seq 12); do xdotool key BackSpace; done
xdotool type --delay 80 "林风"
shot 02_named
at 360 960 $((6 * WAIT)); shot 03_first_hero
at 360 640 $((6 * WAIT)); shot 04_notice
# A brand-new player has no offline record, so the notice closes straight onto the home screen.
at 650 150 $((4 * WAIT)); shot 05_home
kill $CLIENT; wait $CLIENT 2>/dev/null || true

login 2
shot 06_again_notice
grep -c "Client2GatewayCreatePlayer_11_6" "$OUT/devserver.log" | sed 's/^/creations: /'
ls "$DATA/players"

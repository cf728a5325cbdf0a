#!/usr/bin/env bash
# The login road in a real window on a virtual X screen, driven only by input events:
# the development server, the client, a typed name and password, the login button, the
# server list, a server, the confirm button, the gateway. Screenshots go to OUT.
#   scripts/login_window.sh [BUILD_DIR] [OUT]
# Needs Xvfb, xdotool and imagemagick's import. Uses its own storage directory and ports.
set -euo pipefail
BUILD=${1:-build/release}
OUT=${2:-build/login_window}
PORT=${PORT:-29412}
mkdir -p "$OUT"
DATA=$(mktemp -d)
export XDG_DATA_HOME=$DATA ASAN_OPTIONS=detect_leaks=0
DISPLAY_NUM=${DISPLAY_NUM:-57}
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
sleep 8

# The window is 720x1280 at (40,60) on the 800x1400 screen; the points are the layout's.
at() { xdotool mousemove $(( $1 + 40 )) $(( $2 + 60 )) click 1; sleep "${3:-0.5}"; }
shot() { import -window root "$OUT/$1.png"; }
shot 01_login
at 360 727; xdotool type --delay 60 "player1"
at 360 807; xdotool type --delay 60 "pw-secret9"
shot 02_typed
at 360 919 3; shot 03_server
at 360 700 1.5; shot 04_list
at 360 452 1.5; shot 05_chosen
at 360 900 6; shot 06_gateway

grep -q "Client2GatewayLogin_11_1" "$OUT/devserver.log" && echo "gateway login reached"
grep -q "Client2GatewayHeartBeat_12_2" "$OUT/devserver.log" && echo "heartbeat answered"
if grep -q "pw-secret9" "$OUT"/*.log "$DATA"/idlerpg/client/console.log 2>/dev/null; then
    echo "the password appears in a log" >&2
    exit 1
fi

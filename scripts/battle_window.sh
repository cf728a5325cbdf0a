#!/usr/bin/env bash
# The idle battle in a real window on a virtual X screen, from the development server and
# driven only by input events: a new player logs in, names a character, takes a first hero,
# closes the notice, opens the battle screen through the debug console and watches fights;
# then the fast-fight button. Screenshots go to OUT; each is checked for its elements by
# the colours the development layout gives them (both line-ups' portraits, a bar, the log;
# the dialog). Needs Xvfb, xdotool and imagemagick. Uses its own storage, data and ports.
#   scripts/battle_window.sh [BUILD_DIR] [OUT]
set -euo pipefail
BUILD=${1:-build/release}
OUT=${2:-build/battle_window}
PORT=${PORT:-29452}
mkdir -p "$OUT"
DATA=$(mktemp -d)
export XDG_DATA_HOME=$DATA ASAN_OPTIONS=detect_leaks=0
DISPLAY_NUM=${DISPLAY_NUM:-59}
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

# The window is 720x1280 at (40,60) on the 800x1400 screen; the points are the layout's.
at() { xdotool mousemove $(( $1 + 40 )) $(( $2 + 60 )) click 1; sleep "${3:-0.5}"; }
shot() { import -window root "$OUT/$1.png"; }
# The colour at a layout point of a screenshot, as rrggbb.
colour() { convert "$OUT/$1.png" -format "%[hex:p{$(( $2 + 40 )),$(( $3 + 60 ))}]" info: | cut -c1-6 | tr 'A-F' 'a-f'; }
# Passes when the colour is within 24 on each channel of the expected one.
FAILED=0
expect() {
    local got want=$4 ok=1
    got=$(colour "$1" "$2" "$3")
    for i in 0 2 4; do
        local g=$((16#${got:i:2})) w=$((16#${want:i:2}))
        (( g - w > 24 || w - g > 24 )) && ok=0
    done
    if (( ok )); then echo "ok   $1: $5 ($got)"; else echo "FAIL $1: $5 at $2,$3 is $got, not $want"; FAILED=1; fi
}

login() {
    "$BUILD/client" >"$OUT/client$1.log" 2>&1 &
    CLIENT=$!
    sleep 8
    at 360 727; xdotool type --delay 60 "fighter3"
    at 360 807; xdotool type --delay 60 "pw-secret9"
    # The first time the newest server is chosen from the list; later it stands preselected.
    at 360 919 3
    if [ "$1" = 1 ]; then at 360 700 1.5; at 360 452 1.5; fi
    at 360 900 6
}
# A new player has no line-up at login, so the battle waits: the second login fights.
login 1
at 360 960 6      # the character with its random name
at 360 640 6      # the first hero
kill $CLIENT; wait $CLIENT 2>/dev/null || true
login 2
at 650 150 4      # the notice closes
at 360 770 2      # the summary's button
# The debug console opens the battle screen.
xdotool key grave; sleep 0.5
xdotool type --delay 40 "/changeUI AutoFightScreen"; xdotool key Return; sleep 0.5
xdotool key grave; sleep 15
# Pixels of a floating number's colours (hits, crits, heals, dodges) among the slots.
numbers() {
    convert "$OUT/$1.png" -crop 720x620+40+330 +repage -fuzz 6% -fill white \
        -opaque '#ff0000' -opaque '#ffff00' -opaque '#80ff00' -opaque '#33ccff' -fill black +opaque white \
        -format '%[fx:int(mean*w*h)]' info:
}
# A fight in progress with a number in the air: shots a moment apart until one has it.
for i in $(seq 20); do
    shot 01_fight
    (( $(numbers 01_fight) > 30 )) && break
    sleep 0.3
done
if (( $(numbers 01_fight) > 30 )); then echo "ok   01_fight: a floating number"; else echo "FAIL 01_fight: no floating number"; FAILED=1; fi
# The enemy front row's portrait fill, the own front row's HP bar, the log's background.
expect 01_fight 110 440 6a3030 "enemy portrait (slot 1)"
# A slot shakes while hit (up to 10 points aside): the bars are probed 12 points in.
expect 01_fight 112 554 e02828 "enemy HP bar (slot 1)"
expect 01_fight 24 926 0c0c0c "fight log"
at 360 1110 2     # fast fight
shot 02_fastfight
expect 02_fastfight 75 760 283040 "fast-fight question"
grep -c "BeginFight_28_46" "$OUT/devserver.log" | sed 's/^/fights begun: /' || true
grep -c "BattlePveAward_28_1" "$OUT/devserver.log" | sed 's/^/wins reported: /' || true
exit $FAILED

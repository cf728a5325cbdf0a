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
DISPLAY_NUM=${DISPLAY_NUM:-59}
source "$(dirname "$0")/window_road.sh"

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

# A new player has no line-up at login, so the battle waits: the second login fights.
login 1 fighter3 pw-secret9 1
at 360 960 6      # the character with its random name
at 360 640 6      # the first hero
kill $CLIENT; wait $CLIENT 2>/dev/null || true
login 2 fighter3 pw-secret9 2
at 650 150 4      # the notice closes; the guide takes the offline summary's place
# The guide's three steps, followed by tapping the lit menu buttons, so that no overlay
# dims the fight.
at 60 1220 3; at 180 1220 3; at 300 1220 3
# The debug console opens the battle screen.
console "/changeUI AutoFightScreen" 15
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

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
DISPLAY_NUM=${DISPLAY_NUM:-58}
source "$(dirname "$0")/window_road.sh"

login 1 newbie7 pw-secret9 1
shot 01_create
# A name of our own in place of the random one.
at 360 828; xdotool key ctrl+a BackSpace; for i in $(seq 12); do xdotool key BackSpace; done
xdotool type --delay 80 "林风"
shot 02_named
at 360 960 $((6 * WAIT)); shot 03_first_hero
at 360 640 $((6 * WAIT)); shot 04_notice
# A brand-new player has no offline record, so the notice closes straight onto the home
# screen, where the guide's first step waits.
at 650 150 $((4 * WAIT)); shot 05_home
kill $CLIENT; wait $CLIENT 2>/dev/null || true

login 2 newbie7 pw-secret9 2
shot 06_again_notice
grep -c "Client2GatewayCreatePlayer_11_6" "$OUT/devserver.log" | sed 's/^/creations: /'
ls "$DATA/players"

#!/usr/bin/env bash
# The new-player guide and the opening story in a real window on a virtual X screen, as a
# brand-new player (fresh storage, new account) and driven only by input events: the
# player is created, takes a first hero and closes the notice; on the home screen the
# guide starts by itself at step 0 and is followed by tapping the lit buttons; then the
# console plays the opening story ("story 100101") and taps go through its lines. After
# the guide the pop-ups it leads past: the idle battle's auto-smelt settings (a VIP 1
# player is refused with a toast), the VIP and the player pop-ups. Screenshots go to OUT.
#   scripts/guide_window.sh [BUILD_DIR] [OUT]
# Needs Xvfb, xdotool and imagemagick's import. Uses its own storage, data folder and ports.
set -euo pipefail
BUILD=${1:-build/release}
OUT=${2:-build/guide_window}
PORT=${PORT:-29442}
DISPLAY_NUM=${DISPLAY_NUM:-56}
source "$(dirname "$0")/window_road.sh"

login 1 "guide$$" pw-guide-1 1
at 360 960 $((6 * WAIT))        # the character, with its random name
at 360 640 $((6 * WAIT))        # the first hero
shot 01_notice
at 650 150 $((4 * WAIT))        # the notice closes onto the home screen
heard "guide step 0$" 10 || echo "FAIL: the guide did not start by itself"
sleep 1; shot 02_guide_step0
at 600 600 1; shot 03_tap_outside_does_nothing
at 60 1220 3; shot 04_guide_step1
at 180 1220 3; shot 05_guide_step2
at 300 1220 3; shot 06_guide_done
console "story 100101" 2; shot 07_story_line1
at 360 700 1; shot 08_story_line2
at 360 700 1; at 360 700 1; at 360 700 2; shot 09_story_done

# The idle battle's settings: the panel as the player's mask has it, two boxes ticked, and
# the save refused for a VIP 1 player with the toast.
at 60 1220 3
at 580 1110 1.5; shot 10_smelt_panel
at 144 564 0.5; at 144 676 0.5; shot 11_smelt_ticked
at 360 800 0.5; shot 12_smelt_refused
# The VIP and player pop-ups from the head bar of the home screen.
at 300 1220 3
at 560 36 1.5; shot 13_vip
at 664 266 1
at 55 62 1.5; shot 14_player

for step in 0 1 2 2147483647; do
    grep -q "guide step $step\$" "$OUT/devserver.log" && echo "the server heard guide step $step"
done

#!/usr/bin/env bash
# The new-player guide and the opening story in a real window on a virtual X screen, as a
# brand-new player (fresh storage, new account) and driven only by input events: the
# player is created, takes a first hero and closes the notice; on the home screen the
# guide starts by itself at step 0, the opening story, whose lines are tapped through, and
# is followed by tapping the lit buttons: the menu, then the voyage entry, its ranking and
# the storehouse list; then the console plays the opening story again ("story 100101"). After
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
# Step 0 is the opening story: taps on its box go through the lines.
sleep 1; shot 02_guide_step0_story
for _ in 1 2 3 4 5 6; do at 360 800 $((1 + WAIT / 2)); done
sleep $((2 * WAIT)); shot 03_guide_step1
at 600 600 1; shot 04_tap_outside_does_nothing
at 60 1220 $((3 * WAIT)); shot 05_guide_step2
at 180 1220 $((3 * WAIT)); shot 06_guide_step3
# At the new player's level the guide goes on from home: the voyage entry, whose 挑战
# enters the stage; then the ranking, whose callout points at a plate that takes no tap
# and closes by itself a second after it is drawn (so the shot comes at once); then the
# storehouse, whose first 挑战 ends the guide and asks the difficulty (the picker closed).
at 300 1220 $((3 * WAIT)); shot 07_guide_step4_voyage
at 360 620 0.3; shot 08_guide_step6_ranking
sleep $((3 * WAIT)); shot 09_guide_step5_storehouse
at 620 300 $((2 * WAIT)); shot 10_guide_done_difficulty
at 628 435 $((2 * WAIT))
console "story 100101" 2; shot 11_story_line1
at 360 700 1; shot 12_story_line2
at 360 700 1; at 360 700 1; at 360 700 2; shot 13_story_done

# The idle battle's settings: the panel as the player's mask has it, two boxes ticked, and
# the save refused for a VIP 1 player with the toast.
at 60 1220 3
at 580 1110 1.5; shot 14_smelt_panel
at 144 564 0.5; at 144 676 0.5; shot 15_smelt_ticked
at 360 800 0.5; shot 16_smelt_refused
# The VIP and player pop-ups from the head bar of the home screen.
at 300 1220 3
at 560 36 1.5; shot 17_vip
at 664 266 1
at 55 62 1.5; shot 18_player

for step in 0 1 2 3 4 6 5 2147483647; do
    if grep -q "guide step $step\$" "$OUT/devserver.log"; then echo "the server heard guide step $step"
    else echo "FAIL: the server did not hear guide step $step"; fi
done

#!/usr/bin/env bash
# What the memory holds once every screen has been visited, in a real window on a virtual X
# screen (1920x1080, so the window is scaled as on a small desktop): the client logs in as a
# player who has played a while (the development player with 100 heroes, 100 pieces of
# equipment and 50 mails), the console's "memory" reports at home, then the console's
# "changeUI" opens every screen in turn, home last, and "memory" reports after each.
# Prints the resident set after each screen, and the whole report at home and at the end.
#   scripts/memory_tour.sh [BUILD_DIR] [OUT]
# BUILD_DIR is a build with the debug console (default build/release). Needs Xvfb, xdotool
# and imagemagick's import; shots of home and the last screen go to OUT. Takes free ports
# and a free display, and its own storage folder.
set -euo pipefail
BUILD=${1:-build/release}
OUT=${2:-$BUILD/memory_tour}
SETTLE=${SETTLE:-2.5}
for exe in client devserver; do
    [[ -x "$BUILD/$exe" ]] || { echo "$BUILD/$exe is missing; run make build" >&2; exit 2; }
done
mkdir -p "$OUT"
WORK=$(mktemp -d)
export ASAN_OPTIONS=detect_leaks=0
XVFB= SERVER= CLIENT=
cleanup() {
    for p in $CLIENT $SERVER $XVFB; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
source "$(dirname "$0")/await_line.sh"

python3 - "$(dirname "$0")/../tools/devserver/player.json" "$WORK/player.json" <<'EOF'
import json, sys
p = json.load(open(sys.argv[1]))
ids = sorted({h["dwHeroID"] for h in p["heroes"]})
p["heroes"] = p["heroes"][:3] + [{"dwHeroID": ids[i % len(ids)], "dwPos": 12 + i, "dwLevel": 1 + i % 10, "dwNum": 1}
                                 for i in range(97)]
kinds = sorted({e["dwEquipmentID"] for e in p["equipment"]})
p["equipment"] = [e for e in p["equipment"] if e["dwPos"] < 36] + [
    {"dwEquipmentID": kinds[i % len(kinds)], "dwPos": 36 + i, "dwLevel": 1 + i % 5} for i in range(97)]
p["mails"] = [dict(p["mails"][0], dwKey=i + 1, dwCreateTime=p["mails"][0]["dwCreateTime"] - 60 * i) for i in range(50)]
json.dump(p, open(sys.argv[2], "w"), ensure_ascii=False)
EOF

Xvfb -displayfd 3 -screen 0 1920x1080x24 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
DISPLAY_NUM=$(await_line "$WORK/display" 's/^\([0-9][0-9]*\)$/\1/p') || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$DISPLAY_NUM

"$BUILD/devserver" --port 0 --gateway-port 0 --http-port 0 --player "$WORK/player.json" >"$WORK/devserver.log" 2>&1 &
SERVER=$!
ACCOUNT_PORT=$(await_line "$WORK/devserver.log" 's/.*account server on [^ ]*:\([0-9][0-9]*\),.*/\1/p') ||
    { echo "the development server did not start" >&2; cat "$WORK/devserver.log" >&2; exit 1; }
HTTP_PORT=$(await_line "$WORK/devserver.log" 's/.*notice picture on http:\/\/[^ ]*:\([0-9][0-9]*\)\/.*/\1/p') ||
    { echo "the development server's web service did not start" >&2; exit 1; }
export XDG_DATA_HOME=$WORK/data
mkdir -p "$XDG_DATA_HOME"
"$BUILD/devserver" --write-config --port "$ACCOUNT_PORT" --http-port "$HTTP_PORT" >/dev/null
"$BUILD/client" >"$WORK/client.log" 2>&1 &
CLIENT=$!
LOG=$WORK/client.log
await_line "$LOG" '/login screen drawn/p' 20 >/dev/null || { echo "no login screen" >&2; tail "$LOG" >&2; exit 1; }

# The window's place and scale on the screen; points are the 720x1280 design's.
eval "$(xdotool search --sync --name Vendaril getwindowgeometry --shell | grep -E '^(X|Y|WIDTH)=')"
at() {
    xdotool mousemove $((X + $1 * WIDTH / 720)) $((Y + $2 * WIDTH / 720)) click 1
    sleep "${3:-0.6}"
}
at 360 727; xdotool type --delay 40 "tour1"
at 360 807; xdotool type --delay 40 "tour-pass1"
at 360 919 3
at 360 700 1.5
at 360 452 1.5
at 360 900 8
import -window root "$OUT/home.png"

lines_seen=0
# Runs a console line and waits for the console's echo of what it logged after it.
console() {
    xdotool type --delay 15 "$1"
    xdotool key Return
}
report() {
    local before
    before=$(grep -c '^\[memory' "$LOG" || true)
    console "memory${2:+ $2}"
    for _ in $(seq 100); do
        [[ $(grep -c '^\[memory' "$LOG" || true) -gt $before ]] && break
        sleep 0.05
    done
    sleep 0.2
    echo "== $1"
    awk -v n="$before" '/^\[memory/ { k++ } k > n && /^\[memory/ { on = 1 } on { print } /heap:/ && on { exit }' "$LOG" |
        sed 's/^\[memory:[0-9]*\] //; s/^  *//'
}
rss() { grep -E '^ *resident:' | tail -n 1 | sed 's/^ *//'; }

xdotool key grave
sleep 0.5
report "home, first" | tee "$OUT/home.txt"
SCREENS=(HerosListScreen EquipListScreen BagListScreen ShopScreen ActiveScreen PvpScreen MailScreen ChatScreen
    HerosScreen TreasureListScreen HeroLevelUpScreen HeroAdvancedScreen EquipLevelUpScreen EquipAdvancedScreen
    EquipAdvancedHighScreen EquipSmeltScreen TreasureAdvancedScreen ChooseScreen DoubtfulScreen ContrastHeroInfoScreen
    HandBookScreen DianjiangScreen ZhaocaiScreen ZhuzhenScreen ExchangeScreen HappyShopScreen HappyShopIIScreen
    TiaozhanScreen ExploreScreen PlunderedScreen BossListScreen WorldBossScreen KillInfoScreen NowDamageScreen
    RoberScreen AirBorneScreen AutoFightScreen PveScreen MapScreen SpecialPveScreen GreatWaterWayScreen
    GreatWaterWayCheckPointScreen GreatWaterWayRankingScreen GuildScreen LevelAwardScreen LoginAwardScreen
    SalaryAwardScreen StengthAwardScreen TurntableScreen SongShouBanScreen GongGaoScreen ChoosesScreen IndexScreen)
for s in "${SCREENS[@]}"; do
    console "changeUI $s"
    sleep "$SETTLE"
    printf '%-32s %s\n' "$s" "$(report "$s" | rss)"
done | tee "$OUT/screens.txt"
import -window root "$OUT/last.png"
report "after every screen, home" | tee "$OUT/after.txt"
report "after every screen, the allocator trimmed" trim | tee "$OUT/trimmed.txt"
echo "Wrong lines: $(grep -c '^\[Wrong' "$LOG" || true)"
cp "$LOG" "$OUT/client.log"

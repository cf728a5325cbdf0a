#!/usr/bin/env bash
# The first visit of the heaviest screens, in a real client window on a virtual 1920x1080
# screen (so the window is 573x1020, the design at 0.797) and SDL's software renderer,
# played by input events: the player of PLAYER (100 heroes, 100 pieces of equipment, 50
# mails, 20 chat lines) logs in, and from home each screen is opened by its button; then
# every screen a second time, the floor. The client writes its frame trace (the
# CLIENT_FRAME_TRACE file: loop turns, presents, mouse buttons, screens entering the stage
# and built); from it, per screen and visit, from the tap (button down):
#   entered: the first picture with the screen on the stage: its content, its loading state,
#     or on a first show without a load the screen waiting the 100 ms its build waits;
#   built: the first picture after its content was built (a kept screen, shown again, is
#     built again after those 100 ms over the content it kept);
#   longest: the longest the loop was busy without a break, from the tap until a second
#     after the built picture.
# Goals: on the first visit a picture within 100 ms and no turn over 50 ms.
#   scripts/first_visit.sh [BUILD_DIR] [PLAYER]
# BUILD_DIR is a `make build` style tree (default build/release). Needs Xvfb and xdotool.
# The server's ports are PORT.. PORT+2 when PORT is set, else free ones; the display is
# :DISPLAY_NUM when set, else a free one from :90 to :160.
# SHOTS=DIR keeps a screenshot of every visit there; KEEP=1 keeps the run's folder (logs, trace).
# CLIENT_WRAP runs the client under a tool, as CLIENT_WRAP="perf record -o FILE --".
set -euo pipefail
BUILD=${1:-build/release}
PLAYER=${2:-$(dirname "$0")/first_visit_player.json}
PORT=${PORT:-}
FIRST_GOAL_MS=${FIRST_GOAL_MS:-100}
TURN_GOAL_MS=${TURN_GOAL_MS:-50}
SHOTS=${SHOTS:-}
for exe in client devserver; do
    [[ -x "$BUILD/$exe" ]] || { echo "$BUILD/$exe is missing; run make build" >&2; exit 2; }
done
[[ -r "$PLAYER" ]] || { echo "no player file $PLAYER" >&2; exit 2; }
PLAYER=$(realpath "$PLAYER")

WORK=$(mktemp -d)
export ASAN_OPTIONS=detect_leaks=0
XVFB= SERVER= CLIENT=
cleanup() {
    [[ -n "$CLIENT" ]] && kill "$CLIENT" 2>/dev/null || true
    [[ -n "$SERVER" ]] && kill "$SERVER" 2>/dev/null || true
    [[ -n "$XVFB" ]] && kill "$XVFB" 2>/dev/null || true
    wait 2>/dev/null || true
    if [[ -n "${KEEP:-}" ]]; then echo "kept $WORK" >&2; else rm -rf "$WORK"; fi
}
trap cleanup EXIT
source "$(dirname "$0")/await_line.sh"

# A display of its own: DISPLAY_NUM, else a free one taken at random from 90 to 160.
if [[ -z "${DISPLAY_NUM:-}" ]]; then
    for n in $(shuf -i 90-160); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || { DISPLAY_NUM=$n; break; }
    done
fi
Xvfb ":$DISPLAY_NUM" -screen 0 1920x1080x24 >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$DISPLAY_NUM ]] && break; sleep 0.05; done
export DISPLAY=:$DISPLAY_NUM

if [[ -n "$PORT" ]]; then
    PORTS=(--port "$PORT" --gateway-port $((PORT + 1)) --http-port $((PORT + 2)))
else
    PORTS=(--port 0 --gateway-port 0 --http-port 0)
fi
"$BUILD/devserver" "${PORTS[@]}" --player "$PLAYER" --heartbeat-ms 0 >"$WORK/devserver.log" 2>&1 &
SERVER=$!
ACCOUNT_PORT=$(await_line "$WORK/devserver.log" 's/.*account server on [^ ]*:\([0-9][0-9]*\),.*/\1/p') ||
    { echo "the development server did not start" >&2; cat "$WORK/devserver.log" >&2; exit 1; }
HTTP_PORT=$(await_line "$WORK/devserver.log" 's/.*notice picture on http:\/\/[^ ]*:\([0-9][0-9]*\)\/.*/\1/p') ||
    { echo "the development server's web service did not start" >&2; cat "$WORK/devserver.log" >&2; exit 1; }

export XDG_DATA_HOME=$WORK/data MESA_SHADER_CACHE_DIR=$WORK/cache
mkdir -p "$XDG_DATA_HOME" "$MESA_SHADER_CACHE_DIR"
"$BUILD/devserver" --write-config --port "$ACCOUNT_PORT" --http-port "$HTTP_PORT" >/dev/null
TRACE=$WORK/trace.txt
CLIENT_FRAME_TRACE=$TRACE ${CLIENT_WRAP:-} "$BUILD/client" >"$WORK/client.log" 2>&1 &
CLIENT=$!
await_line "$WORK/client.log" '/login screen drawn/p' >/dev/null ||
    { echo "the login screen was not drawn" >&2; cat "$WORK/client.log" >&2; exit 1; }
eval "$(xdotool search --sync --name '^Vendaril$' getwindowgeometry --shell | grep -E '^(X|Y|WIDTH|HEIGHT)=')"

lines() { wc -l <"$TRACE"; }
# A tap at a point of the 720x1280 design.
tap() {
    xdotool mousemove $((X + $1 * WIDTH / 720)) $((Y + $2 * HEIGHT / 1280)) click 1
}
# Waits up to 10 s for the trace line "shown $1" after line $2, then 1.2 s more (the
# opening measured and a little).
await_shown() {
    for _ in $(seq 200); do
        tail -n +"$(($2 + 1))" "$TRACE" | grep -q " shown $1\$" && { sleep 1.2; return 0; }
        sleep 0.05
    done
    return 1
}
# Taps and waits for the screen $3 to be shown.
open_by() {
    local from
    from=$(lines)
    tap "$1" "$2"
    if await_shown "$3" "$from"; then AT=$3; else echo "$3 was not shown" >&2; fi
}
AT=
at() { tap "$1" "$2"; sleep "${3:-1}"; }

# The login road of the window scripts; the player file's player needs no creation.
at 360 727 0.3; xdotool type --delay 30 firstvisit
at 360 807 0.3; xdotool type --delay 30 pw-visit-1
at 360 919 2
at 360 700 1.5; at 360 452 1.5
at 360 900 4
open_by 650 150 IndexScreen   # the notice closes onto the home screen
[[ -n "$SHOTS" ]] && { mkdir -p "$SHOTS"; import -window root "$SHOTS/00_home.png"; }

HOME_X=300 HOME_Y=1220   # the menu's home button
RESULTS=$WORK/results.txt
: >"$RESULTS"
# One visit: the screen $1 opened by a tap at ($2, $3) after the taps of $4 ("x,y:Screen ..."),
# from home; appends "screen visit entered_ms built_ms longest_ms" to the results, where
# entered is the first picture with the screen on the stage (its loading state, or an
# empty screen while it waits to be built) and built the first with its content.
visit() {
    local screen=$1 x=$2 y=$3 before=${4:-} visitNo=$5 from p
    [[ "$AT" == IndexScreen ]] || open_by $HOME_X $HOME_Y IndexScreen
    for p in $before; do open_by "${p%%,*}" "$(cut -d, -f2 <<<"${p%%:*}")" "${p#*:}"; done
    from=$(lines)
    open_by "$x" "$y" "$screen"
    [[ -n "$SHOTS" ]] && import -window root "$SHOTS/${visitNo}_$screen.png"
    tail -n +"$((from + 1))" "$TRACE" | awk -v screen="$screen" -v visit="$visitNo" '
        $2 == "down" && !down { down = $1 }
        down && $2 == "enter" && $3 == screen && !enterMark { enterMark = $1 }
        down && $2 == "shown" && $3 == screen && !shownMark { shownMark = $1 }
        enterMark && !entered && $2 == "present" { entered = $1 }
        shownMark && !built && $2 == "present" { built = $1 }
        { t[NR] = $1; kind[NR] = $2; busy[NR] = $3 }
        END {
            if (!built) { printf "%s %s -1 -1 -1\n", screen, visit; exit }
            for (i = 1; i <= NR; ++i)
                if (kind[i] == "turn" && t[i] >= down && t[i] - busy[i] <= built + 1000000 && busy[i] > longest)
                    longest = busy[i]
            printf "%s %s %.1f %.1f %.1f\n", screen, visit, (entered - down) / 1000, (built - down) / 1000, longest / 1000
        }' >>"$RESULTS"
}

# The screens, their buttons (home's or the menu's) and what leads there.
SCREENS=(
    "HerosListScreen 120 1070"
    "EquipListScreen 280 1070"
    "BagListScreen 600 1070"
    "ShopScreen 420 1220"
    "ActiveScreen 660 1220"
    "PvpScreen ${ARENA_ROW:-360,330} 540,1220:TiaozhanScreen"
    "MailScreen 55 230"
    "ChatScreen 55 315"
)
for round in 1 2; do
    for s in "${SCREENS[@]}"; do
        read -r name a b c <<<"$s"
        if [[ "$a" == *,* ]]; then visit "$name" "${a%,*}" "${a#*,}" "$b" "$round"
        else visit "$name" "$a" "$b" "${c:-}" "$round"; fi
    done
done

# A steady list: the hero list's rows dragged up and back by the mouse, about 60 moves a
# second; the frames drawn meanwhile (a turn of under a millisecond is not in the trace).
open_by $HOME_X $HOME_Y IndexScreen
open_by 120 1070 HerosListScreen
from=$(lines)
xdotool mousemove $((X + 360 * WIDTH / 720)) $((Y + 900 * HEIGHT / 1280)) mousedown 1
for dy in $(seq 0 12 600) $(seq 600 -12 0) $(seq 0 12 600); do
    xdotool mousemove $((X + 360 * WIDTH / 720)) $((Y + (900 - dy) * HEIGHT / 1280)); sleep 0.016
done
xdotool mouseup 1
sleep 0.5
DRAG=$(tail -n +"$((from + 1))" "$TRACE" | awk '
    $2 == "down" { on = 1 } $2 == "up" { on = 0 }
    on && $2 == "present" { n++; last = n; ms[n] = 0 }
    on && $2 == "turn" && last { ms[last] = $3 / 1000; last = 0 }
    $2 != "present" && $2 != "turn" { last = 0 }
    END { for (i = 1; i <= n; ++i) print ms[i] }' | sort -n | awk '
    { v[NR] = $1 }
    END {
        if (!NR) { print "no frames"; exit }
        k = int(NR * 0.95 + 0.5); if (k < 1) k = 1
        printf "%d frames, 95th percentile %.1f ms, longest %.1f ms", NR, v[k], v[NR]
    }')

printf 'first visit of a screen (window %dx%d, software renderer; load %s)\n' "$WIDTH" "$HEIGHT" \
    "$(cut -d' ' -f1-3 /proc/loadavg)"
awk -v fg="$FIRST_GOAL_MS" -v tg="$TURN_GOAL_MS" '
    $2 == 1 { order[++n] = $1; e1[$1] = $3; b1[$1] = $4; l1[$1] = $5 }
    $2 == 2 { e2[$1] = $3; b2[$1] = $4; l2[$1] = $5 }
    END {
        printf "  %-16s %-38s %-38s %s\n", "screen", "first visit: entered, built, longest", "second visit (floor): the same", "goal"
        for (i = 1; i <= n; ++i) {
            k = order[i]
            ok = b1[k] >= 0 && e1[k] <= fg && l1[k] <= tg
            printf "  %-16s %8.1f %8.1f %8.1f ms %11s %8.1f %8.1f %8.1f ms %11s entered <= %d ms, longest <= %d ms: %s\n",
                k, e1[k], b1[k], l1[k], "", e2[k], b2[k], l2[k], "", fg, tg, ok ? "met" : "MISSED"
        }
    }' "$RESULTS"
echo "  hero list drag: $DRAG (goal: 95th percentile <= 10 ms)"

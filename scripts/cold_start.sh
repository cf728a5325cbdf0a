#!/usr/bin/env bash
# Start-up to the login screen drawn, in a real window on a virtual X screen, as the client
# itself reports it ("login screen drawn N ms after start, M ms of CPU"; the CPU time of all
# its threads is the steadier figure on a shared machine). Each run starts the client
# against the development server; the client stops once the figure is in.
#   cold: a new user every run, a fresh storage directory and an empty shader cache;
#   warm (the floor): one storage directory and one shader cache kept over the runs, after
#   a first run that fills them.
# Prints the median of RUNS runs of each, the ratio of cold to warm, and the goal.
#   scripts/cold_start.sh [BUILD_DIR] [RUNS]
# BUILD_DIR is a `make build` style tree (default build/release). Needs Xvfb.
# On a shared machine it takes only what is free or given: the server's ports are PORT,
# PORT+1 and PORT+2 (account server, gateway, notice web service) when PORT is set, else
# any free ones; the display is :DISPLAY_NUM when set, else a free one Xvfb picks. The
# server keeps its players in the run's own temporary folder, removed at the end.
set -euo pipefail
BUILD=${1:-build/release}
RUNS=${2:-5}
PORT=${PORT:-}
GOAL_MS=${GOAL_MS:-500}
[[ "$RUNS" =~ ^[0-9]+$ && "$RUNS" -gt 0 ]] || { echo "RUNS must be a whole number above 0" >&2; exit 2; }
for exe in client devserver; do
    [[ -x "$BUILD/$exe" ]] || { echo "$BUILD/$exe is missing; run make build" >&2; exit 2; }
done

WORK=$(mktemp -d)
export ASAN_OPTIONS=detect_leaks=0
XVFB= SERVER=
cleanup() {
    [[ -n "$SERVER" ]] && kill "$SERVER" 2>/dev/null || true
    [[ -n "$XVFB" ]] && kill "$XVFB" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
source "$(dirname "$0")/await_line.sh"

if [[ -n "${DISPLAY_NUM:-}" ]]; then
    Xvfb ":$DISPLAY_NUM" -screen 0 800x1400x24 >"$WORK/xvfb.log" 2>&1 &
    XVFB=$!
else
    # Xvfb writes the number of the display it took, one free at its start.
    Xvfb -displayfd 3 -screen 0 800x1400x24 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB=$!
    DISPLAY_NUM=$(await_line "$WORK/display" 's/^\([0-9][0-9]*\)$/\1/p') ||
        { echo "Xvfb did not start" >&2; cat "$WORK/xvfb.log" >&2; exit 1; }
fi
export DISPLAY=:$DISPLAY_NUM

if [[ -n "$PORT" ]]; then
    PORTS=(--port "$PORT" --gateway-port $((PORT + 1)) --http-port $((PORT + 2)))
else
    PORTS=(--port 0 --gateway-port 0 --http-port 0)
fi
"$BUILD/devserver" "${PORTS[@]}" --data "$WORK/players" >"$WORK/devserver.log" 2>&1 &
SERVER=$!
ACCOUNT_PORT=$(await_line "$WORK/devserver.log" 's/.*account server on [^ ]*:\([0-9][0-9]*\),.*/\1/p') ||
    { echo "the development server did not start" >&2; cat "$WORK/devserver.log" >&2; exit 1; }
HTTP_PORT=$(await_line "$WORK/devserver.log" 's/.*notice picture on http:\/\/[^ ]*:\([0-9][0-9]*\)\/.*/\1/p') ||
    { echo "the development server's web service did not start" >&2; cat "$WORK/devserver.log" >&2; exit 1; }

# One start with the given storage and shader cache; prints the client's figures (wall, CPU).
once() {
    local data=$1 cache=$2 log=$WORK/client.log
    mkdir -p "$data" "$cache"
    XDG_DATA_HOME=$data "$BUILD/devserver" --write-config --port "$ACCOUNT_PORT" --http-port "$HTTP_PORT" >/dev/null
    XDG_DATA_HOME=$data MESA_SHADER_CACHE_DIR=$cache "$BUILD/client" >"$log" 2>&1 &
    local pid=$! ms=
    for _ in $(seq 200); do
        ms=$(sed -n 's/.*login screen drawn \([0-9]*\) ms after start, \([0-9]*\) ms of CPU.*/\1 \2/p' "$log" | head -n 1)
        [[ -n "$ms" ]] && break
        sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -n "$ms" ]] || { echo "the login screen was not drawn" >&2; cat "$log" >&2; exit 1; }
    echo "$ms"
}
# The median of column $1 of the lines read.
median() { awk -v k="$1" '{ print $k }' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for i in $(seq "$RUNS"); do once "$WORK/cold$i/data" "$WORK/cold$i/cache"; done >"$WORK/cold.txt"
once "$WORK/warm/data" "$WORK/warm/cache" >/dev/null
for i in $(seq "$RUNS"); do once "$WORK/warm/data" "$WORK/warm/cache"; done >"$WORK/warm.txt"
report() {
    local what=$1 col=$2 c w
    c=$(median "$col" <"$WORK/cold.txt")
    w=$(median "$col" <"$WORK/warm.txt")
    awk -v what="$what" -v c="$c" -v w="$w" -v g="$GOAL_MS" -v n="$RUNS" 'BEGIN {
        printf "start-up to the login screen drawn (%s), median of %d: new user %d ms, floor (warm) %d ms, ratio %.2f, goal %d ms\n",
            what, n, c, w, (w > 0 ? c / w : 0), g }'
}
report wall 1
report "CPU, all threads" 2

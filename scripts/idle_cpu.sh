#!/usr/bin/env bash
# CPU use of the client on the idle login screen, in a real window on a virtual X screen:
# the development server, the client, and once the login screen is up and has settled, the
# client's user + system time over a span, as a share of one core.
#   scripts/idle_cpu.sh [BUILD_DIR] [SECONDS]
# BUILD_DIR is a `make build` style tree (default build/release). Needs xvfb-run.
# Uses its own storage directory and ports (PORT, default 29431, and PORT + 1).
set -euo pipefail
BUILD=${1:-build/release}
SPAN=${2:-10}
PORT=${PORT:-29431}
SETTLE=${SETTLE:-3}
[[ "$SPAN" =~ ^[0-9]+$ && "$SPAN" -gt 0 ]] || { echo "SECONDS must be a whole number above 0" >&2; exit 2; }
for exe in client devserver; do
    [[ -x "$BUILD/$exe" ]] || { echo "$BUILD/$exe is missing; run make build" >&2; exit 2; }
done

WORK=$(mktemp -d)
export XDG_DATA_HOME=$WORK/data ASAN_OPTIONS=detect_leaks=0
SERVER= XVFB= CLIENT=
cleanup() {
    # xvfb-run takes its X server down once the client is gone.
    [[ -n "$CLIENT" ]] && kill "$CLIENT" 2>/dev/null || true
    [[ -n "$XVFB" ]] && { [[ -n "$CLIENT" ]] || kill "$XVFB" 2>/dev/null || true; wait "$XVFB" 2>/dev/null || true; }
    [[ -n "$SERVER" ]] && kill "$SERVER" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

"$BUILD/devserver" --write-config --port "$PORT" >/dev/null
"$BUILD/devserver" --port "$PORT" --gateway-port $((PORT + 1)) >"$WORK/devserver.log" 2>&1 &
SERVER=$!
# The client runs as a child of a shell under xvfb-run, which writes down its process id.
xvfb-run -a -s '-screen 0 800x1400x24' \
    bash -c '"$0" >"$1" 2>&1 & echo $! >"$2"; wait' "$BUILD/client" "$WORK/client.log" "$WORK/client.pid" &
XVFB=$!

for _ in $(seq 100); do [[ -s "$WORK/client.pid" ]] && break; sleep 0.1; done
CLIENT=$(cat "$WORK/client.pid" 2>/dev/null || true)
[[ -n "$CLIENT" ]] || { echo "the client did not start" >&2; exit 1; }
# The login screen comes up as the account server connection is made (and asks for its music).
up() { grep -q -e "LoginScreen" -e "Account server connected" "$WORK/client.log" 2>/dev/null; }
for _ in $(seq 300); do up && break; sleep 0.1; done
up || { echo "the login screen did not come up" >&2; cat "$WORK/client.log" >&2; exit 1; }
sleep "$SETTLE"

ticks() { awk '{ print $14 + $15 }' "/proc/$CLIENT/stat"; }
before=$(ticks)
sleep "$SPAN"
after=$(ticks)
hz=$(getconf CLK_TCK)
awk -v d=$((after - before)) -v hz="$hz" -v s="$SPAN" \
    'BEGIN { printf "idle login screen: %.1f%% of one core over %d s (%d ticks at %d Hz)\n", 100 * d / hz / s, s, d, hz }'

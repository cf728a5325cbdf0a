#!/usr/bin/env bash
# The launcher program in a real window on a virtual X screen: the development server
# serves two signed development packs, the launcher installs its packaged archive (and
# starts itself again), then the packs with the progress dialog up, and hands over to the
# game module, whose login screen shows. Screenshots go to OUT.
#   scripts/launcher_window.sh [BUILD_DIR] [OUT]
# BUILD_DIR is a build with SHARED_CORE=ON (make run-launcher makes build/launcher). Needs
# Xvfb and imagemagick's import. Uses its own storage directory and ports.
set -euo pipefail
BUILD=${1:-build/launcher}
OUT=${2:-build/launcher_window}
PORT=${PORT:-29571}
mkdir -p "$OUT"
DATA=$(mktemp -d)
export XDG_DATA_HOME=$DATA ASAN_OPTIONS=detect_leaks=0
DISPLAY_NUM=${DISPLAY_NUM:-58}
export DISPLAY=:$DISPLAY_NUM

bash "$(dirname "$0")/dev_packs.sh" "$BUILD" "$DATA/updates"
Xvfb "$DISPLAY" -screen 0 800x1400x24 >"$OUT/xvfb.log" 2>&1 &
XVFB=$!
"$BUILD/devserver" --port "$PORT" --gateway-port $((PORT + 1)) --http-port $((PORT + 2)) --updates "$DATA/updates" \
    >"$OUT/devserver.log" 2>&1 &
SERVER=$!
LAUNCHER=
trap 'kill $LAUNCHER $SERVER $XVFB 2>/dev/null || true; rm -rf "$DATA"' EXIT
sleep 1
"$BUILD/launcher" --update-base "http://127.0.0.1:$((PORT + 2))/lunor/client/" --account-port "$PORT" \
    >"$OUT/launcher.log" 2>&1 &
LAUNCHER=$!

shot() { import -window root "$OUT/$1.png"; }
# Waits (at most $2 seconds) for a line of the launcher's log.
wait_for() {
    for _ in $(seq 1 $(( $2 * 10 ))); do
        grep -q "$1" "$OUT/launcher.log" && return 0
        sleep 0.1
    done
    echo "never logged: $1" >&2
    return 1
}
wait_for "moveAssetCallBack" 120
wait_for "loadOneAsset" 60
shot 01_update
wait_for "the game reached login" 120
sleep 1
shot 02_login
grep -c "installOverCallback" "$OUT/launcher.log" | xargs echo "packs installed:"
echo "screenshots in $OUT"

# Sourced by the window scripts: a virtual X screen, the development server with a data
# folder and storage of its own (so every run is a brand-new player), the client, input at
# layout points and screenshots. The caller sets BUILD, OUT, PORT and DISPLAY_NUM (WAIT
# stretches the waits on a slow machine; CLIENT_WRAP runs the client under a tool, as
# CLIENT_WRAP="gdb -q -batch -ex run -ex bt --args").
WAIT=${WAIT:-1}
mkdir -p "$OUT"
DATA=$(mktemp -d)
export XDG_DATA_HOME=$DATA ASAN_OPTIONS=detect_leaks=0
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
# A debug console command, typed: the console opens and closes with the key under Esc.
console() { xdotool key grave; sleep 0.5; xdotool type --delay 40 "$1"; xdotool key Return; sleep 0.3; xdotool key grave; sleep "${2:-2}"; }
# Waits up to $2 seconds for a line of the development server's log.
heard() {
    for _ in $(seq $(( ${2:-10} * 2 ))); do
        grep -q "$1" "$OUT/devserver.log" && return 0
        sleep 0.5
    done
    return 1
}

# Starts the client (log $1) and logs in as $2 with password $3. On a first login ($4 = 1)
# the newest server is chosen from the list; later the last one played stands preselected.
login() {
    ${CLIENT_WRAP:-} "$BUILD/client" >"$OUT/client$1.log" 2>&1 &
    CLIENT=$!
    sleep $((8 * WAIT))
    at 360 727; xdotool type --delay 60 "$2"
    at 360 807; xdotool type --delay 60 "$3"
    at 360 919 $((3 * WAIT))
    if [ "${4:-1}" = 1 ]; then at 360 700 1.5; at 360 452 1.5; fi
    at 360 900 $((6 * WAIT))
}

# Sourced by the bench scripts. Waits up to $3 seconds (10 if not given) for the sed
# expression $2 to find a line of file $1; prints what it found.
await_line() {
    local found=
    for _ in $(seq $(( ${3:-10} * 20 ))); do
        found=$(sed -n "$2" "$1" 2>/dev/null | head -n 1)
        [[ -n "$found" ]] && { echo "$found"; return 0; }
        sleep 0.05
    done
    return 1
}

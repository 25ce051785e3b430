# start_sandbox PROGRAM_DIR STATE_DIR starts the sandbox and waits until STATE_DIR/quorin.ini is written.
# The sandbox is stopped when the calling script ends.
start_sandbox() {
    local settings=$2/quorin.ini port
    # Cached pictures and stored advertisements name the sandbox's address, so the last port is tried first.
    port=$(sed -n 's/^default=.*:\([0-9]*\).*/\1/p' "$settings" 2>/dev/null || true)
    mkdir -p "$2"
    rm -f "$settings"
    trap 'kill "$sandbox" 2>/dev/null; wait "$sandbox" 2>/dev/null || true' EXIT
    for port in $port 0; do
        "$1/quorin-sandbox" --port "$port" --state "$2" &
        sandbox=$!
        while kill -0 "$sandbox" 2>/dev/null; do
            [ -s "$settings" ] && return
            sleep 0.05
        done
    done
    echo "The sandbox did not start." >&2
    exit 1
}

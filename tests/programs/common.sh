# Shared by the scripts in this folder. Each takes the build folder as its first argument.
set -euo pipefail

bin=$(realpath "$1")
here=$(realpath "$(dirname "$0")")
small_levels=$here/../data/roads
work=$(mktemp -d)
cd "$work"
unset EMBERLINE_SERVICE_URL WAYLAND_DISPLAY SDL_VIDEODRIVER DISPLAY
export XDG_DATA_HOME=$work/home

clean_up() {
    kill $(jobs -p) 2>/dev/null || true
    wait
    rm -rf "$work"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses PROGRAM TEXT ARGUMENT...: it says one line, with that text in it, and fails.
refuses() {
    local status=0
    "$bin/$1" "${@:3}" >said 2>&1 || status=$?
    ((status == 1)) || fail "status $status for: $1 ${*:3}"
    [[ $(wc -l <said) == 1 && $(<said) == "$1: "*"$2"* ]] || fail "$1 ${*:3}: $(<said)"
}

# await WHAT COMMAND...: the limit is only there for a hang, so it suits the slowest machine.
await() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.1
    done
}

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

# await WHAT COMMAND...: the limit is only there for a hang, so it suits the slowest machine.
await() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.1
    done
}

# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the desktop tests: a display of their own (Xvfb on a free
# display number) with openbox as the window manager, a home, settings and
# a play folder in a temporary folder, and the helpers to wait and fail.
# Before sourcing: shots (a folder for screenshots, or empty). After it:
# work, pids (killed and waited for on exit), fail, wait_for, active_is,
# shot, start_game.
set -euo pipefail
work="$(mktemp -d)"
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -z "$shots" ] || import -window root "$shots/failure.png" || true
    local log
    for log in "$work"/*.log; do
        [ -s "$log" ] || continue
        echo "--- $(basename "$log"):" >&2
        grep -v "Missing charsets" "$log" >&2 || true
    done
    exit 1
}
# Polls a condition for up to ten seconds.
wait_for() {
    local what="$1"
    shift
    for _ in $(seq 1 100); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "$what"
}
# The window that is active and also has the keyboard: openbox marks a
# window active a moment before the focus reaches it, and a key sent in
# between goes to the window before.
front_window() {
    local w
    w="$(xdotool getactivewindow 2>/dev/null)" && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$w" ] &&
        echo "$w"
}
active_is() { [ "$(xdotool getwindowname "$(front_window)" 2>/dev/null)" = "$1" ]; }
shot() { [ -z "$shots" ] || import -window root "$shots/$1.png"; }
# Starts $game in the play folder, presses START and answers the box that
# follows: the board is on its way. Sets game_pid.
start_game() {
    (cd "$work/play" && exec "$game") >"$work/game.log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    wait_for "no start window" active_is "The Ponderix team, 2026"
    xdotool key Return  # START
    wait_for "no think box" active_is Ponderix
    xdotool key Return
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for "Xvfb did not start" test -s "$work/display"
export DISPLAY=":$(tr -d '\n' <"$work/display")"
unset XAUTHORITY WAYLAND_DISPLAY QT_QPA_PLATFORM
wait_for "nobody can connect to $DISPLAY" xdpyinfo
# openbox runs its startup command once it manages windows; a window mapped
# before that can be left unmanaged.
openbox --sm-disable --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for "openbox did not take the display" test -e "$work/wm-ready"

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$work/play" "$XDG_CONFIG_HOME/Ponderix" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[Settings]\nData=" 4"\n' >"$XDG_CONFIG_HOME/Ponderix/Ponderix.conf"  # no welcome
printf 'Is it alive?\r\n*2\r\na house\r\nDoes it bark\r\na dog\r\na cat\r\n' >"$work/play/objects.lst"

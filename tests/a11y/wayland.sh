#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a game through the accessibility tree with the game as a native
# Wayland client: weston's headless backend, a runtime folder and a socket of
# its own, a fresh D-Bus session, and no X server at all.
#     wayland.sh LAUNCHER
set -euo pipefail
launcher="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
weston=""
finish() {
    if [ -n "$weston" ]; then
        kill "$weston" 2>/dev/null || true
        wait "$weston" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket="ponderix-$$"
unset DISPLAY XAUTHORITY
weston --backend=headless-backend.so --socket="$socket" --width=1024 --height=768 \
    --idle-time=0 --log="$work/weston.log" &
weston=$!
deadline=$((SECONDS + 60))
until [ -S "$XDG_RUNTIME_DIR/$socket" ]; do
    if ! kill -0 "$weston" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
        cat "$work/weston.log" >&2
        echo "FAIL: weston did not open its socket" >&2
        exit 1
    fi
    sleep 0.1
done
export WAYLAND_DISPLAY="$socket" PONDERIX_PLATFORM=wayland
# The headless backend offers no seat (no keyboard or pointer), and Qt 6.4's
# Wayland text input then reads the missing seat as soon as a text box with
# the focus draws its cursor, and crashes. Every real desktop has a seat;
# here the game uses the compose input method instead of the compositor's.
export QT_IM_MODULE=compose

status=0
dbus-run-session -- /usr/bin/python3 "$here/play_by_atspi.py" "$launcher" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- weston:" >&2
    cat "$work/weston.log" >&2
fi
exit "$status"

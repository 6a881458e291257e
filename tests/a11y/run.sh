#!/usr/bin/env bash
# Runs the screen-reader game on a display of its own: an Xvfb that picks a
# free display number and says when it is ready, and a fresh D-Bus session.
set -euo pipefail
launcher="$1"
script="${2:-play_by_atspi.py}"  # the session to play
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 1 300); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
[ -s "$work/display" ] || { echo "FAIL: Xvfb never became ready" >&2; exit 1; }
number="$(tr -d '\n' <"$work/display")"
export DISPLAY=":$number"
unset XAUTHORITY
# Ready means accepting a client, not only listed as ready.
for _ in $(seq 1 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { cat "$work/xvfb.log" >&2; echo "FAIL: nobody can connect to $DISPLAY" >&2; exit 1; }
status=0
dbus-run-session -- /usr/bin/python3 "$here/$script" "$launcher" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- Xvfb on $DISPLAY:" >&2
    cat "$work/xvfb.log" >&2
    ls -la /tmp/.X11-unix >&2 || true
fi
exit "$status"

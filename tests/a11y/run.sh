#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs an accessibility session beside the game on a desktop of its own (the
# desktop tests' Xvfb with openbox) and a fresh D-Bus session.
#     run.sh LAUNCHER [SCRIPT]    (SCRIPT in this folder; play_by_atspi.py)
# As root, where the system allows it, the session runs in a process
# namespace of its own: a screen reader started there with --replace then
# replaces only one of its own, never one that someone else is using.
set -euo pipefail
launcher="$1"
script="${2:-play_by_atspi.py}"  # the session to play
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
shots=""
source "$here/../desktop/desktop.sh"

session=(dbus-run-session -- /usr/bin/python3 "$here/$script" "$launcher")
if [ "$(id -u)" -eq 0 ] && unshare --pid --fork --mount-proc true 2>/dev/null; then
    session=(unshare --pid --fork --mount-proc --kill-child "${session[@]}")
fi
status=0
"${session[@]}" || status=$?
[ "$status" -eq 0 ] || fail "$script ended with status $status"

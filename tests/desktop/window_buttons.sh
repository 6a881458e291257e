#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window buttons the game asks openbox for, read back from its windows:
# the board, fixed in size, offers no maximise but keeps minimise; the record
# editor, modal, asks for neither. openbox offers minimise on every window all
# the same (it leaves the Motif hints' buttons aside), so the editor minimised
# through it must come straight back, and the board with it.
#   window_buttons.sh GAME [SCREENSHOT_FOLDER]
game="$(readlink -f "$1")"
shots="${2:-}"
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

# Field n of a window's _MOTIF_WM_HINTS (2: functions, 3: decorations).
motif() { xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //' | tr -d ' ' | cut -d, -f"$2"; }
has_bit() { [ $(($(motif "$1" "$2") & $3)) -ne 0 ]; }
readonly FUNC_MINIMIZE=0x08 FUNC_MAXIMIZE=0x10 DECOR_MINIMIZE=0x20 DECOR_MAXIMIZE=0x40
shown() { xprop -id "$1" WM_STATE | grep -q 'window state: Normal'; }

start_game
board_alone() { [ "$(xdotool search --onlyvisible --name '^Ponderix$' | wc -l)" = 1 ]; }
wait_for "no board" board_alone
board="$(xdotool search --onlyvisible --name '^Ponderix$')"

xprop -id "$board" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE &&
    fail "openbox offers to maximise the board"
! has_bit "$board" 2 $FUNC_MAXIMIZE && ! has_bit "$board" 3 $DECOR_MAXIMIZE ||
    fail "the board asks for a maximise button"
has_bit "$board" 2 $FUNC_MINIMIZE && has_bit "$board" 3 $DECOR_MINIMIZE ||
    fail "the board does not ask for its minimise button"

xdotool windowactivate --sync "$board"
wait_for "the board never took the keyboard" active_is Ponderix
xdotool key F1
wait_for "no record editor" active_is "Edit the list"
editor="$(xdotool search --onlyvisible --name '^Edit the list$')"
for bit in "2 $FUNC_MINIMIZE" "3 $DECOR_MINIMIZE" "2 $FUNC_MAXIMIZE" "3 $DECOR_MAXIMIZE"; do
    # shellcheck disable=SC2086
    ! has_bit "$editor" $bit || fail "the editor asks for a minimise or maximise button ($bit)"
done
shot editor

# Minimised as openbox's button does it: the editor and, with it, the board.
xdotool windowminimize "$editor"
wait_for "the editor stayed minimised" shown "$editor"
wait_for "the board stayed minimised" shown "$board"
wait_for "the editor did not come back in front" active_is "Edit the list"
shot editor-back

xdotool key alt+r  # Return to the program
restart_advice() { [ "$(xdotool search --onlyvisible --name '^Ponderix$' | wc -l)" = 2 ]; }
wait_for "no restart advice" restart_advice
xdotool key Return
wait_for "the advice did not close" board_alone
xdotool windowactivate --sync "$board"
wait_for "the board never took the keyboard back" active_is Ponderix
xdotool key alt+m x  # Menu, Exit
wait_for "the game did not end after Exit" bash -c "! kill -0 $game_pid"
status=0
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "PASS: no maximise on the board, no minimise on the editor, which came back"

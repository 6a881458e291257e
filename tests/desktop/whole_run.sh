#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole run of the game as a player has it, by keys alone, on a desktop
# with no D-Bus session (as on a build machine): a game to a wrong guess, a
# teach, the record editor, the lists window, and Exit from the menu. The
# game must end by itself with status 0; in the sanitizer build that means
# no leak and no undefined behaviour either.
#   whole_run.sh GAME [SCREENSHOT_FOLDER]
game="$(readlink -f "$1")"
shots="${2:-}"
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
unset DBUS_SESSION_BUS_ADDRESS

# The board and the program's boxes share the title "Ponderix".
board_alone() { [ "$(xdotool search --onlyvisible --name '^Ponderix$' | wc -l)" = 1 ]; }
# The board, alone, with the keyboard. openbox does not always give the
# focus back once a side window or a box closes; a player would click it.
to_board() {
    wait_for "$1" board_alone
    active_is Ponderix || xdotool windowactivate --sync "$(xdotool search --onlyvisible --name '^Ponderix$')"
    wait_for "$1 (it never took the keyboard)" active_is Ponderix
}

start_game
to_board "no board"

# Yes, no, and no to the guess "a cat"; then the teach by keys.
xdotool key y n n
wait_for "no teaching dialog" active_is "Add item"
xdotool type "a cow"
xdotool key Tab
xdotool type "Does it moo"
xdotool key Tab space  # onto Add, and press it
wait_for "no Step 2 box" active_is "Add - Step 2"
shot step-2
xdotool key y
to_board "no new board after the teach"

xdotool key F1
wait_for "no record editor" active_is "Edit the list"
xdotool key alt+u alt+r  # up one position, then return to the program
restart_advice() {
    [ "$(xdotool search --onlyvisible --name '^Ponderix$' | wc -l)" = 2 ] && active_is Ponderix
}
wait_for "no restart advice" restart_advice
xdotool key Return
to_board "no board after the editor"

xdotool key F2
wait_for "no lists window" active_is Display
xdotool key Escape
to_board "no board after the lists"

xdotool key alt+m x  # Menu, Exit
wait_for "the game did not end after Exit" bash -c "! kill -0 $game_pid"
status=0
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
grep -q $'Does it moo\r\na cow\r\na cat\r' "$work/play/objects.lst" || fail "the teach was not saved"
echo "PASS: a whole run by keys, ended by Exit with status 0"

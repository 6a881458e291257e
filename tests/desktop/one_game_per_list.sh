#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two real games on one list, as a player meets them on a desktop: an Xvfb
# of its own with openbox as the window manager. A second start, from
# another path to the same folder, opens no window and ends; the running
# game's front window (start window, side window, teaching dialog) comes to
# the front, from behind another program's window or minimised; the list is
# as it was. A game killed outright leaves a lock the next game takes over.
# A lock held by what is no game brings a box up; an empty lock file left
# behind means nothing.
#   one_game_per_list.sh GAME [SCREENSHOT_FOLDER]
game="$(readlink -f "$1")"
shots="${2:-}"
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

cp "$work/play/objects.lst" "$work/original.lst"
ln -s "$work/play" "$work/same-folder"

# Another program takes the front, or the game is minimised; then a second
# game starts and must bring the named window back to the front.
second_start_raises() {
    local front="$1" how="$2" window
    window="$(xdotool getactivewindow)"
    if [ "$how" = covered ]; then
        xdotool windowactivate --sync "$other"
        wait_for "the other program did not come to the front" active_is other
    else
        xdotool windowminimize --sync "$window"
        wait_for "the game's window was not minimised" bash -c "! xdotool getactivewindow getwindowname | grep -qx '$front'"
    fi
    local started=$SECONDS
    (cd "$work/same-folder" && exec timeout 20 "$game") >"$work/game2.log" 2>&1 || fail "the second game ended with $? ($(cat "$work/game2.log"))"
    [ $((SECONDS - started)) -lt 10 ] || fail "the second game took $((SECONDS - started)) s to end"
    grep -q "already runs" "$work/game2.log" || fail "the second game did not say why it ended: $(cat "$work/game2.log")"
    wait_for "\"$front\" did not come to the front ($how)" active_is "$front"
    cmp -s "$work/play/objects.lst" "$work/original.lst" || fail "the list changed"
    echo "ok: $front raised ($how)"
}

xmessage -name other "another program" 2>"$work/xmessage.log" &
pids+=($!)
wait_for "the other program's window did not show" xdotool search --onlyvisible --name '^other$'
other="$(xdotool search --onlyvisible --name '^other$' | head -1)"

(cd "$work/play" && exec "$game") >"$work/game1.log" 2>&1 &
first=$!
pids+=("$first")
start="The Ponderix team, 2026"
wait_for "the first game's start window did not show" active_is "$start"
lock="$work/play/.objects.lst.lock"
[ "$(head -1 "$lock")" = "$first" ] || fail "the lock $lock does not name the first game"

second_start_raises "$start" covered
second_start_raises "$start" minimised
shot start-raised

xdotool key Return  # START
wait_for "no think box" active_is Ponderix
xdotool key Return
wait_for "no board" xdotool search --onlyvisible --name '^Ponderix$'
xdotool key F1
wait_for "no record editor" active_is "Edit the list"
second_start_raises "Edit the list" covered
shot editor-raised
board="$(xdotool search --onlyvisible --name '^Ponderix$' | head -1)"
xdotool key alt+r  # Return to the program: the restart advice follows
restart_advice() { active_is Ponderix && [ "$(front_window)" != "$board" ]; }
wait_for "no restart advice" restart_advice
xdotool key Return
# openbox does not always give the focus back once a transient closes; a
# player would click the board.
wait_for "the restart advice did not close" bash -c "[ \"\$(xdotool search --onlyvisible --name '^Ponderix\$' | wc -l)\" = 1 ]"
xdotool windowactivate --sync "$board"
board_back() { [ "$(front_window)" = "$board" ]; }
wait_for "the board did not come back" board_back
# Keys wait in order for the focused window: yes, no, and no to the guess.
xdotool key y n n
wait_for "no teaching dialog" active_is "Add item"
second_start_raises "Add item" minimised
second_start_raises "Add item" covered
shot teaching-raised

# Exit without teaching ends the game, and the lock goes with it.
xdotool key Escape
wait_for "the first game did not end" bash -c "! kill -0 $first"
[ ! -e "$lock" ] || fail "the lock outlived its game"

# A game killed outright: the next one takes the list all the same.
(cd "$work/play" && exec "$game") >"$work/game1.log" 2>&1 &
killed=$!
pids+=("$killed")
wait_for "the game to be killed did not start" active_is "$start"
kill -KILL "$killed"
wait "$killed" 2>/dev/null || true
[ -e "$lock" ] || fail "the killed game left no lock to test with"
(cd "$work/same-folder" && exec "$game") >"$work/game3.log" 2>&1 &
third=$!
pids+=("$third")
wait_for "a game after a killed one did not start" active_is "$start"
[ "$(head -1 "$lock")" = "$third" ] || fail "the stale lock was not taken over"
echo "ok: a killed game's lock taken over"
kill "$third"
wait "$third" 2>/dev/null || true

# A lock held by something that is no game (flock(1) here): a start waits a
# moment for an answer, then says so in a box. Enter (No) quits, having
# written nothing; Y plays on beside the holder.
(exec 9<>"$lock" && flock -n 9 && exec sleep 600) &
holder=$!
pids+=("$holder")
wait_for "flock did not take the lock" bash -c "! flock -n '$lock' true"
folders() { (cd "$work" && find play home run -printf '%p %y %s %T@\n' | sort && cat play/* home/config/*/*); }
before="$(folders)"
silent_start() {
    (cd "$work/play" && exec "$game") >"$work/$1.log" 2>&1 &
    box_of=$!
    pids+=("$box_of")
    wait_for "no box for a lock that no game answers" box_shows
}
box_shows() {
    local w
    w="$(front_window)" && [ "$(xdotool getwindowname "$w")" = Ponderix ] &&
        xprop -id "$w" _NET_WM_PID | grep -q " = $box_of\$" &&
        xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG
}
silent_start quit
shot silent-lock
xdotool key Return
wait_for "Enter on the box did not end the start" bash -c "! kill -0 $box_of"
status=0
wait "$box_of" || status=$?
[ "$status" -ne 0 ] || fail "a start quit at the box ended with 0"
grep -q "no game answered" "$work/quit.log" || fail "the start quit at the box did not say why: $(cat "$work/quit.log")"
[ "$(folders)" = "$before" ] || fail "a start quit at the box wrote something"
echo "ok: a lock that no game answers, quit at the box"

silent_start anyway
xdotool key y
wait_for "Y on the box did not start the game" active_is "$start"
grep -q "beside whatever holds its lock" "$work/anyway.log" || fail "the game played beside the lock without a word: $(cat "$work/anyway.log")"
cmp -s "$work/play/objects.lst" "$work/original.lst" || fail "the list changed"
kill "$box_of"
wait "$box_of" 2>/dev/null || true
echo "ok: a lock that no game answers, played on beside it"
kill "$holder"
wait "$holder" 2>/dev/null || true

# An empty lock file left behind means nothing: the game starts as usual.
: >"$lock"
(cd "$work/play" && exec "$game") >"$work/game5.log" 2>&1 &
fifth=$!
pids+=("$fifth")
wait_for "a game beside an empty lock file did not start" active_is "$start"
[ "$(head -1 "$lock")" = "$fifth" ] || fail "the empty lock file was not taken"
echo "PASS: one game per list"

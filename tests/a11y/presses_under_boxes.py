#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Presses that switch access and voice control send through the
accessibility tree while a window's own box is open, past the modality that
stops a mouse: each answers at once and does nothing, and the box's answer
is acted on once. Texts put in through the tree are judged where they are
used. The game must then end by itself with status 0.

Run through run.sh, which gives it a display and a D-Bus session:
    run.sh LAUNCHER presses_under_boxes.py
"""
import os
import sys

from play_by_atspi import (TWO_RECORDS, ended, fail, find, game_for_a_player, is_node,
                           list_in, press, type_into, walk, window)
from whole_session import gone, open_menu


def showing_count(app, role, name):
    return sum(1 for n in walk(app) if is_node(n, role, name))


def run_counter(home_play):
    config = os.path.join(os.path.dirname(os.path.dirname(home_play)), "config", "Ponderix",
                          "Ponderix.conf")
    with open(config) as f:
        return f.read()


def to_teaching(app, *more):
    """Plays to the wrong guess "a cat", answering No to the questions in more
    on the way, and waits for the teaching dialog."""
    press(find(app, "radio button", "Yes: Is it alive?"))
    for question in ("Does it bark?",) + more:
        press(find(app, "radio button", "No: " + question))
    press(find(app, "radio button", "No: Is it a cat? "))
    window(app, "dialog", "Add item")


def window_node(app, role, name, timeout=30.0):
    """The showing window of role named name, to look for controls in it
    alone (a box's OK beside its window's own)."""
    import time
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for i in range(app.childCount):
            try:
                child = app.getChildAtIndex(i)
                if child is not None and is_node(child, role, name):
                    return child
            except Exception:
                continue
        time.sleep(0.1)
    fail(f"no {role} named {name!r}")


def alert_saying(app, words, timeout=30.0):
    """The showing alert whose text holds words: a box that follows another
    of the same title is told from it by what it says."""
    import time
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for i in range(app.childCount):
            try:
                child = app.getChildAtIndex(i)
                if child is not None and child.getRoleName() == "alert" and any(
                        is_node(n, "label", n.name) and words in n.name for n in walk(child)):
                    return child
            except Exception:
                continue
        time.sleep(0.1)
    fail(f"no box says {words!r}")


def main():
    with game_for_a_player(sys.argv[1]) as (game, app, play):
        # START again under the think box: one run, one board.
        start = find(app, "push button", "START")
        press(start)
        alert_saying(app, "Think of an object.")
        press(start)
        press(find(app, "push button", "OK"))
        window(app, "frame", "Ponderix")
        find(app, "radio button", "Yes: Is it alive?")
        if showing_count(app, "radio button", "Yes: Is it alive?") != 1:
            fail("START pressed twice opened more than one board")
        if 'Data=" 5"' not in run_counter(play):
            fail(f"START pressed twice did not count one run: {run_counter(play)!r}")

        # Exit and Add under Step 2: the dialog stays and teaches once.
        to_teaching(app)
        type_into(find(app, "text", "What was the object?"), "a boat")
        type_into(find(app, "text", "Please type in a question that would distinguish "
                                    "a boat from a cat."), "Does it float")
        add = find(app, "push button", "Add")
        press(add)
        step2 = window_node(app, "alert", "Add - Step 2")
        press(find(app, "push button", "Exit"))
        press(add)
        if showing_count(app, "alert", "Add - Step 2") != 1 or \
                showing_count(app, "push button", "Add") != 1:
            fail("Exit or a second Add under Step 2 closed the teaching dialog or asked twice")
        press(find(step2, "push button", "Yes"))
        window(app, "frame", "Ponderix")
        taught = TWO_RECORDS.replace(b"a cat\r\n", b"*3\r\n", 1) + \
            b"Does it float\r\na boat\r\na cat\r\n"
        if list_in(play) != taught:
            fail(f"the teach under repeated presses saved {list_in(play)!r}")

        # The reset's Cancel under the changed-file question does nothing.
        find(app, "radio button", "Yes: Is it alive?")
        open_menu(find(app, "menu item", "Menu"))
        press(find(app, "menu item", "Delete all Objects"))
        reset = window_node(app, "dialog", "Delete")
        type_into(find(reset, "text", "And finally, type 'I am sure' to say that you "
                                      "actually want to delete all the objects."), "I am sure")
        others = b"Another program's list?\r\na\r\nb\r\n"
        with open(os.path.join(play, "objects.lst"), "wb") as f:
            f.write(others)
        press(find(reset, "push button", "OK"))
        changed = alert_saying(app, "was changed by another program")
        press(find(reset, "push button", "Cancel"))
        window(app, "dialog", "Delete")
        press(find(changed, "push button", "No"))
        advice = alert_saying(app, "only take effect once you restart")
        press(find(advice, "push button", "OK"))
        gone(app, "push button", "Cancel")
        if list_in(play) != others:
            fail(f"the kept list was written over: {list_in(play)!r}")

        # A text put in past the box's character rule is refused where it
        # comes in: the box keeps what it held, so Add stays off. The game
        # plays on with its own list, the boat taught.
        to_teaching(app, "Does it float?")
        type_into(find(app, "text", "What was the object?"), "a fish")
        question = find(app, "text", "Please type in a question that would distinguish "
                                     "a fish from a cat.")
        question.queryEditableText().insertText(0, "Does it\tswim", 12)
        held = question.queryText().getText(0, -1)
        if held:
            fail(f"the question box kept a text the list cannot hold: {held!r}")
        if list_in(play) != others:
            fail(f"a text the list cannot hold was saved: {list_in(play)!r}")
        press(find(app, "push button", "Exit"))
        ended(game, "the teaching dialog's Exit")
    print("PASS: presses under open boxes answered at once and did nothing")


if __name__ == "__main__":
    main()

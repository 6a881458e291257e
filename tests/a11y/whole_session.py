#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole session as a player has it, through the accessibility tree:
a game to a wrong guess, a teach, the record editor, and Exit from the
menu. The game must end by itself with status 0, which under the
sanitizer build means no leak and no undefined behaviour either.

Run through run.sh, which gives it a display and a D-Bus session:
    run.sh LAUNCHER whole_session.py
"""
import sys
import time

from play_by_atspi import (ended, fail, find, game_for_a_player, is_node, list_in, press,
                           type_into, walk)


def open_menu(node):
    """Opens a menu of the menu bar, as a screen reader's menu command does."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for i, name in enumerate(names):
        if name.replace(" ", "").lower() in ("showmenu", "press", "toggle", "click"):
            action.doAction(i)
            return
    fail(f"{node.name!r} offers no way to open it: {names}")


def gone(app, role, name, timeout=30.0):
    """Waits until no showing node of role is named name."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if not any(is_node(n, role, name) for n in walk(app)):
            return
        time.sleep(0.1)
    fail(f"the {role} {name!r} is still showing")


def main():
    # The game's own reports go to the test's output.
    with game_for_a_player(sys.argv[1]) as (game, app, play):
        press(find(app, "push button", "START"))
        press(find(app, "push button", "OK"))

        # A game to a wrong guess, and the teach.
        press(find(app, "radio button", "Yes: Is it alive?"))
        press(find(app, "radio button", "No: Does it bark?"))
        press(find(app, "radio button", "No: Is it a cat? "))
        type_into(find(app, "text", "What was the object?"), "a cow")
        question = find(app, "text", "Please type in a question that would distinguish "
                                     "a cow from a cat.")
        type_into(question, "Does it moo")
        press(find(app, "push button", "Add"))
        press(find(app, "push button", "Yes"))  # Step 2: a cow moos
        gone(app, "push button", "Add")

        # The record editor, from the new board's menu.
        press(find(app, "radio button", "Yes: Is it alive?"))
        open_menu(find(app, "menu item", "Menu"))
        press(find(app, "menu item", "Edit the Objects / Questions"))
        press(find(app, "push button", "Up one position"))
        find(app, "notification", "Position number: 2. Does it bark? Yes: A dog. No: position 3.")
        press(find(app, "push button", "Return to the program"))
        press(find(app, "push button", "OK"))  # the restart advice
        gone(app, "push button", "OK")

        open_menu(find(app, "menu item", "Menu"))
        press(find(app, "menu item", "Exit"))
        ended(game, "Exit")
        taught = list_in(play)
        if b"Does it moo\r\na cow\r\na cat\r\n" not in taught:
            fail(f"the teach was not saved: {taught!r}")
        print("PASS: a whole session, ended by Exit with status 0")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the two-record list to a right guess, then a second game to a wrong
guess and a teach, as a screen reader user would: every step through the
accessibility tree (AT-SPI), never the mouse.

Run through run.sh (an X desktop) or wayland.sh (a Wayland compositor),
which give it a display and a D-Bus session of its own:
    run.sh LAUNCHER
    wayland.sh LAUNCHER
"""
import contextlib
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

TWO_RECORDS = b"Is it alive?\r\n*2\r\na house\r\nDoes it bark\r\na dog\r\na cat\r\n"


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def walk(node):
    try:
        yield node
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from walk(child)
    except Exception:  # a window closing while it is read
        return


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def is_node(node, role, name):
    """Whether node is a showing node of role named name; a node that went
    away while it was read (its window closing) is none."""
    try:
        return node.getRoleName() == role and node.name == name and showing(node)
    except Exception:
        return False


def find(app, role, name, timeout=30.0):
    """The first showing node of role whose name is name."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for node in walk(app):
            try:
                if node.getRoleName() == role and node.name == name and showing(node):
                    return node
            except Exception:
                continue
        time.sleep(0.1)
    names = sorted({f"{n.getRoleName()}:{n.name}" for n in walk(app) if showing(n)})
    fail(f"no {role} named {name!r}; showing: {names}")


def until(read, wanted, timeout=30.0):
    """What read() gives once it gives wanted, or at the deadline."""
    deadline = time.monotonic() + timeout
    while True:
        value = read()
        if value == wanted or time.monotonic() > deadline:
            return value
        time.sleep(0.1)


def names_of(app, role):
    names = []
    for node in walk(app):
        try:
            if node.getRoleName() == role and showing(node):
                names.append(node.name)
        except Exception:  # gone while it was read
            continue
    return sorted(names)


def texts_showing(app):
    out = []
    for node in walk(app):
        try:
            if node.getRoleName() == "label" and showing(node):
                out.append(node.name)
        except Exception:  # gone while it was read
            continue
    return out


def press(node):
    """Presses node as switch access and voice control do: its accessible
    action, which must answer within a second whatever box it opens."""
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "Toggle", "press", "toggle", "click"):
            started = time.monotonic()
            try:
                action.doAction(i)
            except Exception as error:
                fail(f"pressing {node.name!r} got no answer: {error}")
            took = time.monotonic() - started
            if took > 1.0:
                fail(f"pressing {node.name!r} took {took:.1f} s to answer")
            return
    fail(f"{node.name!r} offers no press action")


def window(app, role, name, timeout=30.0, prefix=False):
    """Waits for the showing window named name (or whose name begins with
    it) and checks that a screen reader is told what it is: a window (frame),
    a dialog or an alert."""
    def windows():
        found = []
        for i in range(app.childCount):
            try:
                child = app.getChildAtIndex(i)
                if child is not None and showing(child):
                    found.append((child.getRoleName(), child.name))
            except Exception:
                continue
        return found

    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for shown_role, shown_name in windows():
            if shown_role == role and (shown_name.startswith(name) if prefix else
                                       shown_name == name):
                return
        time.sleep(0.1)
    fail(f"no {role} named {name!r}; the windows are {windows()}")


def type_into(node, text):
    """Puts text into a text box, as a screen reader's typing would."""
    if not node.queryEditableText().setTextContents(text):
        fail(f"{node.name!r} took no text")


def find_app(process, timeout=60.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if process.poll() is not None:
            fail("the game ended before it could be reached")
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == process.pid:
                    return app
            except Exception:
                continue
        time.sleep(0.2)
    fail("the game never appeared on the accessibility bus")


def player_environment(home):
    """A player's own folders in home, holding the two-record list and a run
    counter past the first run (so no welcome), and the environment that
    starts the game there with its accessibility on."""
    play = os.path.join(home, "data", "Ponderix")
    os.makedirs(play)
    with open(os.path.join(play, "objects.lst"), "wb") as f:
        f.write(TWO_RECORDS)
    config = os.path.join(home, "config", "Ponderix")
    os.makedirs(config)
    with open(os.path.join(config, "Ponderix.conf"), "w") as f:
        f.write('[Settings]\nData=" 4"\n')
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_CONFIG_HOME=os.path.join(home, "config"),
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    # The display the runner made: an X server, or a Wayland compositor
    # named by PONDERIX_PLATFORM=wayland.
    env.pop("QT_QPA_PLATFORM", None)
    if os.environ.get("PONDERIX_PLATFORM"):
        env["QT_QPA_PLATFORM"] = os.environ["PONDERIX_PLATFORM"]
    return env


def list_in(play):
    """The bytes of the list in the player's play folder."""
    with open(os.path.join(play, "objects.lst"), "rb") as f:
        return f.read()


def ended(game, after):
    """Waits for the game to end after the step named, and fails unless it
    ended well."""
    try:
        status = game.wait(timeout=60)
    except subprocess.TimeoutExpired:
        fail(f"the game did not end after {after}")
    if status != 0:
        fail(f"the game ended with status {status} (its report is above)")


@contextlib.contextmanager
def game_for_a_player(launcher):
    """Starts the game for a player of a temporary home of their own and
    yields the process, its accessible application and the play folder; the
    game is ended however the session ends."""
    pyatspi.setTimeout(1500, 15000)
    with tempfile.TemporaryDirectory() as home:
        game = subprocess.Popen([os.path.abspath(launcher)], env=player_environment(home))
        try:
            yield game, find_app(game), os.path.join(home, "data", "Ponderix")
        finally:
            if game.poll() is None:
                game.terminate()
                try:
                    game.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    game.kill()
                    game.wait()


def main():
    with game_for_a_player(sys.argv[1]) as (game, app, play):
        window(app, "frame", "The Ponderix team, 2026")  # the start window
        press(find(app, "push button", "START"))
        window(app, "alert", "Ponderix")
        find(app, "label", "Think of an object.\nThen answer the questions that follow.")
        press(find(app, "push button", "OK"))

        window(app, "frame", "Ponderix")

        press(find(app, "radio button", "Yes: Is it alive?"))
        find(app, "radio button", "No: Does it bark?")
        press(find(app, "radio button", "No: Does it bark?"))
        expected = sorted(f"{answer}: {q}" for answer in ("Yes", "No")
                          for q in ("Is it alive?", "Does it bark?", "Is it a cat? "))
        # The rows show one by one: judged once all are there, or at the deadline.
        shown = until(lambda: names_of(app, "radio button"), expected)
        if shown != expected:
            fail(f"the board offers {shown}, not {expected}")

        press(find(app, "radio button", "Yes: Is it a cat? "))
        window(app, "alert", "Narf")
        find(app, "label", "I already know that object.\nWhy not try another one.")
        press(find(app, "push button", "OK"))

        # A new game: only the first question is offered again.
        wanted = ["No: Is it alive?", "Yes: Is it alive?"]
        shown = until(lambda: names_of(app, "radio button"), wanted)
        if shown != wanted:
            fail(f"after the right guess the board offers {shown}")

        # A wrong guess, and the teaching dialog's text boxes and boxes.
        press(find(app, "radio button", "No: Is it alive?"))
        press(find(app, "radio button", "No: Is it a house? "))
        window(app, "dialog", "Add item")
        # Typed without its article: Add, pressed without the focus ever
        # leaving the box, first offers one.
        type_into(find(app, "text", "What was the object?"), "boat")
        type_into(find(app, "text", "Please type in a question that would distinguish "
                                    "boat from a house."), "Does it float")
        press(find(app, "push button", "Add"))
        window(app, "alert", "Change entry")
        press(find(app, "push button", "Yes"))
        window(app, "alert", "Add - Step 2")
        find(app, "label", "Please answer the following question:\n\nDoes a boat float?")
        press(find(app, "push button", "Yes"))
        window(app, "frame", "Ponderix")
        find(app, "radio button", "Yes: Is it alive?")
        saved = list_in(play)
        if saved != TWO_RECORDS.replace(b"a house\r\n", b"*3\r\n", 1) + \
                b"Does it float\r\na boat\r\na house\r\n":
            fail(f"the teach saved {saved!r}")
        print("PASS: two games and a teach played through the accessibility tree")


if __name__ == "__main__":
    main()

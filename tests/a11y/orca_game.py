#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole session by keys alone beside the Orca screen reader, judged by what
Orca says: START and its box, a game of three answers to a right guess, a new
game to a wrong guess, the teaching dialog, the record editor and the lists.
Each step waits until Orca has spoken what the player must hear.

Run through run.sh, which gives it an X desktop and a D-Bus session:
    run.sh LAUNCHER orca_game.py
Orca's debug output goes to a terminal, where Python writes it line by line,
so each utterance can be read as Orca says it; a copy is kept in
$PONDERIX_ORCA_LOG when that is set.
"""
import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

from play_by_atspi import player_environment

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established'", re.DOTALL)


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


class Speech:
    """What Orca has said so far, read from its debug output as it comes."""

    def __init__(self, copy_path):
        self._master, slave = pty.openpty()
        tty.setraw(slave)  # no line-end translation
        self.device = os.ttyname(slave)
        self._slave = slave
        self._text = []
        self._lock = threading.Lock()
        self._copy = open(copy_path, "w", encoding="utf-8", errors="replace")
        self.mark = 0
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            try:
                chunk = os.read(self._master, 65536)
            except OSError:
                return
            if not chunk:
                return
            text = chunk.decode("utf-8", errors="replace")
            with self._lock:
                self._text.append(text)
            self._copy.write(text)
            self._copy.flush()

    def said(self):
        with self._lock:
            text = "".join(self._text)
        return UTTERANCE.findall(text)

    def quiet(self, alive=None, timeout=15.0):
        """Waits until Orca has said nothing new for a moment, and returns
        what it said since the mark (the last step's utterances)."""
        deadline = time.monotonic() + timeout
        count, since = len(self.said()), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            if alive is not None:
                alive()
            now = len(self.said())
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since > 0.8:
                break
        return self.said()

    def wait_for(self, *pieces, timeout=60.0, alive=None, explain=lambda: ""):
        """Waits until Orca has said each piece since the mark, in this order
        (several may come in one utterance); the mark then moves on past the
        utterance of the last of them."""
        deadline = time.monotonic() + timeout
        while True:
            said = self.said()
            at = self.mark
            found = 0
            for piece in pieces:
                while at < len(said) and piece not in said[at]:
                    at += 1
                if at == len(said):
                    break
                found += 1
            if found == len(pieces):
                self.mark = at + 1
                return
            if alive is not None:
                alive()
            if time.monotonic() > deadline:
                heard = "\n  ".join(repr(s) for s in said[self.mark:]) or "(nothing)"
                fail(f"Orca never said {pieces[found]!r}; since the last step it said:\n  {heard}"
                     + explain())
            time.sleep(0.05)


def main():
    launcher = os.path.abspath(sys.argv[1])
    home = tempfile.mkdtemp()
    processes = []
    try:
        env = player_environment(home)
        env["XDG_RUNTIME_DIR"] = os.path.join(home, "runtime")
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)

        speech = Speech(os.environ.get("PONDERIX_ORCA_LOG") or os.path.join(home, "orca.log"))
        orca_output = os.path.join(home, "orca.out")
        with open(orca_output, "w") as out:
            try:
                orca = subprocess.Popen(["orca", "--replace", "--debug-file=" + speech.device],
                                        env=env, stdout=out, stderr=subprocess.STDOUT)
            except OSError as error:
                fail(f"Orca cannot start: {error}")
        processes.append(orca)

        def orca_says():
            with open(orca_output, errors="replace") as f:
                return "\nOrca's own output:\n" + f.read()

        def orca_running():
            if orca.poll() is not None:
                fail(f"Orca ended with status {orca.returncode}" + orca_says())

        speech.wait_for("Screen reader on.", timeout=120, alive=orca_running, explain=orca_says)

        game = subprocess.Popen([launcher], env=env)
        processes.append(game)

        def both_running():
            orca_running()
            if game.poll() is not None:
                fail(f"the game ended with status {game.returncode}")

        def open_menu():
            """Alt+M, once Orca is quiet, until the board's menu is heard. On a
            slow run (the sanitizers) Qt's wait for Orca's reply to a key can
            time out, and the key is then lost before the board sees it: it
            is pressed again, only while no menu has opened."""
            for _ in range(3):
                speech.quiet(alive=both_running)
                subprocess.run(["xdotool", "key", "alt+m"], env=env, check=True)
                deadline = time.monotonic() + 15
                while time.monotonic() < deadline:
                    if any("Edit the Objects" in u for u in speech.said()[speech.mark:]):
                        speech.wait_for("Edit the Objects", alive=both_running)
                        return
                    both_running()
                    time.sleep(0.05)
            speech.wait_for("Edit the Objects", timeout=0, alive=both_running)

        def step(keys, *heard, timeout=60.0):
            """Presses the keys (or types a text, given as "type:TEXT") and
            waits until Orca has said what follows."""
            for key in keys:
                if key.startswith("type:"):
                    command = ["xdotool", "type", "--delay", "60", key[5:]]
                else:
                    command = ["xdotool", "key", key]
                subprocess.run(command, env=env, check=True)
            speech.wait_for(*heard, timeout=timeout, alive=both_running)

        step([], "The Ponderix team, 2026", "START push button", timeout=120)
        step(["Return"], "alert Ponderix", "Think of an object.",
             "Then answer the questions that follow.", "OK push button")
        step(["Return"], "Ponderix frame", "Yes: Is it alive?")

        # Three answers to a right guess, each question heard as it comes.
        step(["y"], "Yes: Does it bark?")
        step(["n"], "Yes: Is it a cat? ")
        step(["y"], "alert Narf", "I already know that object.", "Why not try another one.",
             "OK push button")
        step(["Return"], "Yes: Is it alive?")

        # A new game to a wrong guess, and the teaching dialog.
        step(["y"], "Yes: Does it bark?")
        step(["n"], "Yes: Is it a cat? ")
        step(["n"], "Add item dialog", "What was the object?")
        step(["type:mouse", "Tab"], "alert Change entry",
             "The object you entered does not appear to be in the correct form.",
             'Recommendation: Change "mouse" to "a mouse".', "Yes push button")
        step(["y"], "Please type in a question that would distinguish a mouse from a cat.")
        step(["type:Does it squeak", "Tab"], "Add push button")
        step(["Return"], "alert Add - Step 2", "Please answer the following question:",
             "Does a mouse squeak?", "Yes push button")
        step(["y"], "Ponderix frame", "Yes: Is it alive?")
        notes = [u for u in speech.said() if "Note: type the object" in u]
        if len(notes) != 1:
            fail(f"the teaching note was heard {len(notes)} times, not once: {notes}")

        def heard_once(keys, record):
            """A move in the editor: the whole record is heard, and its
            position number once, with nothing said twice or cut."""
            start = len(speech.quiet(alive=both_running))
            step(keys, record)
            said = speech.quiet(alive=both_running)[start:]
            numbers = [u for u in said
                       if re.search(r"Position number:?( slider)? \d+", u) or re.fullmatch(r"\d+\.?", u)]
            if len(numbers) != 1:
                fail(f"after {keys} the position was heard {len(numbers)} times: {said}")

        def box_heard_once(keys, title, prompt, text):
            """An input box that opens with its text selected: its prompt, and
            its text whole with "selected", each heard once (Qt's text boxes
            were read with their last character cut, after their selection
            alone)."""
            start = len(speech.quiet(alive=both_running))
            step(keys, title, prompt)
            said = speech.quiet(alive=both_running)[start:]
            prompts = [u for u in said if prompt in u]
            selected = [u for u in said if re.search(r"(?<!not )\bselected\b", u)]
            whole = r"(^|\s)" + re.escape(text) + r"\.? selected"
            if len(prompts) != 1 or len(selected) != 1 or not re.search(whole, selected[0]):
                fail(f"the box {title!r} was not heard once with {text!r} whole: {said}")

        # The record editor: each move says where it went, once, whole.
        step(["F1"], "Edit the list dialog", "Position number slider")
        heard_once(["alt+u"], "Position number: 2. Does it bark? Yes: A dog. No: position 3.")
        heard_once(["alt+g"], "Position number: 3. Does it squeak? Yes: A mouse. No: A cat.")
        heard_once(["alt+b"], "Position number: 2. Does it bark? Yes: A dog. No: position 3.")
        heard_once(["Left"], "Position number: 1. Is it alive? Yes: position 2. No: A house.")
        box_heard_once(["alt+p"], "New position number", "Enter the position number to go to.", "1")
        # Back from the box the slider is read with its position, then the rest.
        heard_once(["3", "Return"], "Does it squeak? Yes: A mouse. No: A cat.")
        box_heard_once(["alt+e"], "Edit question number 3", "Enter in the new question.",
                       "Does it squeak?")
        step(["Escape"], "Position number slider 3")
        step(["alt+r"], "alert Ponderix",
             "These changes will only take effect once you restart the program.",
             "Close the program now and restart it.", "OK push button")
        step(["Return"], "Yes: Is it alive?")

        # The lists window reads its items as the player moves.
        start = len(speech.quiet(alive=both_running))
        step(["F2"], "Display dialog", "Does it bark?")
        headings = [u for u in speech.said()[start:] if "Display the list of:" in u]
        if len(headings) != 1:
            fail(f"the lists' heading was heard {len(headings)} times, not once: {headings}")
        step(["Down"], "Does it squeak?")
        step(["Down"], "Is it alive?")
        step(["Escape"], "Yes: Is it alive?")

        # Tab into a box that holds text: Qt selects its text as the focus
        # arrives, and the box is heard once, its text whole with "selected".
        open_menu()
        step(["d"], "Delete dialog", "Enter it below, or use the default.")
        start = len(speech.quiet(alive=both_running))
        step(["Tab"], "answering YES to the above question")
        said = speech.quiet(alive=both_running)[start:]
        selected = [u for u in said if re.search(r"(?<!not )\bselected\b", u)]
        if len(selected) != 1 or not re.search(r"(^|\s)A dog\.? selected", selected[0]):
            fail(f"Tab into the box holding 'A dog' was not heard once, whole: {said}")
        step(["Escape"], "Yes: Is it alive?")

        # Exit only once the menu is open: a key sent before it opens goes to the board.
        open_menu()
        subprocess.run(["xdotool", "key", "x"], env=env, check=True)
        try:
            game.wait(timeout=60)
        except subprocess.TimeoutExpired:
            fail("the game did not end after Exit")
        said = speech.said()
        print("Orca said:")
        for utterance in said:
            print("  " + repr(utterance))
        print("PASS: Orca spoke every question, box and move of the session", flush=True)
    finally:
        for process in reversed(processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()

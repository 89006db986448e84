#!/usr/bin/env python3
"""Plays the first-time tutorial in the real window, as a new player would: taps to start, presses
and holds the lane keys through the display server in time with the chart, dismisses the results
and reaches the main menu. Then checks that the saved record holds a won tutorial.

Usage: tutorial.py LUMO LUMO_DRIVE

The driver plays the same path once first, headless and faster than real time, only to learn where
the buttons are at the window's size, so the test follows the layout rather than fixed pixels.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SIZE = (540, 960)
TUTORIAL_LEVEL = 1001
# The player's chart lanes and the keys of their receptors.
PLAYER_KEYS = {10: "k", 11: "j", 12: "f", 13: "d"}
QUIET = {"ASAN_OPTIONS": "detect_leaks=0", "SDL_AUDIODRIVER": "dummy"}


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def button_centres(drive, data):
    """Where the start prompt and the results' dismiss button stand, from the driver."""
    commands = (
        "wait UIGameplay\nstep 1\nui\n"
        "click EditorBinding_StartCountDownSong\nwait UIEndGame 120\nstep 2\nui\nquit\n"
    )
    reply = subprocess.run(
        [drive, "--offline", "--size", "%dx%d" % SIZE, "--data-dir", data],
        input=commands, capture_output=True, text=True, timeout=120,
        env={**os.environ, **QUIET})
    centres = {}
    for line in reply.stdout.splitlines():
        answer = json.loads(line)
        if not answer.get("ok"):
            fail("the driver refused a command: %s" % line)
        for widget in answer.get("widgets", []):
            x, y, w, h = widget["rect"]
            centres.setdefault(widget["name"], (x + w // 2, y + h // 2))
    for name in ("EditorBinding_StartCountDownSong", "EditorBinding_NoThanksResult"):
        if name not in centres:
            fail("the driver never showed %s" % name)
    return centres


def key_events(chart_path):
    """(time, 'keydown'|'keyup', key) for every player note, holds held to their end."""
    with open(chart_path) as chart:
        notes = json.load(chart)["gameData"]["notes"]
    events = []
    for note in notes:
        key = PLAYER_KEYS.get(note["block"])
        if key is None:
            continue
        start = note["timeAppear"]
        end = note["notes"][-1]["timeAppear"] if note["notes"] else start
        events.append((start, "keydown", key))
        events.append((end + 0.05, "keyup", key))
    return sorted(events, key=lambda e: (e[0], e[1] == "keydown"))


class Game:
    def __init__(self, lumo, data):
        self.log = os.path.join(data, "lumo.log")
        self.terminal = open(os.path.join(data, "terminal"), "w")
        self.process = subprocess.Popen(
            [lumo, "--offline", "--verbose", "--data-dir", data],
            stdout=self.terminal, stderr=subprocess.STDOUT, env={**os.environ, **QUIET})
        self.window = None

    def lines(self):
        try:
            with open(self.log, errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def until(self, text, act=None, seconds=60, poll=0.1):
        """Waits for the log to hold the text, doing the action between looks."""
        deadline = time.monotonic() + seconds
        while text not in self.lines():
            if self.process.poll() is not None:
                fail("the game ended with status %d before: %s" % (self.process.returncode, text))
            if time.monotonic() > deadline:
                self.process.kill()
                fail("never logged: %s" % text)
            if act:
                act()
            time.sleep(poll)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], check=False, capture_output=True)

    def click(self, point):
        self.xdotool("mousemove", "--window", self.window, str(point[0]), str(point[1]), "click", "1")


def play(lumo, drive):
    scratch = tempfile.mkdtemp()
    try:
        centres = button_centres(drive, os.path.join(scratch, "layout"))
        assets = os.path.join(os.path.dirname(os.path.abspath(lumo)), "assets")
        events = key_events(os.path.join(assets, "streaming", "songs", "first_spark.json"))
        if not events:
            fail("the tutorial chart has no player notes")

        data = os.path.join(scratch, "game")
        os.mkdir(data)
        game = Game(lumo, data)
        game.until("The first frame is shown")
        found = subprocess.run(["xdotool", "search", "--sync", "--name", "^Lumo$"],
                               capture_output=True, text=True, timeout=30)
        game.window = found.stdout.split()[0]
        game.xdotool("windowfocus", "--sync", game.window)

        # The prompt takes taps once the song has loaded and the output latency is known.
        game.until("Latency:")
        game.until("Clicked EditorBinding_StartCountDownSong",
                   lambda: game.click(centres["EditorBinding_StartCountDownSong"]), poll=0.3)
        # The music starts when the song clock passes zero; the chart counts from there.
        game.until("StartSoundDelay", seconds=10, poll=0.002)
        zero = time.monotonic()
        for moment, action, key in events:
            delay = zero + moment - time.monotonic()
            if delay > 0:
                time.sleep(delay)
            game.xdotool(action, key)

        game.until("Shows UIEndGame", seconds=30)
        time.sleep(1.5)
        game.until("Shows UIMainMenu",
                   lambda: game.click(centres["EditorBinding_NoThanksResult"]), poll=1)

        game.process.terminate()
        if game.process.wait(timeout=30) != 0:
            fail("the game ended with status %d on SIGTERM" % game.process.returncode)
        stars = re.search(r'"key": %d,\s*"value": (\d+)' % TUTORIAL_LEVEL, game.lines())
        if not stars:
            fail("the saved record holds no stars for the tutorial")
        # A clean run earns three; allow for a slow virtual display, but not for keys that missed.
        if int(stars.group(1)) < 2:
            fail("the tutorial was played for %s stars" % stars.group(1))
        print("tutorial won with %s stars" % stars.group(1))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def main():
    if len(sys.argv) < 3:
        fail("Usage: tutorial.py LUMO LUMO_DRIVE")
    if "--in-display" not in sys.argv:
        # The whole test runs inside the virtual display, tall enough for the window.
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 720x1280x24",
                               sys.executable, *sys.argv, "--in-display"])
    play(sys.argv[1], sys.argv[2])


if __name__ == "__main__":
    main()

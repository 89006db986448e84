"""Plays the real window under a virtual display as a player would: learns where the buttons stand
from the driver, taps them and presses the lane keys through the display server, in time with a
chart, and follows the game through its log. Shared by the window test and the window benchmark.
"""

import json
import os
import subprocess
import sys
import time

TUTORIAL_CHART = os.path.join("streaming", "songs", "first_spark.json")
# The player's chart lanes and the keys of their receptors.
PLAYER_KEYS = {10: "k", 11: "j", 12: "f", 13: "d"}
QUIET = {"ASAN_OPTIONS": "detect_leaks=0", "SDL_AUDIODRIVER": "dummy"}
START = "EditorBinding_StartCountDownSong"
NO_THANKS = "EditorBinding_NoThanksResult"


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def button_centres(drive, size, data):
    """Where the tutorial's start prompt and the results' dismiss button stand at that size."""
    commands = ("wait UIGameplay\nstep 1\nui\nclick %s\nwait UIEndGame 120\nstep 2\nui\nquit\n"
                % START)
    reply = subprocess.run(
        [drive, "--offline", "--size", "%dx%d" % size, "--data-dir", data], input=commands,
        capture_output=True, text=True, timeout=300, env={**os.environ, **QUIET})
    centres = {}
    for line in reply.stdout.splitlines():
        answer = json.loads(line)
        if not answer.get("ok"):
            fail("the driver refused a command: %s" % line)
        for widget in answer.get("widgets", []):
            x, y, w, h = widget["rect"]
            centres.setdefault(widget["name"], (x + w // 2, y + h // 2))
    for name in (START, NO_THANKS):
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


class WindowGame:
    """A first launch of `lumo` in the window, with its log in `data`."""

    def __init__(self, lumo, size, data, terminal=subprocess.DEVNULL):
        self.log = os.path.join(data, "lumo.log")
        self.started = time.monotonic()
        self.process = subprocess.Popen(
            # The log says, with --verbose, which buttons were pressed and which screens shown.
            [lumo, "--offline", "--verbose", "--size", "%dx%d" % size, "--data-dir", data],
            stdout=terminal, stderr=subprocess.STDOUT, env={**os.environ, **QUIET})
        self.window = None

    def text(self):
        try:
            with open(self.log, errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def until(self, text, act=None, seconds=60, poll=0.1):
        """Waits for the log to hold the text, doing the action between looks; returns when."""
        deadline = time.monotonic() + seconds
        while text not in self.text():
            if self.process.poll() is not None:
                fail("the game ended with status %d before: %s" % (self.process.returncode, text))
            if time.monotonic() > deadline:
                self.process.kill()
                fail("never logged: %s" % text)
            if act:
                act()
            time.sleep(poll)
        return time.monotonic()

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], check=False, capture_output=True)

    def click(self, point):
        self.xdotool("mousemove", "--window", self.window, str(point[0]), str(point[1]), "click",
                     "1")

    def find_window(self):
        found = subprocess.run(["xdotool", "search", "--sync", "--name", "^Lumo$"],
                               capture_output=True, text=True, timeout=30)
        self.window = found.stdout.split()[0]
        self.xdotool("windowfocus", "--sync", self.window)

    def start_song(self, centres):
        """Taps the prompt, and returns the moment at which the song's clock passed zero."""
        # The prompt takes taps once the song has loaded and the output latency is known.
        self.until("Latency:")
        self.until("Clicked " + START, lambda: self.click(centres[START]), poll=0.3)
        return self.until("StartSoundDelay", seconds=10, poll=0.002)

    def leave_results(self, centres, seconds=30):
        self.until("Shows UIEndGame", seconds=seconds)
        time.sleep(1.5)
        self.until("Shows UIMainMenu", lambda: self.click(centres[NO_THANKS]), poll=1)

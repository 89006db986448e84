#!/usr/bin/env python3
"""Measures the real window under a virtual display: CPU milliseconds a frame and frames a second,
while the tutorial is played with key presses through the display server and then idle in the main
menu, and the time from start to the first frame shown. CPU time is read from /proc, the frames
from the count that the game logs on SIGUSR1.

Usage: window.py [--size WxH] [--rounds N] [--seconds S] LUMO [LUMO...]

With several builds, the runs take turns (one of each, N rounds), so that the machine's load falls
on all alike; each figure is the median of its rounds. Needs xvfb-run and xdotool.
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TUTORIAL_LEVEL_CHART = os.path.join("streaming", "songs", "first_spark.json")
PLAYER_KEYS = {10: "k", 11: "j", 12: "f", 13: "d"}
QUIET = {"SDL_AUDIODRIVER": "dummy", "ASAN_OPTIONS": "detect_leaks=0"}
TICKS = os.sysconf("SC_CLK_TCK")


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def button_centres(drive, size, data):
    """Where the start prompt and the results' dismiss button stand at that size."""
    commands = (
        "wait UIGameplay\nstep 1\nui\n"
        "click EditorBinding_StartCountDownSong\nwait UIEndGame 120\nstep 2\nui\nquit\n")
    reply = subprocess.run(
        [drive, "--offline", "--size", "%dx%d" % size, "--data-dir", data], input=commands,
        capture_output=True, text=True, timeout=300, env={**os.environ, **QUIET})
    centres = {}
    for line in reply.stdout.splitlines():
        for widget in json.loads(line).get("widgets", []):
            x, y, w, h = widget["rect"]
            centres.setdefault(widget["name"], (x + w // 2, y + h // 2))
    for name in ("EditorBinding_StartCountDownSong", "EditorBinding_NoThanksResult"):
        if name not in centres:
            fail("the driver never showed %s" % name)
    return centres


def key_events(chart_path):
    with open(chart_path) as chart:
        notes = json.load(chart)["gameData"]["notes"]
    events = []
    for note in notes:
        key = PLAYER_KEYS.get(note["block"])
        if key is None:
            continue
        end = note["notes"][-1]["timeAppear"] if note["notes"] else note["timeAppear"]
        events.append((note["timeAppear"], "keydown", key))
        events.append((end + 0.05, "keyup", key))
    return sorted(events, key=lambda e: (e[0], e[1] == "keydown"))


class Game:
    def __init__(self, lumo, size, data):
        self.log = os.path.join(data, "lumo.log")
        self.started = time.monotonic()
        self.process = subprocess.Popen(
            # The log says, with --verbose, which buttons were pressed.
            [lumo, "--offline", "--verbose", "--size", "%dx%d" % size, "--data-dir", data],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env={**os.environ, **QUIET})
        self.window = None

    def text(self):
        try:
            with open(self.log, errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def until(self, text, act=None, seconds=60, poll=0.05):
        deadline = time.monotonic() + seconds
        while text not in self.text():
            if self.process.poll() is not None:
                fail("the game ended before: %s" % text)
            if time.monotonic() > deadline:
                self.process.kill()
                fail("never logged: %s" % text)
            if act:
                act()
            time.sleep(poll)
        return time.monotonic()

    def cpu_seconds(self):
        with open("/proc/%d/stat" % self.process.pid) as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICKS

    def frames(self):
        """Asks for the count of frames shown, and waits for it in the log."""
        before = len(re.findall(r"Frames shown: (\d+)", self.text()))
        self.process.send_signal(10)  # SIGUSR1
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            counts = re.findall(r"Frames shown: (\d+)", self.text())
            if len(counts) > before:
                return int(counts[-1])
            time.sleep(0.01)
        fail("the game did not report its frames")

    def sample(self):
        return time.monotonic(), self.cpu_seconds(), self.frames()

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], check=False, capture_output=True)

    def click(self, point):
        self.xdotool("mousemove", "--window", self.window, str(point[0]), str(point[1]), "click",
                     "1")


def figures(start, end):
    seconds, cpu, frames = (b - a for a, b in zip(start, end))
    return {"cpu_ms_per_frame": 1000 * cpu / max(frames, 1), "fps": frames / seconds}


def run_once(lumo, size, centres, events, seconds):
    data = tempfile.mkdtemp()
    try:
        game = Game(lumo, size, data)
        shown = game.until("The first frame is shown", poll=0.005)
        first_frame = shown - game.started
        found = subprocess.run(["xdotool", "search", "--sync", "--name", "^Lumo$"],
                               capture_output=True, text=True, timeout=30)
        game.window = found.stdout.split()[0]
        game.xdotool("windowfocus", "--sync", game.window)
        game.until("Latency:")
        game.until("Clicked EditorBinding_StartCountDownSong",
                   lambda: game.click(centres["EditorBinding_StartCountDownSong"]), poll=0.3)
        game.until("StartSoundDelay", seconds=10, poll=0.002)
        zero = time.monotonic()
        # The song is measured over its middle, from its fourth second.
        marks = [4, 4 + seconds]
        play = []
        for moment, action, key in events:
            while marks and zero + marks[0] <= zero + moment:
                delay = zero + marks.pop(0) - time.monotonic()
                if delay > 0:
                    time.sleep(delay)
                play.append(game.sample())
            delay = zero + moment - time.monotonic()
            if delay > 0:
                time.sleep(delay)
            game.xdotool(action, key)
        if len(play) < 2:
            fail("the song is shorter than the measured stretch")

        game.until("Shows UIEndGame", seconds=60)
        time.sleep(1.5)
        game.until("Shows UIMainMenu", lambda: game.click(centres["EditorBinding_NoThanksResult"]),
                   poll=1)
        time.sleep(3)
        idle_start = game.sample()
        time.sleep(seconds)
        idle = figures(idle_start, game.sample())
        game.process.terminate()
        game.process.wait(timeout=30)
        return {"first_frame_s": first_frame, "play": figures(*play), "menu": idle}
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--size", default="540x960")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=8)
    parser.add_argument("--in-display", action="store_true", help=argparse.SUPPRESS)
    parser.add_argument("lumo", nargs="+")
    options = parser.parse_args()
    size = tuple(int(n) for n in options.size.split("x"))
    if not options.in_display:
        screen = "-screen 0 %dx%dx24" % (size[0] + 64, size[1] + 64)
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", screen, sys.executable,
                               os.path.abspath(__file__), "--in-display", *sys.argv[1:]])

    results = {lumo: [] for lumo in options.lumo}
    first = options.lumo[0]
    scratch = tempfile.mkdtemp()
    try:
        centres = button_centres(os.path.join(os.path.dirname(first), "lumo-drive"), size, scratch)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    assets = os.path.join(os.path.dirname(os.path.abspath(first)), "assets")
    events = key_events(os.path.join(assets, TUTORIAL_LEVEL_CHART))
    for round_ in range(options.rounds):
        for lumo in options.lumo:
            result = run_once(lumo, size, centres, events, options.seconds)
            results[lumo].append(result)
            print(json.dumps({"lumo": lumo, "size": options.size, "round": round_, **result}),
                  flush=True)

    with open("/proc/loadavg") as load:
        print("load average: %s" % " ".join(load.read().split()[:3]))
    for lumo, runs in results.items():
        median = lambda pick: statistics.median(pick(run) for run in runs)
        print("%s at %s, medians of %d: first frame %.3f s; playing %.1f ms of CPU a frame, "
              "%.1f fps; idle in the menu %.1f ms, %.1f fps" % (
                  lumo, options.size, len(runs), median(lambda r: r["first_frame_s"]),
                  median(lambda r: r["play"]["cpu_ms_per_frame"]),
                  median(lambda r: r["play"]["fps"]),
                  median(lambda r: r["menu"]["cpu_ms_per_frame"]),
                  median(lambda r: r["menu"]["fps"])))


if __name__ == "__main__":
    main()

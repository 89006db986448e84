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
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "drive"))
from window_play import TUTORIAL_CHART, WindowGame, button_centres, fail, key_events  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


class Game(WindowGame):
    """The window, with its CPU time and its count of frames shown."""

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


def figures(start, end):
    seconds, cpu, frames = (b - a for a, b in zip(start, end))
    return {"cpu_ms_per_frame": 1000 * cpu / max(frames, 1), "fps": frames / seconds}


def run_once(lumo, size, centres, events, seconds):
    data = tempfile.mkdtemp()
    try:
        game = Game(lumo, size, data)
        shown = game.until("The first frame is shown", poll=0.005)
        first_frame = shown - game.started
        game.find_window()
        zero = game.start_song(centres)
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

        game.leave_results(centres, seconds=60)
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
    events = key_events(os.path.join(assets, TUTORIAL_CHART))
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

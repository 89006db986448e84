#!/usr/bin/env python3
"""Plays the first-time tutorial in the real window, as a new player would: taps to start, presses
and holds the lane keys through the display server in time with the chart, dismisses the results
and reaches the main menu. Then checks that the saved record holds a won tutorial.

Usage: tutorial.py LUMO LUMO_DRIVE

The driver plays the same path once first, headless and faster than real time, only to learn where
the buttons are at the window's size, so the test follows the layout rather than fixed pixels.
"""

import os
import re
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                "drive"))
from window_play import TUTORIAL_CHART, WindowGame, button_centres, fail, key_events  # noqa: E402

SIZE = (540, 960)
TUTORIAL_LEVEL = 1001


def play(lumo, drive):
    scratch = tempfile.mkdtemp()
    try:
        centres = button_centres(drive, SIZE, os.path.join(scratch, "layout"))
        assets = os.path.join(os.path.dirname(os.path.abspath(lumo)), "assets")
        events = key_events(os.path.join(assets, TUTORIAL_CHART))
        if not events:
            fail("the tutorial chart has no player notes")

        data = os.path.join(scratch, "game")
        os.mkdir(data)
        with open(os.path.join(data, "terminal"), "w") as terminal:
            game = WindowGame(lumo, SIZE, data, terminal)
            game.until("The first frame is shown")
            game.find_window()
            # The music starts when the song clock passes zero; the chart counts from there.
            zero = game.start_song(centres)
            for moment, action, key in events:
                delay = zero + moment - time.monotonic()
                if delay > 0:
                    time.sleep(delay)
                game.xdotool(action, key)
            game.leave_results(centres)

            game.process.terminate()
            if game.process.wait(timeout=30) != 0:
                fail("the game ended with status %d on SIGTERM" % game.process.returncode)
        stars = re.search(r'"key": %d,\s*"value": (\d+)' % TUTORIAL_LEVEL, game.text())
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

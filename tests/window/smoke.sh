#!/bin/sh
# Starts the game in a window, clicks it and presses a key through the display server, and checks
# that the game heard both and that SIGTERM ends it cleanly. Usage: smoke.sh LUMO
set -eu

# The signal must reach the game itself, so the whole script runs inside the virtual display. The
# screen is tall enough for the window at its design size.
[ "${2-}" = --in-display ] || exec xvfb-run -a -s "-screen 0 720x1280x24" sh "$0" "$1" --in-display

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# The video drivers leak.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$1" --offline --verbose --data-dir "$data" \
  2>"$data/terminal" &
game=$!

fail() {
  echo "$1" >&2
  kill -KILL "$game" 2>/dev/null || true
  exit 1
}

# Runs the command every tenth of a second until the log holds the line; gives up after 30 s.
until_logged() {
  line=$1
  shift
  tries=300
  until grep -qs "$line" "$data/lumo.log"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] && kill -0 "$game" 2>/dev/null || fail "never logged: $line"
    "$@" >/dev/null 2>&1 || true
    sleep 0.1
  done
}

# The log opens before the signal handlers are set, so its mere existence is not enough.
until_logged "The first frame is shown" true
window=$(xdotool search --sync --name '^Lumo$' | head -n 1)
xdotool windowfocus --sync "$window" 2>/dev/null || true

# A first-time player is asked to tap anywhere once the song has loaded; the lane keys work from
# then on. Both go through the display server, as a player's would.
until_logged "Clicked " xdotool mousemove --window "$window" 270 480 click 1
until_logged "lane key presses" xdotool key --clearmodifiers d

kill -TERM "$game"
wait "$game" || fail "the game ended with status $? on SIGTERM"
test -f "$data/preferences.db" || fail "the preferences were not saved"

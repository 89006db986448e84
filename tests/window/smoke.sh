#!/bin/sh
# Starts the game in a window and checks that SIGTERM ends it cleanly. Usage: smoke.sh LUMO
set -eu

# The signal must reach the game itself, so the whole script runs inside the virtual display.
[ "${2-}" = --in-display ] || exec xvfb-run -a sh "$0" "$1" --in-display

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# The video drivers leak.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$1" --offline --verbose --data-dir "$data" &
game=$!

# The log opens before the signal handlers are set, so its mere existence is not enough.
tries=300
until grep -qs "The first frame is shown" "$data/lumo.log"; do
  tries=$((tries - 1))
  if [ "$tries" -eq 0 ] || ! kill -0 "$game"; then
    echo "no frame was shown" >&2
    kill -KILL "$game"
    exit 1
  fi
  sleep 0.1
done

kill -TERM "$game"
wait "$game"
test -f "$data/preferences.db"

#!/bin/sh
# Starts the game in a window where the sound library finds no device, and checks that the
# terminal shows the game's one line about it, while what the library said goes to the log.
# Usage: silent.sh LUMO
set -eu

[ "${2-}" = --in-display ] || exec xvfb-run -a -s "-screen 0 720x1280x24" sh "$0" "$1" --in-display

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# A sound configuration with no devices in it, whatever the machine has.
: >"$data/no-devices.conf"

ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="$data/no-devices.conf" \
  "$1" --offline --data-dir "$data/game" >"$data/terminal" 2>&1 &
game=$!

tries=300
until grep -qs "The first frame is shown" "$data/game/lumo.log"; do
  tries=$((tries - 1))
  if [ "$tries" -eq 0 ] || ! kill -0 "$game" 2>/dev/null; then
    echo "the game never showed its first frame" >&2
    exit 1
  fi
  sleep 0.1
done
kill -TERM "$game"
wait "$game"

if [ "$(wc -l <"$data/terminal")" -ne 1 ] ||
  ! grep -qx "lumo: There is no audio output, so the game is silent" "$data/terminal"; then
  echo "FAILED: the terminal should hold the game's one line about the missing sound; it held:" >&2
  cat "$data/terminal" >&2
  exit 1
fi
grep -q "There is no audio output" "$data/game/lumo.log" || {
  echo "FAILED: the log does not say that the game is silent" >&2
  exit 1
}

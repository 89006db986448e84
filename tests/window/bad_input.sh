#!/bin/sh
# Starts the game where it cannot run, and checks that each time it ends at once with a non-zero
# status and one line saying why. Usage: bad_input.sh LUMO
set -u

lumo=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# Runs the game with no display, or with DISPLAY as given; the reply must be one line holding the
# expected words.
expect_refusal() {
  words=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ${display:+DISPLAY=$display} \
    ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy \
    timeout 30 "${program:-$lumo}" --offline "$@" >"$scratch/out" 2>"$scratch/err"
  status=$?
  lines=$(cat "$scratch/out" "$scratch/err" | wc -l)
  if [ "$status" -eq 0 ] || [ "$status" -eq 124 ] || [ "$lines" -ne 1 ] ||
    ! grep -q "$words" "$scratch/err"; then
    echo "FAILED: lumo $* (status $status, $lines lines; wanted one about \"$words\"):" >&2
    cat "$scratch/out" "$scratch/err" >&2
    failures=$((failures + 1))
  fi
}

mkdir "$scratch/data"
display=
expect_refusal "there is no display" --data-dir "$scratch/data"
# A display that is named but not there.
display=:7391
expect_refusal "cannot use the display" --data-dir "$scratch/data"
display=
expect_refusal "there is no assets folder: $scratch/missing" --assets "$scratch/missing" \
  --data-dir "$scratch/data"
expect_refusal "this is not a built assets folder: $scratch/data" --assets "$scratch/data" \
  --data-dir "$scratch/data"
# A program copied away from its build looks for the assets beside itself.
ln "$lumo" "$scratch/lumo" 2>/dev/null || cp "$lumo" "$scratch/lumo"
program=$scratch/lumo
expect_refusal "there is no assets folder: .*/assets$" --data-dir "$scratch/data"
program=

# A folder cannot be made under a file, whoever runs the test; permissions alone do not stop root.
touch "$scratch/file"
expect_refusal "cannot write to the data folder: $scratch/file/lumo" --data-dir "$scratch/file/lumo"
if [ "$(id -u)" -ne 0 ]; then
  mkdir "$scratch/locked"
  chmod 500 "$scratch/locked"
  expect_refusal "cannot write to the data folder" --data-dir "$scratch/locked"
fi

exit "$failures"

#!/bin/sh
# Starts the driver over a table and a setting that a person got wrong, and checks that each time it
# ends at once with a non-zero status, answers no command, and gives one line that names the file
# and the row or the key, which lumo.log keeps too. Usage: bad_files.sh LUMO-DRIVE ASSETS
set -u

drive=$1
built=$(cd "$2" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# A copy of the assets whose tables and settings can be edited.
fresh_assets() {
  rm -rf "$scratch/assets" "$scratch/data"
  mkdir -p "$scratch/assets" "$scratch/data"
  for entry in "$built"/*; do
    name=$(basename "$entry")
    case $name in
      tables | settings.json) cp -R "$entry" "$scratch/assets/" ;;
      *) ln -s "$entry" "$scratch/assets/$name" ;;
    esac
  done
}

expect_stop() {
  words=$1
  shift
  printf 'state\nquit\n' | ASAN_OPTIONS=detect_leaks=0 timeout 60 "$drive" --assets "$scratch/assets" \
    --data-dir "$scratch/data" "$@" >"$scratch/out" 2>"$scratch/err"
  status=$?
  if [ "$status" -eq 0 ] || [ "$status" -eq 124 ] || [ -s "$scratch/out" ] ||
    [ "$(wc -l <"$scratch/err")" -ne 1 ] || ! grep -q "$words" "$scratch/err" ||
    ! grep -qF "$(sed 's/^lumo-drive: //' "$scratch/err")" "$scratch/data/lumo.log"; then
    echo "FAILED: $words $* (status $status):" >&2
    cat "$scratch/out" "$scratch/err" >&2
    failures=$((failures + 1))
  fi
}

returning='StorageData={"isFirstTimePlay": false}'
for player in new returning; do
  set --
  [ "$player" = returning ] && set -- --pref "$returning"

  fresh_assets
  echo "3001,7" >>"$scratch/assets/tables/levels.csv"
  expect_stop "assets/tables/levels.csv: line [0-9]*: Too few fields (2 of 22)" "$@"

  fresh_assets
  sed -i 's/"TIME_TO_NEXT_FREE_SPIN": [0-9]*/"TIME_TO_NEXT_FREE_SPIN": "tomorrow"/' \
    "$scratch/assets/settings.json"
  expect_stop "assets/settings.json: gameplay.TIME_TO_NEXT_FREE_SPIN must be a whole number" "$@"
done

exit "$failures"

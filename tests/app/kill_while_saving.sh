#!/bin/sh
# Kills the driven game with SIGKILL at random moments while it saves its preferences and caches
# its songs, and launches it again each time. Every launch must find the record that was stored
# before the kill or one the killed run was storing, and no cached song may be a damaged copy.
# Usage: kill_while_saving.sh LUMO_DRIVE ASSETS [KILLS [SEED]]
set -eu

drive=$1
assets=$2
kills=${3:-20}
seed=${4:-$$}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
mkdir -p "$data"

fail() {
  printf "kill %s (seed %s): %s\n" "$kill" "$seed" "$1" >&2
  exit 1
}

# Every cached copy must be byte for byte one of the shipped files.
find "$assets/streaming" -type f -exec sha256sum {} + | cut -d' ' -f1 | sort -u >"$work/shipped"

# Commands without end: read the record, save it by going to the background, come back, and play
# a little, tapping through the first song and whatever opens over the menu.
commands() {
  awk -v seed="$1" 'BEGIN {
    srand(seed)
    split("EditorBinding_StartCountDownSong EditorBinding_NoThanksResult EditorBinding_Close", taps)
    for (;;) {
      print "pref StorageData"
      print "pause"
      print "resume"
      printf "step %.2f\n", rand() * 0.5
      if (rand() < 0.3) print "click " taps[int(rand() * 3) + 1]
      fflush()
    }
  }'
}

# A day apart, so that each launch has something new to store.
day() {
  date -u -d "2027-03-01 +$1 days" +%Y-%m-%dT09:00:00
}

# Whether the store holds its table: a kill during the first launch can leave the file without it.
has_table() {
  [ -f "$data/preferences.db" ] && [ "$(sqlite3 "$data/preferences.db" \
    "select count(*) from sqlite_master where type = 'table' and name = 'preferences'")" = 1 ]
}

# The stored record as the store's own text; empty if there is none. Like the game, the reader
# rolls back a transaction that a kill left unfinished.
stored() {
  if ! has_table; then
    echo
    return
  fi
  sqlite3 -json "$data/preferences.db" \
    "select value from preferences where key = 'StorageData'" |
    tr -d '\n' | sed 's/^\[{"value":\(.*\)}\]$/\1/'
  echo
}

query() {
  has_table || return 0
  sqlite3 "$data/preferences.db" "select $1 from preferences where key = 'StorageData'"
}

# Whether the stored record is whole, and at least as far on as it was at the launch.
progress() {
  query "json_valid(value) and json_extract(value, '$.lastLogin') >= '${since%|*}' and
    json_extract(value, '$.totalDaysPlayed') >= ${since#*|}"
}

kill=0
while [ "$kill" -lt "$kills" ]; do
  kill=$((kill + 1))
  # Now and then a song is cached afresh, so that some kills land while it is written.
  if [ $((kill % 3)) -eq 0 ]; then rm -f "$data"/level_* "$data"/mp3_*; fi
  stored >"$work/allowed"
  since=$(query "json_extract(value, '$.lastLogin') || '|' || json_extract(value, '$.totalDaysPlayed')")
  since=${since:-|0}

  commands $((seed + kill)) | "$drive" --assets "$assets" --data-dir "$data" --offline \
    --now "$(day "$kill")" >"$work/out" 2>/dev/null &
  game=$!
  sleep "$(awk -v seed=$((seed * 7 + kill)) 'BEGIN { srand(seed); printf "%.3f", 0.05 + rand() * 2 }')"
  kill -KILL "$game" 2>/dev/null || fail "the game ended before it was killed"
  wait "$game" 2>/dev/null || true

  # Each record the killed run held before it saved may be the one on disk now; so may the one
  # that was there before it.
  sed -n 's/^{"ok":true,"value":\(.*\)}$/\1/p' "$work/out" >>"$work/allowed"
  found=$(stored)
  [ -n "$found" ] || [ -z "$(head -n 1 "$work/allowed")" ] || fail "the stored record is gone"
  # The record is stored as the run goes to the background, and reported only at the next read;
  # one stored in between must be whole, and no older than the one before.
  if [ -n "$found" ] && ! grep -qxF -- "$found" "$work/allowed" && [ "$(progress)" != 1 ]; then
    fail "the stored record was never saved: $(printf '%s' "$found" | head -c 300)"
  fi
  if ls "$data" | grep -q damaged; then fail "the preferences were set aside as damaged"; fi

  for stamp in "$data"/*ver; do
    [ -f "$stamp" ] || continue
    copy=${stamp%ver}
    [ -f "$copy" ] || continue
    sum=$(sha256sum "$copy" | cut -d' ' -f1)
    grep -qx "$sum" "$work/shipped" || fail "the cached $(basename "$copy") is damaged"
  done
done

# The last launch ends cleanly, and reports no fault.
printf 'step 3\nstate\nquit\n' | "$drive" --assets "$assets" --data-dir "$data" --offline \
  --now "$(day $((kills + 1)))" >"$work/out"
grep -q '"faults":0' "$work/out" || fail "the last launch reported a fault: $(cat "$work/out")"
echo "$kills kills survived"

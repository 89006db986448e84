#!/bin/sh
# Runs the driven game on a small disk of its own, fills the disk, and checks that saving is
# reported as failed, that the previous record stays whole, and that the game saves again once
# there is room. Needs root for the mount; without it the test is skipped (status 77).
# Usage: full_disk.sh LUMO_DRIVE ASSETS
set -eu

drive=$1
assets=$2

work=$(mktemp -d)
disk=$work/disk
data=$disk/data
mkdir -p "$disk"
trap 'umount "$disk" 2>/dev/null || true; rm -rf "$work"' EXIT
if ! mount -t tmpfs -o size=2m lumo-full-disk "$disk" 2>/dev/null; then
  echo "cannot mount a small disk here; skipped"
  exit 77
fi

fail() {
  printf '%s\n' "$1" >&2
  exit 1
}

stored() {
  sqlite3 -json "$data/preferences.db" "select value from preferences where key = 'StorageData'"
}

play() {
  "$drive" --assets "$assets" --data-dir "$data" --offline --now "$1" 2>"$work/terminal"
}

# A first launch plays the first song through and saves.
printf '%s\n' 'step 12' 'click EditorBinding_StartCountDownSong' 'step 50' \
  'click EditorBinding_NoThanksResult' 'step 3' state quit |
  play 2027-03-01T09:00:00 >"$work/out"
grep -q '"coin":204' "$work/out" || fail "the first song was not played: $(tail -n 3 "$work/out")"
before=$(stored)
[ -n "$before" ] || fail "the first launch saved no record"

# A day later, on a full disk, the new day changes the record; saving it must fail openly.
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
printf '%s\n' 'step 8' pause resume 'step 2' quit | play 2027-03-02T09:00:00 >"$work/out" || true
tail -n 1 "$work/out" | grep -q '"ok":false' ||
  fail "saving on a full disk was reported as done: $(tail -n 1 "$work/out")"
[ "$(stored)" = "$before" ] || fail "the full disk changed the stored record"
if ls "$data" | grep -q damaged; then fail "the preferences were set aside as damaged"; fi

# With room again, the same day is saved.
rm "$disk/filler"
printf '%s\n' 'step 8' state quit | play 2027-03-02T10:00:00 >"$work/out"
grep -q '"faults":0' "$work/out" || fail "the launch after the full disk faulted"
tail -n 1 "$work/out" | grep -q '"ok":true' || fail "saving failed with room to spare"
[ "$(stored)" != "$before" ] || fail "the new day was not saved"
echo "a full disk was reported and left the record whole"

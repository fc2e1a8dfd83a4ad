#!/usr/bin/env bash
# --stop-at: the whole-game bot stops before the day it names and leaves the player in
# the profile, so a second run with the same profile folder goes on from that day (and
# not from the start of the game). A later day stops on the map once the shop and the
# school are done; an episode's first day, which has no map before it, on the loading
# screen.
# Arguments: the hotel executable, the content pack, a scratch folder.
set -uo pipefail
hotel=$1 pack=$2 scratch=$3
fail() { echo "FAIL: $*"; exit 1; }
rm -rf "$scratch"
mkdir -p "$scratch"
export XDG_DATA_HOME="$scratch"
run() { "$hotel" --data "$pack" --headless --autoplay --bot-skill 60 --seed 4 "$@"; }

# Bad input is refused before anything starts.
for bad in 5:1 1:0 1 1:2:3 x:y; do
  run --stop-at "$bad" >/dev/null 2>&1
  [ $? -eq 2 ] || fail "--stop-at $bad was not refused"
done

out=$(run --stop-at 1:1) || fail "first day: exit code $?"
[ "$out" = "stopped at episode 1 day 1 score 0 money 0" ] || fail "first day: $out"

out=$(run --stop-at 1:3) || fail "exit code $?"
days=$(echo "$out" | grep -c '^day ')
echo "$out" | grep -q '^day 1 1 ' || fail "the first run did not play day 1: $out"
[ "$days" = 2 ] || fail "the first run played $days days: $out"
echo "$out" | tail -1 | grep -q '^stopped at episode 1 day 3 ' || fail "no stop: $out"

out=$(run --stop-at 1:4) || fail "second run: exit code $?"
[ "$(echo "$out" | grep '^day ')" = "$(echo "$out" | grep '^day 1 3 ')" ] \
  || fail "the second run did not go on from day 3: $out"
echo "$out" | tail -1 | grep -q '^stopped at episode 1 day 4 ' || fail "second run: $out"
echo "ok"

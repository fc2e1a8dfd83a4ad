#!/usr/bin/env bash
# A picture at a given step must not depend on how many frames were drawn before it: a
# real window draws every step, a headless run every few, a slow machine fewer. Plays
# the same scripted start twice headless, once drawing only at the screenshot steps and
# once drawing every step (a screenshot at each), and compares the pictures of the title
# page giving way to the main menu: the old picture fading to black, the menu fading in.
# Then the same for the in-level menu opened over a working day: the day fades out.
# Arguments: the hotel executable, the pack folder (with game.ini), a scratch folder.
set -uo pipefail
hotel=$1 pack=$(cd "$2" && pwd) scratch=$3
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/data"
cp "$pack/game.ini" "$scratch/data/"
ln -s "$pack/data" "$scratch/data/data"
name=$(sed -n 's/^name *= *//p' "$pack/game.ini" | tr -d '\r')
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/home" SDL_AUDIODRIVER=dummy
echo "29 click 500 400" > "$scratch/script.txt" # the title page leaves 20 steps later

shots="60 75 100 120" # the fade-out, its end, the fade-in
play() { # play OUT_DIR EXTRA_STEPS...
  local out=$1 s args=()
  shift
  rm -rf "$scratch/home"
  mkdir -p "$out" "$scratch/home/$name"
  printf '[game.ini]\r\nmain_player=Anna\r\n[Anna]\r\nmain_level=2\r\nmain_epizode=1\r\n' \
    > "$scratch/home/$name/profile.ini"
  for s in $shots "$@"; do args+=(--screenshot "$s:$out/$s.png"); done
  "$hotel" --headless --steps 121 --seed 3 --data "$scratch/data" \
    --script "$scratch/script.txt" "${args[@]}" >/dev/null || fail "run ended with $?"
}
play "$scratch/sparse"
play "$scratch/dense" $(seq 30 119)
for s in $shots; do
  [ -s "$scratch/sparse/$s.png" ] && [ -s "$scratch/dense/$s.png" ] || fail "step $s: no picture"
  cmp -s "$scratch/sparse/$s.png" "$scratch/dense/$s.png" ||
    fail "step $s: the picture depends on the frames drawn before it"
done
# The fade-out is under way at step 60: neither the title page as it was nor black.
cmp -s "$scratch/dense/60.png" "$scratch/dense/49.png" && fail "step 60 shows no fade"
cmp -s "$scratch/dense/60.png" "$scratch/dense/75.png" && fail "step 60 is already black"

# The in-level menu over a working day: its button at step 300, the day veiled by the
# menu's clock (twice the real rate: half-way at step 310, black at 320).
printf "298 move 800 724\n300 click 800 724\n" > "$scratch/level_script.txt"
level_shots="305 310 315"
play_level() { # play_level OUT_DIR EXTRA_STEPS...
  local out=$1 s args=()
  shift
  rm -rf "$scratch/home"
  mkdir -p "$out" "$scratch/home"
  for s in 299 $level_shots 325 "$@"; do args+=(--screenshot "$s:$out/$s.png"); done
  "$hotel" --headless --steps 326 --seed 3 --data "$scratch/data" --level 1 --day 1 \
    --script "$scratch/level_script.txt" "${args[@]}" >/dev/null || fail "level run ended with $?"
}
play_level "$scratch/level_sparse"
play_level "$scratch/level_dense" $(seq 290 324)
for s in $level_shots; do
  [ -s "$scratch/level_sparse/$s.png" ] && [ -s "$scratch/level_dense/$s.png" ] ||
    fail "in-level step $s: no picture"
  cmp -s "$scratch/level_sparse/$s.png" "$scratch/level_dense/$s.png" ||
    fail "in-level step $s: the picture depends on the frames drawn before it"
done
# Half-way through the fade the day shows at about half its brightness: neither the day
# as it was nor black.
mean() { convert "$1" -colorspace gray -format '%[fx:int(mean*1000)]' info:; }
day=$(mean "$scratch/level_dense/299.png") half=$(mean "$scratch/level_dense/310.png")
[ "$day" -gt 100 ] || fail "no day before the menu (brightness $day)"
[ $((half * 4)) -gt "$day" ] && [ $((half * 4)) -lt $((day * 3)) ] ||
  fail "in-level step 310: brightness $half, not about half the day's $day"
echo "ok"

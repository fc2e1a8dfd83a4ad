#!/usr/bin/env bash
# The whole-game bot, headless, with a fixed seed.
# Arguments: the hotel executable, the content pack, a scratch folder, and the check:
#   full    plays the whole game: every episode's goal reached, the story's last comic
#           shown, the game left through the exit page, and the progress saved at
#           episode 4 with its goal reached
#   repeat  plays the first days three times: twice as every headless run does, leaving
#           out the pixels of frames no screenshot takes, and once with an (empty) input
#           script, which draws every frame whole; all three must give the same profile
#           bytes and the same pictures at the same steps
set -uo pipefail
hotel=$1 pack=$2 scratch=$3 check=$4
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
rm -rf "$scratch" && mkdir -p "$scratch"

# One run in its own data copy and per-user folder. Extra arguments go to the game.
play() {
  local dir=$scratch/$1
  shift
  mkdir -p "$dir/home"
  cp -al "$pack" "$dir/pack" 2>/dev/null || cp -r "$pack" "$dir/pack"
  rm -f "$dir/pack/gerr.log"
  XDG_DATA_HOME=$dir/home "$hotel" --data "$dir/pack" --headless --autoplay --seed 3 \
    "$@" >"$dir/out.txt" 2>"$dir/err.txt"
}
profile() { find "$scratch/$1/home" -name profile.ini | head -n 1; }
value() { grep -m 1 "^$2=" "$(profile "$1")" | cut -d= -f2 | tr -d '\r'; } # CRLF lines

case $check in
full)
  start=$(date +%s)
  play game || fail "exit code $? ($(tail -n 3 "$scratch/game/err.txt"))"
  echo "whole game: $(($(date +%s) - start)) s"
  cat "$scratch/game/out.txt"
  out=$scratch/game/out.txt
  grep -q '^comic 7 at step' "$out" || fail "the story's last comic was not shown"
  grep -qE '^game finished score [0-9]+ days [0-9]+$' "$out" || fail "no game finished line"
  for e in 1 2 3 4; do
    grep -q "^day $e " "$out" || fail "no day of episode $e was played"
  done
  [ -n "$(profile game)" ] || fail "no profile"
  [ "$(value game main_epizode)" = 4 ] || fail "the saved episode is not 4"
  score=$(value game main_score) goal=$(value game main_EpizodeGoal)
  [ "$score" -ge "$goal" ] || fail "episode 4 ends below its goal: $score of $goal"
  days=$(grep -c '^day ' "$out")
  grep -q "days $days\$" "$out" || fail "the game finished line counts other days than $days"
  ;;
repeat)
  shots=()
  for step in 600 3000 9000 16000 24000; do
    shots+=(--screenshot "$step:$scratch/shot_RUN_$step.png")
  done
  echo '# no input: a scripted run draws every frame whole' >"$scratch/no_input.txt"
  for run in 1 2 3; do
    extra=()
    [ $run = 3 ] && extra=(--script "$scratch/no_input.txt")
    play "run$run" --steps 24001 "${shots[@]//RUN/$run}" "${extra[@]}" ||
      fail "run $run: exit code $?"
  done
  grep -q '^day 1 1 ' "$scratch/run1/out.txt" || fail "the first day did not end within the run"
  for run in 2 3; do
    cmp -s "$(profile run1)" "$(profile run$run)" || fail "the profiles of runs 1 and $run differ"
    for step in 600 3000 9000 16000 24000; do
      [ -f "$scratch/shot_1_$step.png" ] || fail "no picture at step $step"
      cmp -s "$scratch/shot_1_$step.png" "$scratch/shot_${run}_$step.png" ||
        fail "the pictures at step $step of runs 1 and $run differ"
    done
  done
  sha256sum "$scratch"/shot_1_*.png | sed "s|$scratch/||"
  ;;
*) fail "unknown check $check" ;;
esac
echo ok

#!/usr/bin/env bash
# The typed words of a working day, typed as a player types them (each character goes
# through the window's character messages): qxcash and qxbonus add money, qxdaydone,
# qxhalf and qxlosing close the day with the result each stands for. Arguments: the
# hotel executable, the pack folder, a scratch folder.
set -uo pipefail
hotel=$1 pack=$2 scratch=$3
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/home"
export XDG_DATA_HOME="$scratch/home" HOME="$scratch/home"

# play NAME SCRIPT: one day of the first hotel with the script; events in NAME.txt.
play() {
  printf '%s\n' "$2" > "$scratch/$1.script"
  timeout 120 "$hotel" --headless --seed 1 --data "$pack" --level 1 --day 1 --steps 700 \
    --script "$scratch/$1.script" --events "$scratch/$1.txt" > "$scratch/$1.out" ||
    fail "$1: exit code $?"
}
# expect NAME PATTERN: an event line of the run matches the pattern.
expect() {
  grep -Eq "$2" "$scratch/$1.txt" || fail "$1: no event '$2' in: $(grep -E 'typed|day over' "$scratch/$1.txt")"
}

play money $'200 text qxcash\n210 text qxbonus\n220 text qxdaydone'
expect money '^200 typed word: phase [a-z]+ money 50$'
expect money '^210 typed word: phase [a-z]+ money 10050$'
expect money '^220 typed word: phase closing money 10050$'
expect money 'day over money 100[0-9]{2} goal [0-9]+ expert [0-9]+ result 2$'

play half '200 text QXHALF'
expect half '^200 typed word: phase closing'
goal=$(sed -nE 's/.* goal ([0-9]+) expert ([0-9]+) .*/\1/p' "$scratch/half.txt" | head -1)
expert=$(sed -nE 's/.* goal ([0-9]+) expert ([0-9]+) .*/\2/p' "$scratch/half.txt" | head -1)
[ -n "$goal" ] || fail "half: no goal in the events"
expect half "day over money $((goal + (expert - goal) / 2)) goal $goal expert $expert result 1$"

play losing '200 text qxlosing'
expect losing '^200 typed word: phase closing'
expect losing 'day over money [0-9]+ goal [0-9]+ expert [0-9]+ result 0$'

# A word broken by another character does nothing.
play broken '200 text qxcaXsh'
grep -q 'typed word' "$scratch/broken.txt" && fail "broken: a broken word was taken"
echo ok

#!/usr/bin/env bash
# Start-up to the farewell page on the generated pack, headless, with a player who has
# played before. Arguments: the hotel executable, the pack folder, a scratch folder.
# Screenshots of every page are left in the scratch folder for people to look at.
set -uo pipefail
hotel=$1 pack=$2 scratch=$3
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/data" "$scratch/home"
cp "$pack/game.ini" "$scratch/data/"
ln -s "$pack/data" "$scratch/data/data"
export XDG_DATA_HOME="$scratch/home" HOME="$scratch/home"
name=$(sed -n 's/^name=//p' "$pack/game.ini" | tr -d '\r')
mkdir -p "$scratch/home/$name"
printf '[game.ini]\r\nmain_player=Anna\r\n[Anna]\r\nmain_level=2\r\nmain_epizode=1\r\n' \
  > "$scratch/home/$name/profile.ini"

# Title page: a key at step 10; the main menu follows half a second later and its
# buttons are all in about 3.5 s after that. End focuses "exit"; Enter asks; Enter
# says yes; the farewell page fades in; a key ends the game.
cat > "$scratch/script.txt" <<'SCRIPT'
10 key Enter
170 key End
175 key Enter
182 key Enter
270 key Enter
SCRIPT
timeout 120 "$hotel" --headless --seed 1 --data "$scratch/data" --script "$scratch/script.txt" \
  --screenshot "8:$scratch/title.png" --screenshot "165:$scratch/main_menu.png" \
  --screenshot "180:$scratch/exit_question.png" --screenshot "265:$scratch/farewell.png"
code=$?
[ "$code" = 0 ] || fail "exit code $code"
for shot in title main_menu exit_question farewell; do
  [ -s "$scratch/$shot.png" ] || fail "no $shot screenshot"
done
# The log's header lines and the blitter's choice at start are not warnings.
warnings=$(grep -v -e '^-------------------' -e '^Blitter: ' "$scratch/data/gerr.log" 2>/dev/null)
if [ -n "$warnings" ]; then
  echo "$warnings"
  fail "warnings in gerr.log"
fi
echo "ok"

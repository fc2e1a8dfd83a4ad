#!/usr/bin/env bash
# From the episode map on the generated pack, headless: buy the first armchair in the
# shop, train the maid in the school, then start the next day. The profile must hold
# both purchases (money, owned and new objects, the offer list, the maid's open
# trainings and her speed) and the day must run with the armchair in the hotel.
# While the shop grows the mouse moves over the map around it, which must stay as it was.
# Arguments: the hotel executable, the pack folder, a scratch folder. Screenshots of
# the shop, the school and the day are left in the scratch folder to look at.
set -uo pipefail
hotel=$1 pack=$2 scratch=$3
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/data" "$scratch/home"
cp "$pack/game.ini" "$scratch/data/"
ln -s "$pack/data" "$scratch/data/data"
export XDG_DATA_HOME="$scratch/home" HOME="$scratch/home"
name=$(sed -n 's/^name=//p' "$pack/game.ini" | tr -d '\r')

# The map's buttons are in after about 3 s. The shop's cells stand at y 530, the fifth
# (the armchair, 160) at x 758; "buy" and "back" at the bottom right and left. The
# school's first maid row is at (50, 257); the loading screen waits for a click.
cat > "$scratch/script.txt" <<'SCRIPT'
118 move 400 716
120 click 400 716
124 move 40 30
126 move 90 60
128 move 140 40
130 move 180 80
150 move 812 580
152 click 812 580
156 move 886 730
158 click 886 730
170 move 134 730
172 click 134 730
230 move 624 716
232 click 624 716
270 move 180 300
272 click 180 300
276 move 886 716
278 click 886 716
290 move 134 716
292 click 134 716
350 move 882 710
352 click 882 710
620 move 512 700
622 click 512 700
SCRIPT
timeout 120 "$hotel" --headless --seed 1 --data "$scratch/data" --map 1:3:800 \
  --script "$scratch/script.txt" --steps 1000 \
  --screenshot "123:$scratch/shop_growing_1.png" --screenshot "131:$scratch/shop_growing_2.png" \
  --screenshot "154:$scratch/shop.png" --screenshot "165:$scratch/shop_after.png" \
  --screenshot "285:$scratch/school_after.png" --screenshot "999:$scratch/day.png"
code=$?
[ "$code" = 0 ] || fail "exit code $code"
for shot in shop_growing_1 shop_growing_2 shop shop_after school_after day; do
  [ -s "$scratch/$shot.png" ] || fail "no $shot screenshot"
done
# While the shop grows the map stays as it was around it: the mouse moved over its top
# left corner leaves no copies of the cursor there (the cursor itself stands at
# (400, 716) in the first picture and at (180, 80) in the second, outside the corner).
corner() { convert "$1" -crop 170x78+0+0 +repage -depth 8 rgb:- | md5sum; }
[ "$(corner "$scratch/shop_growing_1.png")" = "$(corner "$scratch/shop_growing_2.png")" ] ||
  fail "the picture around the growing shop changed (cursor trails)"
profile="$scratch/home/$name/profile.ini"
[ -s "$profile" ] || fail "no profile"
key() { sed -n "s/^$1=//p" "$profile" | tr -d '\r'; }
base=$(sed -n 's/^maid_base_speed=//p' "$pack/data/balance_personal_upgrade.ini" | tr -d '\r')
amount=$(sed -n '/^\[maid_speed_1\]/,/^\[/s/^MaidSpeed=//p' \
  "$pack/data/balance_personal_upgrade.ini" | tr -d '\r')
[ "$(key main_money)" = 340 ] || fail "money $(key main_money), not 800 - 160 - 300"
[[ ";$(key upgrades_objects)" == *";armchair_left;"* ]] || fail "the armchair is not owned"
[[ "$(key upgrades_strNewObject)" == *"armchair_left;"* ]] || fail "the armchair is not new"
[[ ";$(key upgrades_upgrades)" != *";armchair_left;"* ]] || fail "the armchair is still offered"
[[ "$(key upgrades_maid)" != *"maid_speed_1"* ]] || fail "the maid's training is still open"
[ "$(key maid_spped)" = $((base + amount)) ] || fail "maid speed $(key maid_spped), not $base + $amount"
# The log's header lines and the blitter's choice at start are not warnings.
warnings=$(grep -v -e '^-------------------' -e '^Blitter: ' "$scratch/data/gerr.log" 2>/dev/null)
if [ -n "$warnings" ]; then
  echo "$warnings"
  fail "warnings in gerr.log"
fi
echo "ok"

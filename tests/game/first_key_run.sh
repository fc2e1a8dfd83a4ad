#!/usr/bin/env bash
# The first check-in of the game, clicked as a new player does with the tips on: the
# desk, then the guest where its hips stand clear of the desk in front of it. The key
# must be handed over (a click on the guest over the desk would be a click on the
# desk, which does nothing while Mirra holds the key). Arguments: the hotel
# executable, the pack folder, a scratch folder.
set -uo pipefail
hotel=$1 pack=$2 scratch=$3
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/home"
export XDG_DATA_HOME="$scratch/home" HOME="$scratch/home"

# The first guest waits at the desk with tip 1 open by step 600; tip 2 opens once
# Mirra has the key.
cat > "$scratch/script.txt" <<'SCRIPT'
618 move 510 460
620 click 510 460
718 move 538 540
720 click 538 540
SCRIPT
timeout 120 "$hotel" --headless --seed 1 --data "$pack" --level 1 --day 1 --tips --steps 900 \
  --script "$scratch/script.txt" --events "$scratch/events.txt" \
  --screenshot "700:$scratch/tip2.png" --screenshot "800:$scratch/handed.png" > /dev/null
code=$?
[ "$code" = 0 ] || fail "exit code $code"
grep -q '^62[0-9] order accepted' "$scratch/events.txt" || fail "the desk click took no key"
grep -q '^6[0-9][0-9] tip 2' "$scratch/events.txt" || fail "no tip for handing the key"
grep -q '^72[0-9] outcome reception' "$scratch/events.txt" ||
  fail "the click on the guest handed no key: $(cat "$scratch/events.txt")"
echo ok

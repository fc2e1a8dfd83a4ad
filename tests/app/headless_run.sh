#!/usr/bin/env bash
# Runs the game headless in a scratch folder and checks what it leaves behind.
# Arguments: the hotel executable, the fixture folder, a scratch folder.
set -uo pipefail
hotel=$1 fixtures=$2 scratch=$3
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/data" "$scratch/home"
cp "$fixtures/game.ini" "$scratch/data/"
export XDG_DATA_HOME="$scratch/home" HOME="$scratch/home"
before=$(sha1sum "$scratch/data/game.ini")

# 1. Forty steps, then a clean exit.
"$hotel" --headless --steps 40 --seed 3 --data "$scratch/data" || fail "exit code $?"
[ "$(sha1sum "$scratch/data/game.ini")" = "$before" ] || fail "game.ini was changed"
user="$scratch/home/Hotel Test  "  # bytes below 'A' become blanks
[ -d "$user" ] || fail "per-user folder missing: $(ls "$scratch/home")"
unexpected=$(cd "$scratch" && find . -type f ! -path ./data/game.ini ! -path ./data/gerr.log \
  ! -path "./home/Hotel Test  /instance.lock" ! -path "./home/Hotel Test  /profile.ini")
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"
if [ -f "$user/profile.ini" ] && grep -q "main_x" "$user/profile.ini"; then
  fail "a headless run saved window settings"
fi

# 2. A second copy while the first runs: exit 0 at once, nothing touched.
stamp=$(cd "$scratch" && find . -type f -printf '%p %s %T@\n' | sort)
flock "$user/instance.lock" "$hotel" --headless --steps 40 --data "$scratch/data" \
  || fail "second copy: exit code $?"
[ "$(cd "$scratch" && find . -type f -printf '%p %s %T@\n' | sort)" = "$stamp" ] \
  || fail "a second copy touched files"

# 3. No game.ini: a clear message on stderr and in gerr.log, exit code 0.
mkdir -p "$scratch/empty"
err=$("$hotel" --headless --steps 5 --data "$scratch/empty" 2>&1 >/dev/null) || fail "exit code $?"
echo "$err" | grep -q "game.ini" || fail "no message on stderr: $err"
grep -q "game.ini" "$scratch/empty/gerr.log" || fail "no message in gerr.log"
# 4. A script that closes the window at step 10; a screenshot before that; the run's
#    input recorded. The close ends the run although --steps asks for more.
mkdir -p "$scratch/out"
printf '2 key Escape\n10 close\n' > "$scratch/out/script.txt"
"$hotel" --headless --steps 100000 --data "$scratch/data" --script "$scratch/out/script.txt" \
  --screenshot "5:$scratch/out/shot.png" --record "$scratch/out/record.txt" || fail "exit code $?"
head -c 8 "$scratch/out/shot.png" | od -An -c | grep -q "P   N   G" || fail "no screenshot"
[ -f "$scratch/out/record.txt" ] || fail "no record file"
if "$hotel" --headless --data "$scratch/data" --screenshot nonsense 2>/dev/null; then
  fail "a malformed --screenshot was accepted"
fi
echo "ok"

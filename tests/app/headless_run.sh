#!/usr/bin/env bash
# Runs the game headless in a scratch folder and checks what it leaves behind.
# Arguments: the hotel executable, the fixture folder, a scratch folder.
set -uo pipefail
hotel=$(realpath "$1") fixtures=$2 scratch=$3
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/data/data" "$scratch/home"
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

# 2. A second copy while the first runs: exit 0 at once, nothing touched (not even the
#    first copy's --record file), "already running" on stderr.
echo "12 key Escape" > "$scratch/first_copy_record.txt"
stamp=$(cd "$scratch" && find . -type f -printf '%p %s %T@\n' | sort)
err=$(flock "$user/instance.lock" "$hotel" --headless --steps 40 --data "$scratch/data" \
  --record "$scratch/first_copy_record.txt" 2>&1 >/dev/null) || fail "second copy: exit code $?"
[ "$(cd "$scratch" && find . -type f -printf '%p %s %T@\n' | sort)" = "$stamp" ] \
  || fail "a second copy touched files"
echo "$err" | grep -q "already running" || fail "the second copy said nothing: $err"
# A relative XDG_DATA_HOME is ignored: the lock and the profile both go under HOME.
mkdir -p "$scratch/home/.local/share/Hotel Test  "
err=$(cd "$scratch" && flock "$scratch/home/.local/share/Hotel Test  /instance.lock" \
  env XDG_DATA_HOME=home "$hotel" --headless --steps 40 --data "$scratch/data" 2>&1 >/dev/null) \
  || fail "relative XDG_DATA_HOME: exit code $?"
echo "$err" | grep -q "already running" || fail "a relative XDG_DATA_HOME took another lock"
rm "$scratch/first_copy_record.txt"

# 3. No game.ini: a clear message on stderr and in gerr.log, exit code 0.
mkdir -p "$scratch/empty"
err=$("$hotel" --headless --steps 5 --data "$scratch/empty" 2>&1 >/dev/null) || fail "exit code $?"
echo "$err" | grep -q "game.ini" || fail "no message on stderr: $err"
grep -q "game.ini" "$scratch/empty/gerr.log" || fail "no message in gerr.log"
# ... and a game.ini without data/ beside it (no black window for ever).
mkdir -p "$scratch/nodata"
cp "$fixtures/game.ini" "$scratch/nodata/"
err=$("$hotel" --headless --steps 100000 --data "$scratch/nodata" 2>&1 >/dev/null) \
  || fail "exit code $?"
echo "$err" | grep -q "no data/ folder" || fail "a pack without data/ was not refused: $err"
# An input script that is no plain file (a named pipe would block the start for ever), or
# far too large, is refused before it is read.
mkfifo "$scratch/pipe"
err=$(timeout 20 "$hotel" --headless --steps 5 --data "$scratch/data" --script "$scratch/pipe" 2>&1) \
  || fail "--script pipe: exit code $?"
echo "$err" | grep -q "not a plain file" || fail "--script pipe was not refused: $err"
truncate -s 20M "$scratch/big.txt"
err=$("$hotel" --headless --steps 5 --data "$scratch/data" --script "$scratch/big.txt" 2>&1)
echo "$err" | grep -q "too large" || fail "a 20 MB script was not refused: $err"
rm -f "$scratch/pipe" "$scratch/big.txt"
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

#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the result as a desktop would:
# the menu entry and the metainfo pass their validators, every icon the entry names is
# there, and the installed game, started from an unrelated folder, finds its data.
# Arguments: the build folder, a scratch folder.
set -uo pipefail
build=$1 scratch=$2
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$scratch"
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

desktop=$(ls "$prefix"/share/applications/*.desktop 2>/dev/null | head -n 1)
[ -n "$desktop" ] || fail "no .desktop file installed"
id=$(basename "$desktop" .desktop)
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo for $id"

desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate"

# The entry's icon and program exist; the shown name is the game's own.
grep -qx "Icon=$id" "$desktop" || fail "the entry's icon is not $id"
for size in 48 64 128 256 512; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || fail "icon $size missing"
  file "$png" | grep -q "PNG image data, $size x $size" || fail "icon $size: $(file -b "$png")"
done
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "no SVG icon"
exe=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$prefix/bin/$exe" ] || fail "Exec=$exe is not in bin/"
data="$prefix/share/hotel"
name=$(sed -n 's/^name *= *//p' "$data/game.ini" | tr -d '\r')
grep -qx "Name=$name" "$desktop" || fail "the entry's name is not the game's ($name)"
[ ! -e "$data/data/gerr.log" ] || fail "a log of the build tree was installed"

# Started from another folder, with the build tree out of sight: it finds share/hotel.
elsewhere="$scratch/elsewhere"
mkdir -p "$elsewhere" "$scratch/home"
export XDG_DATA_HOME="$scratch/home" HOME="$scratch/home"
(cd "$elsewhere" && "$prefix/bin/$exe" --check-data) >"$scratch/check.txt" 2>&1 \
  || fail "the installed pack does not check: $(head -n 5 "$scratch/check.txt")"
(cd "$elsewhere" && "$prefix/bin/$exe" --headless --steps 40 --seed 1 \
  --screenshot "40:$scratch/shot.png") 2>"$scratch/stderr.txt" \
  || fail "the installed game ended with $?"
[ ! -s "$scratch/stderr.txt" ] || fail "the installed game complained: $(cat "$scratch/stderr.txt")"
[ -s "$scratch/shot.png" ] || fail "the installed game drew nothing"
echo "ok"

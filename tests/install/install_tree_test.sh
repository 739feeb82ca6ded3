#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks that the programs,
# the desktop entry, the icon and the AppStream metadata land where desktop
# environments look for them, that what the entry names is installed, and
# that the README and the copyright file are in the package's doc folder,
# and that no placeholder address was left in any of it.
# The validators run when they are installed (desktop-file-utils, appstream).
# Usage: install_tree_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for program in versewell versewell-table; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing or not executable"
done

share=$prefix/share
entry=$share/applications/versewell.desktop
metainfo=$share/metainfo/io.github.versewell.Versewell.metainfo.xml
icons=$share/icons/hicolor
[ -f "$entry" ] || fail "share/applications/versewell.desktop is missing"
[ -f "$metainfo" ] || fail "the AppStream metadata is missing from share/metainfo"
[ -f "$icons/scalable/apps/versewell.svg" ] || fail "the scalable icon is missing"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}
for size in 48 128 256; do
  icon=$icons/${size}x${size}/apps/versewell.png
  if [ ! -f "$icon" ]; then
    fail "the ${size}px icon is missing"
  elif [ "$(png_size "$icon")" != "${size}x${size}" ]; then
    fail "the ${size}px icon is $(png_size "$icon")"
  fi
done

if [ -f "$entry" ]; then
  value() { sed -n "s/^$1=//p" "$entry"; }
  [ "$(value Exec)" = versewell ] || fail "Exec is '$(value Exec)'"
  [ "$(value Icon)" = versewell ] || fail "Icon is '$(value Icon)'"
  grep -q '^Categories=.*Education;' "$entry" || fail "the entry is not in Education"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
  else
    echo "desktop-file-validate not installed: entry not validated"
  fi
fi

if [ -f "$metainfo" ]; then
  grep -q '<launchable type="desktop-id">versewell.desktop</launchable>' "$metainfo" \
    || fail "the metadata does not launch versewell.desktop"
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" >/dev/null || {
      appstreamcli validate --no-net "$metainfo"
      fail "appstreamcli rejects the metadata"
    }
  else
    echo "appstreamcli not installed: metadata not validated"
  fi
fi

# The licence: the Debian copyright file beside the README the About box opens.
doc=$share/doc/versewell
[ -f "$doc/README.md" ] || fail "share/doc/versewell/README.md is missing"
if [ -f "$doc/copyright" ]; then
  grep -q '^License: GPL-3.0-or-later$' "$doc/copyright" || fail "the copyright file names no GPL-3.0-or-later"
else
  fail "share/doc/versewell/copyright is missing"
fi
[ ! -f "$metainfo" ] || grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" \
  || fail "the metadata names no GPL-3.0-or-later licence"

# No placeholder address stands anywhere: not in the metadata, the copyright
# file or the programs (the About box's last way to the README).
placeholders=$(grep -rl 'example\.org' "$prefix" || true)
[ -z "$placeholders" ] || fail "a placeholder address stands in: ${placeholders//$prefix\//}"

[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows a saved page of two masked lines of equal length in headless
# chromium and checks that both end at the same pixel column: the page's
# style gives the browser the view's fixed-width font. A screenshot of a
# failure is kept as browser-page-failure.png in the working folder.
# Usage: page_in_browser_test.sh MASKED_PAGE_PROGRAM
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

browser=$(command -v chromium || command -v chromium-browser || true)
[ -n "$browser" ] || { echo "FAIL: chromium is not installed"; exit 1; }
command -v convert >/dev/null || { echo "FAIL: ImageMagick's convert is not installed"; exit 1; }

"$1" "$work/page.htm"
# --no-sandbox: CI runs as root, where chromium's sandbox refuses to start;
# --disable-dev-shm-usage: a container's small /dev/shm must not crash it.
HOME=$work timeout 60 "$browser" --headless --no-sandbox --disable-gpu --disable-dev-shm-usage --hide-scrollbars \
  --user-data-dir="$work/profile" --window-size=600,200 --screenshot="$work/shot.png" \
  "file://$work/page.htm" >"$work/browser.log" 2>&1 || { cat "$work/browser.log"; echo "FAIL: chromium failed"; exit 1; }
[ -f "$work/shot.png" ] || { cat "$work/browser.log"; echo "FAIL: no screenshot"; exit 1; }

# The rightmost dark pixel of each band of rows that holds text, top down.
ends=$(convert "$work/shot.png" -colorspace Gray -threshold 50% txt:- | awk -F'[,: ]+' '
  /^#/ { next }
  /gray\(0\)|#000000/ { y = $2 + 0; x = $1 + 0; if (!(y in right) || x > right[y]) right[y] = x; if (y > last) last = y }
  END {
    inside = 0
    for (y = 0; y <= last + 1; y++) {
      if (y in right) { if (!inside || right[y] > band) band = right[y]; inside = 1 }
      else if (inside) { print band; inside = 0 }
    }
  }')
lines=$(printf '%s\n' "$ends" | grep -c . || true)
first=$(printf '%s\n' "$ends" | sed -n 1p)
second=$(printf '%s\n' "$ends" | sed -n 2p)
if [ "$lines" -ne 2 ] || [ "$first" != "$second" ]; then
  cp "$work/shot.png" browser-page-failure.png
  echo "FAIL: the two lines end at columns: $(echo $ends) (expected two equal)"
  exit 1
fi
echo "both lines end at column $first"

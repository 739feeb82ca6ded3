#!/usr/bin/env bash
# Starts the real program in its own X server, chooses "Cover text", clicks
# the title strip's save image, types a file name into the save dialog and
# checks the page the program wrote: grey colour tags around the covered
# words, no cover marks, CR LF line ends. With a third argument, a browser
# screenshot of the page is taken there when chromium is installed.
# Usage: html_export_e2e.sh VERSEWELL [SCREENSHOT]
set -euo pipefail
app=$1
screenshot=${2:-}

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
export HOME=$work XDG_DATA_HOME=$work/data

"$app" >"$work/app.log" 2>&1 &
pids+=($!)

# Waits up to 30 seconds: the machine may be busy.
find_window() {
  for _ in $(seq 300); do
    local wid
    wid=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$wid" ] && { echo "$wid"; return 0; }
    sleep 0.1
  done
  return 1
}

wid=$(find_window '^Versewell$') || { echo "the main window did not appear"; cat "$work/app.log"; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$wid")"   # X, Y, WIDTH, HEIGHT

# The view area starts at (46, 43); the mode bar is its bottom 84 pixels;
# "Cover text" stands at (174, 5) in the mode bar.
view_bottom=$((43 + HEIGHT - 43 - 48))
xdotool mousemove $((X + 46 + 174 + 12)) $((Y + view_bottom - 84 + 5 + 6)) click 1
sleep 0.3

# The save image is the first 16 x 16 pixels of the title strip, at the
# top left of the view area.
xdotool mousemove $((X + 46 + 8)) $((Y + 43 + 8)) click 1
find_window '^Save' >/dev/null || { echo "the save dialog did not appear"; cat "$work/app.log"; exit 1; }
sleep 1
# Without an extension: the dialog adds "htm".
xdotool type --delay 20 "$work/view"
xdotool key Return

page=$work/view.htm
for _ in $(seq 300); do [ -s "$page" ] && break; sleep 0.1; done
[ -s "$page" ] || { echo "no page was written"; cat "$work/app.log"; exit 1; }

fail() { echo "$1"; cat -A "$page" | head -n 20; exit 1; }
[ "$(head -n 1 "$page")" = $'<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 3.2 Final//EN">\r' ] || fail "no document type line"
[ "$(sed -n 4p "$page")" = $'<meta charset="utf-8"/>\r' ] || fail "the fourth line is not the meta line"
tail -c 9 "$page" | cmp -s - <(printf '</HTML>\r\n') || fail "the page does not end with </HTML> CR LF"
[ "$(grep -c $'\r$' "$page")" = "$(wc -l <"$page")" ] || fail "a line does not end with CR LF"
if grep -q $'\x03' "$page"; then fail "a cover mark is in the page"; fi
grey=$(grep -o '<FONT STYLE="color: #8B8B8B; background-color: #808080">' "$page" | wc -l)
closed=$(grep -o '</FONT>' "$page" | wc -l)
[ "$grey" -gt 0 ] || fail "no covered word in the page"
[ "$grey" = "$closed" ] || fail "$grey grey tags but $closed closing tags"

if [ -n "$screenshot" ] && command -v chromium >/dev/null; then
  timeout 60 chromium --headless --no-sandbox --disable-gpu --screenshot="$screenshot" --window-size=800,600 \
    "file://$page" >"$work/chromium.log" 2>&1 || true
fi
echo "e2e: page written with $grey covered words"

#!/usr/bin/env bash
# Starts the real program in its own X server, presses the "First letter"
# label and the close image with real pointer events, and checks what the
# program wrote: the default collection and a settings record that names
# the chosen mode.
# Usage: mode_label_e2e.sh VERSEWELL VERSEWELL_TABLE [SCREENSHOT]
set -euo pipefail
app=$1
table=$2
screenshot=${3:-}

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to fd 3. -noreset: by
# default the server resets whenever its last client leaves (each xdotool
# call below), and a program connecting during a reset fails to start.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
export HOME=$work XDG_DATA_HOME=$work/data
data=$XDG_DATA_HOME/versewell

"$app" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)

wid=""
for _ in $(seq 100); do
  wid=$(xdotool search --onlyvisible --name '^Versewell$' 2>/dev/null | head -n 1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "the main window did not appear"; cat "$work/app.log"; exit 1; }
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$wid")"   # X, Y, WIDTH, HEIGHT
echo "window at $X,$Y size ${WIDTH}x$HEIGHT"
[ "$WIDTH" = 800 ] && [ "$HEIGHT" = 600 ] || { echo "expected an 800 x 600 window"; exit 1; }
# A first start centres the window on the 1280 x 1024 screen.
[ "$X" = 240 ] && [ "$Y" = 212 ] || { echo "expected the window centred"; exit 1; }

# The view area starts at (46, 43); the mode bar is its bottom 84 pixels;
# "First letter" stands at (3, 23) in the mode bar.
view_bottom=$((43 + HEIGHT - 43 - 48))
xdotool mousemove $((X + 46 + 3 + 12)) $((Y + view_bottom - 84 + 23 + 6)) click 1
sleep 0.5
[ -n "$screenshot" ] && import -window root "$screenshot"

# The close image stands at (759, 40), 28 x 28.
xdotool mousemove $((X + 759 + 14)) $((Y + 40 + 14)) click 1
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then echo "the program did not close"; exit 1; fi
status=0
wait "$app_pid" || status=$?
[ "$status" = 0 ] || { echo "the program ended with status $status"; cat "$work/app.log"; exit 1; }

texts_size=$(stat -c %s "$data/texts.dat")
[ "$texts_size" = 2197 ] || { echo "texts.dat has $texts_size bytes"; exit 1; }
dump=$("$table" dump "$data/settings.dat")
mode=$(echo "$dump" | jq '(.fields | map(.name) | index("currentlabel")) as $i | .records[0][$i]')
[ "$mode" = 2 ] || { echo "settings.dat holds currentlabel $mode: $dump"; exit 1; }
echo "e2e: First letter chosen and stored"

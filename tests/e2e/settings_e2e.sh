#!/usr/bin/env bash
# Starts the real program in its own X server, changes the mode, the amount,
# the colour scheme and an option with real pointer events, closes it with
# the close image and checks settings.dat; then starts it again and closes it
# at once, which must write the same settings back.
# Usage: settings_e2e.sh VERSEWELL VERSEWELL_TABLE [SCREENSHOT]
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

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
export HOME=$work XDG_DATA_HOME=$work/data
settings=$XDG_DATA_HOME/versewell/settings.dat

start() {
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
}

click() {  # x y, relative to the window
  xdotool mousemove $((X + $1)) $((Y + $2)) click 1
  sleep 0.3
}

close_and_wait() {
  click $((759 + 14)) $((40 + 14))   # the close image
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app_pid" 2>/dev/null; then echo "the program did not close"; exit 1; fi
}

field() {  # name
  "$table" dump "$settings" | jq --arg f "$1" '(.fields | map(.name) | index($f)) as $i | .records[0][$i]'
}

expect() {  # name value
  local got
  got=$(field "$1")
  [ "$got" = "$2" ] || { echo "settings.dat holds $1 = $got, expected $2"; exit 1; }
}

start
# The view area starts at (46, 43) in an 800 x 600 window; the mode bar is
# its bottom 84 pixels, at window y 468.
bar_y=468
click $((46 + 174 + 20)) $((bar_y + 60 + 7))          # "Scramble inside"
# The amount bar stands at (330, 32) in the mode bar; its thumb moves 15 to
# 16 pixels a step: drag it from 1 to 4.
thumb_x=$((X + 46 + 330 + 7)); thumb_y=$((Y + bar_y + 32 + 10))
xdotool mousemove $thumb_x $thumb_y mousedown 1 mousemove $((thumb_x + 25)) $thumb_y \
  mousemove $((thumb_x + 46)) $thumb_y mouseup 1
sleep 0.3
click 772 532                                         # "Display options", the gear
# The panel's bottom edge is on the middle of the view area: at (257, 92).
click $((257 + 189 + 20)) $((92 + 5 + 15))            # "Text2"
click $((257 + 9 + 10)) $((92 + 63 + 7))              # "Bold"
[ -n "$screenshot" ] && import -window root "$screenshot"
close_and_wait

expect currentlabel 8
expect trackposition 4
expect backgroundimageindex 0
expect backgroundcolor 5719357
expect fontcolor 15921906
expect bold true
expect left "$X"
expect width 800
cp "$settings" "$work/first.dat"

start
close_and_wait
cmp -s "$settings" "$work/first.dat" || { echo "the second close wrote other settings"; exit 1; }
echo "e2e: mode, amount, scheme and bold stored and restored"

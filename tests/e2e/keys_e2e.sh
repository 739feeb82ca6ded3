#!/usr/bin/env bash
# Starts the real program in its own X server with a Russian keyboard
# layout, gives its commands with real key events on the keys marked with
# the Latin letters (and then Dvorak's punctuation on letter places, which
# must do nothing), closes it, and checks the settings record it wrote.
# Usage: keys_e2e.sh VERSEWELL VERSEWELL_TABLE [SCREENSHOT]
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

# Xvfb picks a free display and writes its number to fd 3. Without
# -noreset it would go back to its own keyboard map as soon as setxkbmap,
# its only client, disconnects.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
export HOME=$work XDG_DATA_HOME=$work/data
data=$XDG_DATA_HOME/versewell

# Cyrillic letters only: the keys marked C, E, A give с, у, ф.
setxkbmap -display "$DISPLAY" ru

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

press() { xdotool key --delay 60 "$@"; sleep 0.2; }
press Cyrillic_es                       # C: "Cover text"
press Right Right                       # amount 3
press KP_Multiply KP_Add KP_Add KP_Subtract   # font 12, 13, 14, 13
press minus plus                        # the main block's - and + do nothing
press Cyrillic_u                        # E: "Spread evenly" on
press Return                            # the mode bar hides
press Down                              # "Beginnings"
press Cyrillic_ef                       # A: "Show all"
# A Latin layout with punctuation where QWERTY has letters: Dvorak's full
# stop and comma sit where E and W are, and they are no letters.
setxkbmap -display "$DISPLAY" us dvorak
press period comma
[ -n "$screenshot" ] && import -window root "$screenshot"

eval "$(xdotool getwindowgeometry --shell "$wid")"   # X, Y, WIDTH, HEIGHT
# The close image stands at (759, 40), 28 x 28.
xdotool mousemove $((X + 759 + 14)) $((Y + 40 + 14)) click 1
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then echo "the program did not close"; exit 1; fi

record=$("$table" dump "$data/settings.dat" |
  jq -c '[(.fields | map(.name)), .records[0]] | transpose | map({(.[0]): .[1]}) | add
         | {currentlabel, trackposition, fontsize, uniform, toolbar}')
expected='{"currentlabel":1,"trackposition":3,"fontsize":13,"uniform":true,"toolbar":false}'
[ "$record" = "$expected" ] || { echo "settings.dat holds $record, expected $expected"; exit 1; }
echo "e2e: keys under a Russian layout acted by their place: $record"

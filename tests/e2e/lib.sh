# SPDX-License-Identifier: GPL-3.0-or-later
# Shared harness of the end-to-end flows: the real program in its own X
# server, driven only by real input events (xdotool), checked through the
# files it writes (read with versewell-table dump and jq). Sourced, not run.
#
# A flow script starts with
#   source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
#   e2e_init "$@"        # VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
#   start_xvfb
# and then starts, drives and closes the program as often as it needs. Each
# flow has its own display number and its own temporary HOME and data
# folder, so flows can run side by side. Whatever it started is ended on
# exit; on a failure the screen is saved to FAILURE_SHOT first.
set -euo pipefail

# Fixed places of the 800 x 600 design, in window coordinates unless said.
readonly E2E_SCREEN_W=1280 E2E_SCREEN_H=1024
readonly E2E_VIEW_LEFT=46 E2E_VIEW_TOP=43 E2E_VIEW_MARGIN_V=91  # view area: 43 top + 48 bottom
readonly E2E_MODE_BAR_HEIGHT=84
readonly E2E_WAIT_TICKS=300   # 0.1 s each: how long a start, a change or an exit may take

e2e_init() {
  E2E_APP=${1:?usage: FLOW VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]}
  E2E_TABLE=${2:?versewell-table missing}
  E2E_DISPLAY_NUMBER=${3:?display number missing}
  E2E_SHOT=${4:-}
  [ -z "$E2E_SHOT" ] || rm -f "$E2E_SHOT"   # no picture of an earlier failure

  E2E_WORK=$(mktemp -d)
  E2E_XVFB_PID=""
  E2E_XCLIP_PID=""
  APP_PID=""
  WID=""
  trap e2e_cleanup EXIT

  export DISPLAY=":$E2E_DISPLAY_NUMBER"
  export QT_QPA_PLATFORM=xcb          # ctest may run with offscreen set
  export HOME=$E2E_WORK/home
  export XDG_DATA_HOME=$E2E_WORK/data
  export XDG_CONFIG_HOME=$E2E_WORK/config
  export XDG_CACHE_HOME=$E2E_WORK/cache
  export XDG_RUNTIME_DIR=$E2E_WORK/runtime
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  DATA=$XDG_DATA_HOME/versewell
  SETTINGS=$DATA/settings.dat
  TEXTS=$DATA/texts.dat
  E2E_RUNS=0
}

e2e_cleanup() {
  local rc=$?
  set +e
  if [ "$rc" -ne 0 ]; then
    if [ -n "$E2E_SHOT" ] && [ -n "$E2E_XVFB_PID" ] && kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
      import -window root "$E2E_SHOT" 2>/dev/null && echo "screen at the failure: $E2E_SHOT"
    fi
    local log
    for log in "$E2E_WORK"/app-*.log; do
      [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; }
    done
  fi
  stop_pid "$APP_PID"
  stop_pid "$E2E_XCLIP_PID"
  stop_pid "$E2E_XVFB_PID"
  rm -rf "$E2E_WORK"
  exit "$rc"
}

# Ends one process this harness started, and waits for it.
stop_pid() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts Xvfb on this flow's display, with -noreset so that the server keeps
# its keyboard map and state when its last client (setxkbmap, xdotool)
# disconnects.
start_xvfb() {
  local lock=/tmp/.X$E2E_DISPLAY_NUMBER-lock
  if [ -e "$lock" ]; then
    local owner
    owner=$(tr -d ' \n' <"$lock" 2>/dev/null || true)
    if [ -n "$owner" ] && kill -0 "$owner" 2>/dev/null; then
      fail "display $DISPLAY is in use by process $owner"
    fi
    # Left behind by a server that is gone.
    rm -f "$lock" "/tmp/.X11-unix/X$E2E_DISPLAY_NUMBER"
  fi
  Xvfb "$DISPLAY" -screen 0 "${E2E_SCREEN_W}x${E2E_SCREEN_H}x24" -nolisten tcp -noreset \
    >"$E2E_WORK/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  for _ in $(seq "$E2E_WAIT_TICKS"); do
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || { cat "$E2E_WORK/xvfb.log"; fail "Xvfb on $DISPLAY did not start"; }
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "Xvfb on $DISPLAY did not answer"
}

# Starts the program and waits for its main window; sets APP_PID and WID.
# The window gets the keyboard focus (there is no window manager to give it).
start_app() {
  E2E_RUNS=$((E2E_RUNS + 1))
  "$E2E_APP" >"$E2E_WORK/app-$E2E_RUNS.log" 2>&1 &
  APP_PID=$!
  WID=$(timeout $((E2E_WAIT_TICKS / 10)) xdotool search --sync --onlyvisible --name '^Versewell$' 2>/dev/null |
        head -n 1 || true)
  [ -n "$WID" ] || fail "the main window did not appear"
  timeout $((E2E_WAIT_TICKS / 10)) xdotool windowfocus --sync "$WID" || fail "the main window did not take the keyboard focus"
  sleep 0.3
}

# A start with the first-start settings: the settings of the run before are
# removed, the collection is kept.
start_fresh_app() {
  rm -f "$DATA/settings.dat"
  start_app
}

# Clicks the close image and waits for the program to end. An exit that
# never comes is a failure; how long it took is not checked.
close_app() {
  click_tool Close
  wait_for_exit
}

wait_for_exit() {
  for _ in $(seq "$E2E_WAIT_TICKS"); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$APP_PID" 2>/dev/null && fail "the program did not close"
  wait "$APP_PID" || fail "the program ended with status $?"
  APP_PID=""
}

# WIN_X, WIN_Y, WIN_W, WIN_H: the main window's place on the screen.
window_geometry() {
  # shellcheck disable=SC2034  # set by xdotool, not used
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$WID")"
  WIN_X=$X WIN_Y=$Y WIN_W=$WIDTH WIN_H=$HEIGHT
}

# Waits until the window stands at X Y with size W x H.
wait_for_geometry() {
  local want="$1 $2 $3 $4"
  for _ in $(seq "$E2E_WAIT_TICKS"); do
    window_geometry
    [ "$WIN_X $WIN_Y $WIN_W $WIN_H" = "$want" ] && return 0
    sleep 0.1
  done
  fail "the window stands at $WIN_X $WIN_Y size $WIN_W x $WIN_H, expected $1 $2 size $3 x $4"
}

# click_at X Y [BUTTON] [COUNT]: clicks at a point of the window.
click_at() {
  window_geometry
  xdotool mousemove $((WIN_X + $1)) $((WIN_Y + $2)) click --repeat "${4:-1}" --delay 80 "${3:-1}"
}

# move_to X Y: moves the pointer to a point of the window.
move_to() {
  window_geometry
  xdotool mousemove $((WIN_X + $1)) $((WIN_Y + $2))
}

# drag_from_to X1 Y1 X2 Y2: presses the left button at one point of the
# window, moves to the other in a few steps and releases it there.
drag_from_to() {
  window_geometry
  local x1=$((WIN_X + $1)) y1=$((WIN_Y + $2)) x2=$((WIN_X + $3)) y2=$((WIN_Y + $4)) step
  xdotool mousemove "$x1" "$y1" mousedown 1
  for step in 1 2 3 4; do
    xdotool mousemove $((x1 + (x2 - x1) * step / 4)) $((y1 + (y2 - y1) * step / 4))
  done
  xdotool mouseup 1
}

# press KEY...: real key events, one after the other.
press() {
  xdotool key --delay 80 "$@"
}

# Where the controls stand, in window coordinates, for the window's current
# size (the frame keeps its margins; see the frame layout).
mode_bar_top() {
  window_geometry
  echo $((E2E_VIEW_TOP + WIN_H - E2E_VIEW_MARGIN_V - E2E_MODE_BAR_HEIGHT))
}

# The mode labels in mode order 1..8 ("Show all" .. "Scramble inside"), their
# left and top in the mode bar.
readonly -a E2E_MODE_LABELS=("" "3 5" "3 23" "3 41" "3 60" "174 5" "174 23" "174 41" "174 60")

# click_mode_label N: presses the label of mode N (1..8).
click_mode_label() {
  local top pos
  top=$(mode_bar_top)
  read -r -a pos <<<"${E2E_MODE_LABELS[$1]}"
  click_at $((E2E_VIEW_LEFT + pos[0] + 12)) $((top + pos[1] + 7))
}

click_spread_evenly() {
  local top
  top=$(mode_bar_top)
  click_at $((E2E_VIEW_LEFT + 330 + 12)) $((top + 6 + 7))
}

# amount_x P / amount_y: the centre of the amount bar's thumb at position P
# (1..10). The bar stands at (330, 32) in the mode bar, 151 pixels wide; its
# channel runs from pixel 7 to pixel 143.
amount_x() {
  echo $((E2E_VIEW_LEFT + 330 + 7 + (136 * ($1 - 1) * 2 + 9) / 18))
}
amount_y() {
  echo $(($(mode_bar_top) + 32 + 8))
}

# The tool images down the right-hand column, 32 x 32 (the close image
# 28 x 28), kept at their distance to the right edge.
declare -A E2E_TOOLS=(
  [Close]="759 40" [IncreaseFont]="759 99" [DecreaseFont]="759 159" [QuickReveal]="759 218"
  [Collection]="757 278" [AddNew]="757 338" [Edit]="759 397" [Info]="759 457" [Options]="757 517"
)

# click_tool NAME [COUNT]
click_tool() {
  local pos
  read -r -a pos <<<"${E2E_TOOLS[$1]:?no tool image $1}"
  window_geometry
  click_at $((WIN_W - 800 + pos[0] + 14)) $((pos[1] + 14)) 1 "${2:-1}"
}

# The mode bar's show/hide image, centred near the bottom edge.
click_mode_bar_toggle() {
  window_geometry
  click_at $((WIN_W / 2)) $((WIN_H - 40 + 16))
}

# A point of the window background in the left strip, beside the view area
# (a press there moves the window, a double click switches full screen).
# shellcheck disable=SC2034  # for the flows
readonly E2E_BACKGROUND_X=20 E2E_BACKGROUND_Y=300

# set_clipboard TEXT: puts TEXT on the clipboard. xclip stays in the
# foreground as the clipboard's owner until another owner takes over or the
# flow ends.
set_clipboard() {
  stop_pid "$E2E_XCLIP_PID"
  printf '%s' "$1" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
  E2E_XCLIP_PID=$!
  for _ in $(seq "$E2E_WAIT_TICKS"); do
    [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the clipboard did not take the text"
}

# settings_record [FIELD...]: the one record of settings.dat as a JSON object,
# only the named fields when some are given; null when the file has none.
settings_record() {
  local fields
  fields=$(printf '%s\n' "$@" | jq -R . | jq -sc 'map(select(length > 0))')
  "$E2E_TABLE" dump "$SETTINGS" |
    jq -c --argjson only "$fields" '
      if (.records | length) == 0 then null
      else [(.fields | map(.name)), .records[0]] | transpose | map({(.[0]): .[1]}) | add
           | if ($only | length) > 0 then with_entries(select(.key as $k | $only | index($k))) else . end
      end'
}

# expect_settings JSON: the fields named in JSON hold these values.
expect_settings() {
  local expected=$1 fields actual
  fields=$(jq -r 'keys_unsorted[]' <<<"$expected")
  # shellcheck disable=SC2086
  actual=$(settings_record $fields)
  jq -e -n --argjson a "$actual" --argjson e "$expected" '$a == $e' >/dev/null ||
    fail "settings.dat holds $actual, expected $expected${2:+ ($2)}"
}

# texts_records: the collection as a JSON array of [title, text] pairs.
texts_records() {
  "$E2E_TABLE" dump "$TEXTS" | jq -c '.records'
}

# answer_message_box KEY [WHAT]: waits for the message box ("Info") and
# answers it with KEY (Return for its first button, space for the focused
# one, Escape). The box may come straight back with the next message (it is
# one window), so a box that stays is left to expect_no_message_box.
# WHAT names the moment in a failure.
answer_message_box() {
  local box
  box=$(timeout $((E2E_WAIT_TICKS / 10)) xdotool search --sync --onlyvisible --name '^Info$' 2>/dev/null |
        head -n 1 || true)
  [ -n "$box" ] || fail "no message box appeared${2:+ ($2)}"
  xdotool windowfocus --sync "$box"
  press "$1"
  sleep 0.5
}

# wait_for_save_dialog [WHAT]: waits for the save dialog and gives it the
# keyboard focus (there is no window manager to give it), so that what is
# typed next lands in its file name box however slowly it opened.
wait_for_save_dialog() {
  local dialog
  dialog=$(timeout $((E2E_WAIT_TICKS / 10)) xdotool search --sync --onlyvisible --name '^Save' 2>/dev/null |
           head -n 1 || true)
  [ -n "$dialog" ] || fail "the save dialog did not appear${1:+ ($1)}"
  timeout $((E2E_WAIT_TICKS / 10)) xdotool windowfocus --sync "$dialog" ||
    fail "the save dialog did not take the keyboard focus"
  sleep 0.3
}

# expect_no_message_box [WHAT]: a second later, no message box is shown.
expect_no_message_box() {
  sleep 1
  if xdotool search --onlyvisible --name '^Info$' >/dev/null 2>&1; then
    fail "a message box is shown${1:+ ($1)}"
  fi
}

# The text view inside the view area, in window coordinates: right of the
# 45-pixel gutter, below the 16-pixel title strip; the view's text starts 10
# pixels right of its left edge.
# shellcheck disable=SC2034  # for the flows
readonly E2E_TEXT_LEFT=$((E2E_VIEW_LEFT + 45)) E2E_TEXT_TOP=$((E2E_VIEW_TOP + 16)) E2E_TEXT_MARGIN=10

# grab NAME X Y W H: saves a region of the window, in window coordinates, as
# NAME.png in the flow's work folder and prints its path.
grab() {
  window_geometry
  local file=$E2E_WORK/$1.png
  import -window root -crop "$4x$5+$((WIN_X + $2))+$((WIN_Y + $3))" +repage "$file"
  echo "$file"
}

# pixels_apart A B: how many pixels of two pictures of one size differ.
pixels_apart() {
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

# changed_box A B: the bounding box WxH+X+Y of the pixels that differ
# between two pictures of one size ("0x0+..." when none do).
changed_box() {
  convert "$1" "$2" -compose difference -composite -colorspace gray -threshold 5% -format '%@' info:
}

# dark_rows PICTURE: the rows of a picture that hold a dark pixel, one a line.
dark_rows() {
  convert "$1" -colorspace gray -threshold 50% -negate -scale '1x!' -depth 8 txt:- |
    awk -F'[,: ]+' 'NR > 1 && $0 !~ /#000000/ { print $2 }'
}

# wait_until DESCRIPTION COMMAND...: runs COMMAND until it succeeds.
wait_until() {
  local what=$1
  shift
  for _ in $(seq "$E2E_WAIT_TICKS"); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$what"
}

# The collection panel covers the view area: the list of titles (18 pixels
# an item) over a 91-pixel bar with "Close", "Delete selected" and the
# title filter at its right edge.
readonly E2E_LIST_ITEM_HEIGHT=18 E2E_COLLECTION_BAR_HEIGHT=91

collection_bar_top() {
  window_geometry
  echo $((E2E_VIEW_TOP + WIN_H - E2E_VIEW_MARGIN_V - E2E_COLLECTION_BAR_HEIGHT))
}

# click_list_item ROW [BUTTON] [COUNT] [MODIFIER]: a click on item ROW
# (counted from 0) of the collection list.
click_list_item() {
  local y=$((E2E_VIEW_TOP + E2E_LIST_ITEM_HEIGHT * $1 + E2E_LIST_ITEM_HEIGHT / 2))
  if [ -n "${4:-}" ]; then
    xdotool keydown "$4"
    click_at 120 "$y" "${2:-1}" "${3:-1}"
    xdotool keyup "$4"
  else
    click_at 120 "$y" "${2:-1}" "${3:-1}"
  fi
}

click_collection_close() {
  click_at $((E2E_VIEW_LEFT + 8 + 52)) $(($(collection_bar_top) + 58 + 12))
}

click_delete_selected() {
  click_at $((E2E_VIEW_LEFT + 8 + 104 + 8 + 52)) $(($(collection_bar_top) + 58 + 12))
}

# The filter box, 79 x 20, 8 pixels from the bar's right edge.
click_title_filter() {
  window_geometry
  click_at $((E2E_VIEW_LEFT + WIN_W - 800 + 706 - 8 - 40)) $(($(collection_bar_top) + 60 + 10))
}

# choose_sort 1|2: the list's menu on a right click, then "Sort titles from
# A-Z" (1) or "Sort titles from Z-A" (2) by the keyboard.
choose_sort() {
  click_list_item 0 3
  sleep 0.4
  local keys=(Down)
  [ "$1" = 2 ] && keys=(Down Down)
  press "${keys[@]}" Return
}

# The program's message box ("Info", 198 x 104, modal): waits for it and
# sets MSG_WID.
wait_for_message_box() {
  MSG_WID=$(timeout $((E2E_WAIT_TICKS / 10)) xdotool search --sync --onlyvisible --name '^Info$' 2>/dev/null |
            head -n 1 || true)
  [ -n "$MSG_WID" ] || fail "no message box appeared${1:+ ($1)}"
  sleep 0.3
}

message_box_shown() {
  [ -n "$(xdotool search --onlyvisible --name '^Info$' 2>/dev/null)" ]
}

# click_message_button 1|2: the first ("Ok", "Yes") or second ("Cancel")
# button of the message box; waits for the box to go.
click_message_button() {
  # shellcheck disable=SC2034  # set by xdotool, not used
  local X Y WIDTH HEIGHT SCREEN WINDOW bx=$((62 + 30))
  [ "$1" = 2 ] && bx=$((131 + 30))
  eval "$(xdotool getwindowgeometry --shell "$MSG_WID")"
  xdotool mousemove $((X + bx)) $((Y + 72 + 12)) click 1
  wait_until "the message box did not close" eval '! message_box_shown'
}

# The editor panel covers the view area: "Accept" and "Cancel" in its top
# bar, the title box below them, the body from 113 pixels down.
click_editor_accept() { click_at $((E2E_VIEW_LEFT + 2 + 37)) $((E2E_VIEW_TOP + 4 + 12)); }
click_editor_cancel() { click_at $((E2E_VIEW_LEFT + 85 + 37)) $((E2E_VIEW_TOP + 4 + 12)); }
click_editor_title() { click_at $((E2E_VIEW_LEFT + 150)) $((E2E_VIEW_TOP + 59 + 11)); }
click_editor_body() { click_at $((E2E_VIEW_LEFT + 150)) $((E2E_VIEW_TOP + 113 + 30)); }

# type_text TEXT: real key events for each character.
type_text() {
  xdotool type --delay 40 "$1"
}

# The options panel, 285 x 205, centred across the view area with its
# bottom edge on the area's middle line.
options_panel_left() {
  window_geometry
  echo $((E2E_VIEW_LEFT + (WIN_W - 800 + 706) / 2 - 285 / 2))
}
options_panel_top() {
  window_geometry
  local h=$((WIN_H - E2E_VIEW_MARGIN_V))
  local top=$((h / 2 - 205))
  [ "$top" -lt 0 ] && top=0
  echo $((E2E_VIEW_TOP + top))
}

# click_scheme NAME: one of the six scheme buttons, 40 x 30 at the top.
declare -A E2E_SCHEMES=([White]=10 [Sepia]=54 [Gray]=99 [Text1]=144 [Text2]=189 [Black]=234)
click_scheme() {
  click_at $(($(options_panel_left) + ${E2E_SCHEMES[$1]:?no scheme $1} + 20)) $(($(options_panel_top) + 5 + 15))
}

# click_option NAME: a left click on one of the option labels.
declare -A E2E_OPTIONS=([LineNumbers]=44 [Bold]=63 [Italic]=83 [RevealOnClick]=102 [RevealWholeLine]=122 [Hints]=149)
click_option() {
  click_at $(($(options_panel_left) + 9 + 12)) $(($(options_panel_top) + ${E2E_OPTIONS[$1]:?no option $1} + 7))
}

click_options_close() {
  click_at $(($(options_panel_left) + 103 + 37)) $(($(options_panel_top) + 175 + 12))
}

# texts_titles: the collection's titles as a JSON array, in file order.
texts_titles() {
  texts_records | jq -c 'map(.[0])'
}

# expect_titles JSON [WHEN]: texts.dat holds exactly these titles in order.
expect_titles() {
  local actual
  actual=$(texts_titles)
  jq -e -n --argjson a "$actual" --argjson e "$1" '$a == $e' >/dev/null ||
    fail "texts.dat holds the titles $actual, expected $1${2:+ ($2)}"
}

# wait_for_titles JSON: waits until texts.dat holds these titles (it is
# written after each change of the collection).
wait_for_titles() {
  local expected=$1
  for _ in $(seq "$E2E_WAIT_TICKS"); do
    [ -s "$TEXTS" ] && jq -e -n --argjson a "$(texts_titles)" --argjson e "$expected" '$a == $e' >/dev/null 2>&1 &&
      return 0
    sleep 0.1
  done
  expect_titles "$expected" "${2:-}"
}

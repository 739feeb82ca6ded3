#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Scheme and options: the "Display options" image opens the panel; each
# colour scheme button gives the view its colours and background picture,
# stored at the close as "backgroundcolor", "fontcolor" and
# "backgroundimageindex"; the option labels and the keys N, W and H switch
# "bold", "italic", "linenumbers", "showline", "showonclick" and "hints".
# A label restored checked from settings.dat is switched off by one click.
# A scheme keeps the view where it was; a resize hides the panel.
# Usage: options_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

open_options() {
  click_tool Options
  sleep 0.5
}

# Every scheme in a run of its own. The system window-text colour is stored
# as 0xFF000008.
declare -A colours=(
  [White]='{"backgroundcolor":16777215,"fontcolor":-16777208,"backgroundimageindex":-1}'
  [Sepia]='{"backgroundcolor":7509684,"fontcolor":2960685,"backgroundimageindex":-1}'
  [Gray]='{"backgroundcolor":4605510,"fontcolor":15066597,"backgroundimageindex":-1}'
  [Text1]='{"backgroundcolor":12632256,"fontcolor":-16777208,"backgroundimageindex":1}'
  [Text2]='{"backgroundcolor":5719357,"fontcolor":15921906,"backgroundimageindex":0}'
  [Black]='{"backgroundcolor":0,"fontcolor":16777215,"backgroundimageindex":-1}'
)
for scheme in Text2 White Sepia Gray Text1 Black; do
  start_app
  open_options
  click_scheme "$scheme"
  sleep 0.3
  close_app
  expect_settings "${colours[$scheme]}" "after \"$scheme\""
done

# The labels, then the keys with the panel closed.
start_app
expect_settings '{"bold":false,"italic":false,"linenumbers":true,"showline":false,"showonclick":false,"hints":true}' \
  "at the start"
open_options
click_scheme Sepia
for option in Bold Italic LineNumbers Hints RevealOnClick; do
  click_option "$option"
  sleep 0.3
done
click_options_close
sleep 0.3
press n w
close_app
expect_settings '{"bold":true,"italic":true,"linenumbers":true,"showline":true,"showonclick":true,"hints":false}' \
  "after Bold, Italic, Show line numbers, Show hints, Reveal on click and the keys N and W"
expect_settings "${colours[Sepia]}" "after \"Sepia\""

# Restored labels are checked: one click each switches the option off;
# H switches reveal on click off with the panel open.
start_app
open_options
for option in Bold RevealWholeLine; do
  click_option "$option"
  sleep 0.3
done
press h n
close_app
expect_settings '{"bold":false,"italic":true,"linenumbers":false,"showline":false,"showonclick":false,"hints":false}' \
  "after a click on the restored Bold and Reveal whole line, and the keys H and N"
# A scheme keeps the first visible line (the gutter shows the same numbers);
# a resize of the window hides the panel. First-start settings: the gutter
# is shown.
start_fresh_app
gutter_h=150   # above the hint band
top=$(grab gutter-top "$E2E_VIEW_LEFT" "$E2E_TEXT_TOP" 45 "$gutter_h")
move_to 300 300
xdotool click --repeat 10 --delay 50 5    # the wheel scrolls the view down
sleep 0.5
scrolled=$(grab gutter-scrolled "$E2E_VIEW_LEFT" "$E2E_TEXT_TOP" 45 "$gutter_h")
[ "$(pixels_apart "$top" "$scrolled")" -gt 0 ] || fail "the wheel did not scroll the view"
open_options
click_scheme Text2
sleep 0.5
[ "$(pixels_apart "$(grab gutter-text2 "$E2E_VIEW_LEFT" "$E2E_TEXT_TOP" 45 "$gutter_h")" "$scrolled")" = 0 ] ||
  fail "\"Text2\" did not keep the first visible line"
window_geometry
drag_from_to $((WIN_W - 12)) $((WIN_H - 12)) $((WIN_W + 88)) $((WIN_H + 38))
wait_for_geometry "$WIN_X" "$WIN_Y" $((WIN_W + 100)) $((WIN_H + 50))
sleep 0.5
panel_place() { grab "$1" "$(options_panel_left)" "$(options_panel_top)" 285 205; }
hidden=$(panel_place panel-after-resize)
open_options
[ "$(pixels_apart "$hidden" "$(panel_place panel-opened)")" -gt 1000 ] || fail "the options panel stayed open through a resize"
close_app
echo "e2e: every scheme and option was stored"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A learner practises the first text of the default collection a few lines
# at a time: ] twice (lines 1-4, then 5-8), the program closed and started
# again, ] once more (9-12: the part came back with the text), Shift+click on
# the gutter's first number (lines 9 only), a click on it (the whole text
# again), then build-up with U. Checked through parts.dat, which holds the
# part of each text, and settings.dat, which keeps its fields.
# Usage: part_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

PARTS=$DATA/parts.dat
# The rows of parts.dat as JSON: [[title, lines, buildup, numbering], ...];
# numbering 1: the text's own lines.
parts_rows() {
  [ -s "$PARTS" ] || { echo '[]'; return; }
  "$E2E_TABLE" dump "$PARTS" | jq -c '.records'
}
parts_are() { [ "$(parts_rows)" = "$1" ]; }
expect_parts() {
  wait_until "parts.dat holds $(parts_rows), expected $1 ($2)" parts_are "$1"
}
# A click on the gutter's first number (the view's top line), with the
# modifier keys given.
click_first_number() {
  window_geometry
  local x=$((WIN_X + E2E_VIEW_LEFT + 20)) y=$((WIN_Y + E2E_VIEW_TOP + 16 + 6))
  if [ $# -gt 0 ]; then
    xdotool mousemove "$x" "$y" keydown "$1" click 1 keyup "$1"
  else
    xdotool mousemove "$x" "$y" click 1
  fi
}

start_app
title=$(texts_records | jq -r '.[0][0]')
press bracketright
expect_parts "[[\"$title\",\"1-4\",false,1]]" "] with the whole text shown"
press bracketright
expect_parts "[[\"$title\",\"5-8\",false,1]]" "] moves the part by its length"
close_app
fields=$("$E2E_TABLE" dump "$SETTINGS" | jq -c '[.fields[].name] | length')
[ "$fields" = 21 ] || fail "settings.dat has $fields fields"

start_app
press bracketright
expect_parts "[[\"$title\",\"9-12\",false,1]]" "the part came back with its text"
click_first_number shift
expect_parts "[[\"$title\",\"9\",false,1]]" "Shift+click on line 9 ends the part there"
click_first_number
expect_parts '[]' "a click on the part's first number shows the whole text"
press u
expect_parts "[[\"$title\",\"1\",true,1]]" "build-up starts with the text's first line"
press backslash
expect_parts '[]' "\\ shows the whole text"
close_app
echo "e2e: a part chosen with ] and the gutter came back with its text and gave way to the whole text"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every mode chosen by a press on its label in the mode bar, each in its own
# run of the program: the window starts centred at 800 x 600 with the
# default collection, and the chosen mode is what settings.dat names after
# the close.
# Usage: mode_label_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

names=("" "Show all" "First letter" "First letter & blanks" "Blanks" "Cover text" "Beginnings"
       "Scramble words" "Scramble inside")
for mode in 2 3 4 5 6 7 8 1; do
  start_app
  if [ "$mode" = 2 ]; then
    # The first start centres the window on the 1280 x 1024 screen.
    window_geometry
    [ "$WIN_X $WIN_Y $WIN_W $WIN_H" = "240 212 800 600" ] ||
      fail "the window stands at $WIN_X $WIN_Y size $WIN_W x $WIN_H, expected 240 212 size 800 x 600"
    size=$(stat -c %s "$TEXTS")
    [ "$size" = 2197 ] || fail "texts.dat has $size bytes"
  fi
  # "Show all" is the mode at start: reach it from another mode.
  [ "$mode" = 1 ] && click_mode_label 8
  click_mode_label "$mode"
  close_app
  expect_settings "{\"currentlabel\":$mode}" "after a press on \"${names[$mode]}\""
done
echo "e2e: every mode label chosen by a press was stored"

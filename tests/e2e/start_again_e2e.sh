#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Close, start again, find everything as it was: a learner sets mode,
# amount, "Spread evenly", font size, the mode bar and full screen, closes,
# starts the program again and closes it at once. The second start must
# show the window as it was left, and the second close must store the very
# same settings, with the collection untouched.
# Usage: start_again_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

start_app
click_mode_label 8                  # "Scramble inside"
press Right Right Right             # amount 4
click_spread_evenly
press KP_Add KP_Add                 # font 12
press Return                        # the mode bar hides
press F11
wait_for_geometry 0 0 $((E2E_SCREEN_W + 5)) $((E2E_SCREEN_H + 5))
close_app
left_as=$(settings_record)
expect_settings '{"currentlabel":8,"trackposition":4,"uniform":true,"fontsize":12,"toolbar":false,"maximized":1}' \
  "after the first run"
cp "$TEXTS" "$E2E_WORK/texts-first-run.dat"

start_app
wait_for_geometry 0 0 $((E2E_SCREEN_W + 5)) $((E2E_SCREEN_H + 5))
close_app
found=$(settings_record)
[ "$found" = "$left_as" ] || fail "the second close stored $found, the first $left_as"
cmp -s "$TEXTS" "$E2E_WORK/texts-first-run.dat" || fail "texts.dat changed between the runs"
echo "e2e: everything was as it was left after a new start"

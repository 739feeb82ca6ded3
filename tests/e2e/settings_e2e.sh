#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Changes the mode, the amount, the colour scheme and an option with real
# pointer events, closes the program with the close image and checks
# settings.dat; then starts it again and closes it at once, which must write
# the same settings back.
# Usage: settings_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

start_app
click_mode_label 8                                    # "Scramble inside"
drag_from_to "$(amount_x 1)" "$(amount_y)" "$(amount_x 4)" "$(amount_y)"
click_tool Options
sleep 0.3
click_scheme Text2
click_option Bold
window_geometry
left=$WIN_X
close_app
expect_settings "{\"currentlabel\":8,\"trackposition\":4,\"backgroundimageindex\":0,\"backgroundcolor\":5719357,
  \"fontcolor\":15921906,\"bold\":true,\"left\":$left,\"width\":800}" "after the first close"
cp "$SETTINGS" "$E2E_WORK/first.dat"

start_app
close_app
cmp -s "$SETTINGS" "$E2E_WORK/first.dat" || fail "the second close wrote other settings"
echo "e2e: mode, amount, scheme and bold stored and restored"

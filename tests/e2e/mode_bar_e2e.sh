#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The mode bar shown and hidden by Enter and by a press on its show/hide
# image below the view area, each case in its own run of the program,
# checked through "toolbar" in settings.dat.
# Usage: mode_bar_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

start_fresh_app
press Return
close_app
expect_settings '{"toolbar":false}' "after Enter"

start_fresh_app
press Return Return
close_app
expect_settings '{"toolbar":true}' "after Enter twice"

start_fresh_app
click_mode_bar_toggle
close_app
expect_settings '{"toolbar":false}' "after a press on the show/hide image"

start_fresh_app
click_mode_bar_toggle
press KP_Enter
close_app
expect_settings '{"toolbar":true}' "after a press on the show/hide image and the keypad's Enter"

# With the mode bar hidden its labels are gone: a press where "Blanks"
# stood leaves the mode as it was.
start_fresh_app
press Return
click_mode_label 4
close_app
expect_settings '{"toolbar":false,"currentlabel":1}' "after a press where the hidden \"Blanks\" stood"
echo "e2e: the mode bar shown and hidden by Enter and its image was stored"

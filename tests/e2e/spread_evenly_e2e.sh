#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Spread evenly" switched by a press on its label and by E, each case in its
# own run of the program, checked through "uniform" in settings.dat.
# Usage: spread_evenly_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

start_fresh_app
click_spread_evenly
close_app
expect_settings '{"uniform":true}' "after a press on the label"

start_fresh_app
press e
close_app
expect_settings '{"uniform":true}' "after E"

start_fresh_app
click_spread_evenly
press e
close_app
expect_settings '{"uniform":false}' "after a press on the label and E"
echo "e2e: \"Spread evenly\" switched by its label and by E was stored"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a new learner runs into in the first hour, by real input events: a
# right click on the close image does nothing; Page Down, Home and Ctrl+End
# scroll the text and the gutter follows; the information panel opened over
# the collection panel lies in front of it; closing with unsaved edits in
# the editor asks first, "Back" keeps them and "Close" drops them.
# Usage: learner_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

start_app
collection=$(texts_records)

window_geometry
click_at $((WIN_W - 800 + 759 + 14)) $((40 + 14)) 3   # the close image, right button
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "a right click on the close image ended the program"

# The gutter's first two numbers tell where the text stands.
gutter() { grab "gutter-$1" "$E2E_VIEW_LEFT" "$E2E_TEXT_TOP" 45 30; }
top=$(gutter top)
press Next
[ "$(pixels_apart "$top" "$(gutter page)")" != 0 ] || fail "Page Down did not scroll the text"
press Home
[ "$(pixels_apart "$top" "$(gutter home)")" = 0 ] || fail "Home did not go back to the top"
press ctrl+End
[ "$(pixels_apart "$top" "$(gutter end)")" != 0 ] || fail "Ctrl+End did not scroll the text"
press ctrl+Home

# The information panel, opened after the collection panel was opened and
# closed once, and then over the open collection panel, is in front.
view_area() { grab "view-$1" "$E2E_VIEW_LEFT" "$E2E_VIEW_TOP" 706 509; }
press m
sleep 0.3
press Escape
click_tool Info
sleep 0.5
alone=$(view_area information-alone)
press Escape
click_tool Collection
sleep 0.5
click_tool Info
sleep 0.5
[ "$(pixels_apart "$alone" "$(view_area information-over-collection)")" = 0 ] ||
  fail "the information panel opened over the collection panel is not in front of it"
press Escape
sleep 0.3
press Escape   # and the collection panel

# Unsaved edits: the close asks; "Back" keeps the editor, "Close" ends.
click_tool Edit
click_editor_title
type_text " (draft)"
click_tool Close
answer_message_box Escape "the close with unsaved edits"
kill -0 "$APP_PID" 2>/dev/null || fail "\"Back\" did not keep the program running"
click_tool Close
answer_message_box Return "the second close with unsaved edits"
wait_for_exit
[ "$(texts_records)" = "$collection" ] || fail "the close stored the editor's unsaved edits"
echo "e2e: right click, page keys, panel order and the close with unsaved edits behaved"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sorting: a right click in the collection list offers "Sort titles from
# A-Z" and "Sort titles from Z-A". A sort writes nothing by itself; the
# next change of the collection writes texts.dat in the sorted order, with
# a new or renamed text at its sorted place, loaded (the setting "item").
# Usage: sort_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

# add_text TITLE BODY: from the clipboard through the editor.
add_text() {
  set_clipboard "$2"
  click_tool AddNew
  sleep 0.6
  click_editor_title
  press ctrl+a
  type_text "$1"
  click_editor_accept
}

start_app
add_text "Zebra" "Stripes"
wait_for_titles '["Zebra","Annabel Lee","Mary had a little lamb"]'
cp "$TEXTS" "$E2E_WORK/texts-unsorted.dat"

# The sort leaves the panel open and the view as it was: the title strip
# still names "Zebra", not the first title of the sorted list.
title_strip() { grab "$1" "$E2E_VIEW_LEFT" "$E2E_VIEW_TOP" 600 16; }
before=$(title_strip title-before-sort)
press m
sleep 0.6
choose_sort 1
sleep 0.6
click_collection_close
sleep 1
cmp -s "$TEXTS" "$E2E_WORK/texts-unsorted.dat" || fail "sorting wrote texts.dat"
[ "$(pixels_apart "$before" "$(title_strip title-after-sort)")" = 0 ] || fail "the sort loaded another text"
add_text "Middle" "Between"
wait_for_titles '["Annabel Lee","Mary had a little lamb","Middle","Zebra"]' "after an addition under A-Z"
close_app
expect_settings '{"item":2}' "after an addition under A-Z"

# A changed title moves its record to its sorted place (the sort lasts only
# as long as the run: A-Z again).
start_app
press m
sleep 0.6
choose_sort 1
sleep 0.6
click_list_item 2 1 2        # a double click edits "Middle"
sleep 0.8
click_editor_title
press ctrl+a
type_text "Aardvark"
click_editor_accept
wait_for_titles '["Aardvark","Annabel Lee","Mary had a little lamb","Zebra"]' "after renaming \"Middle\" under A-Z"
texts_records | jq -e '.[0][1] == "Between"' >/dev/null || fail "the renamed entry lost its text: $(texts_records | jq -c '.[0]')"
click_collection_close
sleep 0.4
close_app
expect_settings '{"item":0}' "after renaming \"Middle\" under A-Z"

# Z-A in a new run, and a text added while the panel is open: it is stored
# at its sorted place and selected in the list.
start_app
press m
sleep 0.6
choose_sort 2
sleep 0.6
add_text "Nest" "Twigs"
wait_for_titles '["Zebra","Nest","Mary had a little lamb","Annabel Lee","Aardvark"]' "after an addition under Z-A"
close_app
expect_settings '{"item":1}' "after an addition under Z-A"
echo "e2e: both sorts reached texts.dat with the next change"

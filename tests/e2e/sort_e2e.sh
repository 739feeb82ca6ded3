#!/usr/bin/env bash
# Sorting: a right click in the collection list offers "Sort titles from
# A-Z" and "Sort titles from Z-A". A sort writes nothing by itself; the
# next change of the collection writes texts.dat in the sorted order, with
# a new text at its sorted place, loaded (the setting "item").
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

press m
sleep 0.6
choose_sort 1
sleep 0.6
click_collection_close
sleep 1
cmp -s "$TEXTS" "$E2E_WORK/texts-unsorted.dat" || fail "sorting wrote texts.dat"
add_text "Middle" "Between"
wait_for_titles '["Annabel Lee","Mary had a little lamb","Middle","Zebra"]' "after an addition under A-Z"
close_app
expect_settings '{"item":2}' "after an addition under A-Z"

# Z-A in a new run, and a text added while the panel is open: it is stored
# at its sorted place and selected in the list.
start_app
press m
sleep 0.6
choose_sort 2
sleep 0.6
add_text "Nest" "Twigs"
wait_for_titles '["Zebra","Nest","Middle","Mary had a little lamb","Annabel Lee"]' "after an addition under Z-A"
close_app
expect_settings '{"item":1}' "after an addition under Z-A"
echo "e2e: both sorts reached texts.dat with the next change"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Deleting: the loaded entry is selected when the collection panel opens, a
# Ctrl-click adds another; "Delete selected" asks "Delete selected items?":
# "Cancel" and Escape keep texts.dat, "Yes" and Space remove exactly those
# records. With nothing selected the program asks for a selection first.
# Deleting the rest with the Delete key empties texts.dat; M then answers
# with a message instead of an empty panel, and the next start edits and
# adds as usual.
# Usage: delete_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

start_app
for title in First Second; do
  set_clipboard "Body of $title"
  click_tool AddNew
  sleep 0.6
  click_editor_title
  press ctrl+a
  type_text "$title"
  click_editor_accept
done
wait_for_titles '["Second","First","Annabel Lee","Mary had a little lamb"]'

# "Second" is loaded and selected at the opening; add "Annabel Lee".
press m
sleep 0.6
click_list_item 2 1 1 ctrl
sleep 0.3
cp "$TEXTS" "$E2E_WORK/texts-before.dat"
click_delete_selected
wait_for_message_box "Delete selected items?"
click_message_button 2
click_delete_selected
wait_for_message_box "Delete selected items? (to be escaped)"
press Escape
wait_until "Escape did not close the message box" eval '! message_box_shown'
sleep 1
cmp -s "$TEXTS" "$E2E_WORK/texts-before.dat" || fail "\"Cancel\" or Escape in the confirmation changed texts.dat"
click_delete_selected
wait_for_message_box "Delete selected items? (again)"
click_message_button 1
wait_for_titles '["First","Mary had a little lamb"]' "after deleting two entries"
texts_records | jq -e '. == [["First","Body of First"],["Mary had a little lamb",.[1][1]]]' >/dev/null ||
  fail "the kept records changed: $(texts_records)"

# After a deletion nothing is selected.
cp "$TEXTS" "$E2E_WORK/texts-before.dat"
click_delete_selected
wait_for_message_box "Please select something first !"
click_message_button 1
cmp -s "$TEXTS" "$E2E_WORK/texts-before.dat" || fail "a deletion without a selection changed texts.dat"

# Everything, by Ctrl-clicks and the Delete key, confirmed with Space.
click_list_item 0 1 1 ctrl
click_list_item 1 1 1 ctrl
sleep 0.3
press Delete
wait_for_message_box "Delete selected items? (all)"
press space
wait_until "Space did not close the message box" eval '! message_box_shown'
wait_for_titles '[]' "after deleting every entry"
click_collection_close
sleep 0.4

press m
wait_for_message_box "There are no texts in the list."
# Beside "Ok" the box offers the day's backup; Enter keeps the empty list.
press Return
wait_until "Enter did not close the message box" eval '! message_box_shown'
close_app
[ "$(texts_records)" = "[]" ] || fail "texts.dat holds $(texts_records) after the close"
# An empty collection is no obstacle to the next start, nor to editing
# (which then stores a first entry) and adding.
start_app
click_tool Edit
sleep 0.6
click_editor_title
press ctrl+a
type_text "Fresh"
click_editor_body
press ctrl+a
type_text "A new start"
click_editor_accept
wait_for_titles '["Fresh"]' "after an edit with no texts"
set_clipboard "Added"
click_tool AddNew
sleep 0.6
click_editor_accept
wait_for_titles '["Untitled","Fresh"]' "after an addition"
close_app
[ "$(texts_records)" = '[["Untitled","Added"],["Fresh","A new start"]]' ] ||
  fail "texts.dat holds $(texts_records) after the close"
echo "e2e: exactly the confirmed entries were deleted"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Editing: "Edit the current text" opens the loaded entry; a new title and
# body and "Accept" change that record of texts.dat in place; "Cancel"
# leaves texts.dat as it was; the collection image is refused while the
# editor is open. A double click in the collection list edits
# the clicked entry.
# Usage: edit_text_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

start_app
mary=$(texts_records | jq -c '.[1]')

click_tool Edit
sleep 0.6
click_editor_title
press ctrl+a
type_text "Annabel"
click_editor_body
press ctrl+a
type_text "It was many and many a year ago"
press Return
type_text "in a kingdom by the sea"
click_editor_accept
wait_for_titles '["Annabel","Mary had a little lamb"]' "after accepting the edit"
texts_records | jq -e '.[0][1] == "It was many and many a year ago\r\nin a kingdom by the sea"' >/dev/null ||
  fail "the edited text was stored as $(texts_records | jq -c '.[0][1]')"
[ "$(texts_records | jq -c '.[1]')" = "$mary" ] || fail "the other entry changed"

cp "$TEXTS" "$E2E_WORK/texts-before-cancel.dat"
click_tool Edit
sleep 0.6
click_editor_title
press ctrl+a
type_text "Not kept"
click_editor_body
type_text "not kept either"
# The collection panel does not open over the editor.
click_tool Collection
wait_for_message_box "Accesible from main screen only"
click_message_button 1
click_editor_cancel
sleep 1
cmp -s "$TEXTS" "$E2E_WORK/texts-before-cancel.dat" || fail "\"Cancel\" changed texts.dat"

# A double click on the second title edits that entry; the list stays open
# under the editor and shows the changed title.
press m
sleep 0.6
click_list_item 1 1 2
sleep 0.8
click_editor_title
press ctrl+a
type_text "Mary"
click_editor_accept
wait_for_titles '["Annabel","Mary"]' "after an edit from the list"
[ "$(texts_records | jq -c '.[1][1]')" = "$(jq -c '.[1]' <<<"$mary")" ] || fail "the body of the entry edited from the list changed"
press Escape
sleep 0.4
close_app
expect_titles '["Annabel","Mary"]' "after the close"
echo "e2e: edits were stored in place, a cancelled one not at all"

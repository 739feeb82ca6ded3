#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Adding texts from the clipboard: xclip puts two lines on the clipboard,
# "Add new text to the collection from the clipboard" opens the editor with
# them under the title "Untitled", a typed title and "Accept" store the text
# as the first entry of texts.dat and load it; "Accept" with the title left
# alone stores "Untitled", and so does a blank one; "Cancel" stores nothing.
# Usage: add_text_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

default_titles='["Annabel Lee","Mary had a little lamb"]'
start_app
expect_titles "$default_titles" "at the first start"

# open_editor_with TEXT: TEXT on the clipboard, then the "Add new" image.
open_editor_with() {
  set_clipboard "$1"
  click_tool AddNew
  sleep 0.6
}

open_editor_with "$(printf 'Roses are red,\nviolets are blue.')"
click_editor_title
press ctrl+a
type_text "Roses"
click_editor_accept
wait_for_titles '["Roses","Annabel Lee","Mary had a little lamb"]' "after accepting a new text"
texts_records | jq -e '.[0][1] == "Roses are red,\r\nviolets are blue."' >/dev/null ||
  fail "the new text was stored as $(texts_records | jq -c '.[0][1]')"

# Beyond ASCII and beyond the Basic Multilingual Plane: the file holds each
# UTF-16 unit of the G clef as its own 3-byte sequence.
open_editor_with "Süßes 𝄞 сладко"
click_editor_accept
wait_for_titles '["Untitled","Roses","Annabel Lee","Mary had a little lamb"]' "after accepting with the title left alone"
texts_records | jq -e '.[0][1] == "Süßes 𝄞 сладко"' >/dev/null || fail "the second text was stored as $(texts_records | jq -c '.[0][1]')"
LC_ALL=C grep -q $'\xed\xa0\xb4\xed\xb4\x9e' "$TEXTS" || fail "texts.dat does not hold the G clef as two UTF-16 units"

cp "$TEXTS" "$E2E_WORK/texts-before-cancel.dat"
open_editor_with "Never stored"
click_editor_title
press ctrl+a
type_text "Dropped"
click_editor_cancel
sleep 1
cmp -s "$TEXTS" "$E2E_WORK/texts-before-cancel.dat" || fail "\"Cancel\" changed texts.dat"

# A blank title is stored as "Untitled"; blanks around a word stay; the
# title box takes no 26th character.
open_editor_with "Blank title"
click_editor_title
press ctrl+a
type_text "   "
click_editor_accept
wait_for_titles '["Untitled","Untitled","Roses","Annabel Lee","Mary had a little lamb"]' "after a blank title"
open_editor_with "Padded title"
click_editor_title
press ctrl+a
type_text " Padded "
click_editor_accept
wait_for_titles '[" Padded ","Untitled","Untitled","Roses","Annabel Lee","Mary had a little lamb"]' "after a padded title"
open_editor_with "Long title"
click_editor_title
press ctrl+a
type_text "abcdefghijklmnopqrstuvwxyz0123"
click_editor_accept
wait_for_titles '["abcdefghijklmnopqrstuvwxy"," Padded ","Untitled","Untitled","Roses","Annabel Lee","Mary had a little lamb"]' \
  "after typing 30 characters into the title"

# The accepted text is the loaded entry: item 0.
close_app
expect_settings '{"item":0}' "after adding"
expect_titles '["abcdefghijklmnopqrstuvwxy"," Padded ","Untitled","Untitled","Roses","Annabel Lee","Mary had a little lamb"]' \
  "after the close"
echo "e2e: texts added from the clipboard were stored first, a cancelled one not at all"

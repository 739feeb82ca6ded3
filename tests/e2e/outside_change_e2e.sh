#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# texts.dat changed by another program while the program runs: the table
# tool imports a text, the program tells the learner once and shows it in
# the list, and the program's next edit keeps it; a sync tool's rename of a
# new texts.dat over the old one is followed too; the close keeps both.
# Usage: outside_change_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

titles() { "$E2E_TABLE" dump "$TEXTS" | jq -c '[.records[] | .[0]]'; }
expect_titles() {
  local found
  for _ in $(seq 30); do
    found=$(titles)
    [ "$found" = "$1" ] && return 0
    sleep 0.1
  done
  fail "texts.dat holds $found, expected $1 ($2)"
}

start_fresh_app
expect_titles '["Annabel Lee","Mary had a little lamb"]' "the default collection"

# The table tool, while the program runs.
printf 'Imported while\nthe program ran\n' >"$E2E_WORK/WhileRunning.txt"
added=$("$E2E_TABLE" import "$TEXTS" "$E2E_WORK/WhileRunning.txt")
case "$added" in
  'added "WhileRunning"'*) ;;
  *) fail "the table tool said: $added" ;;
esac
expect_titles '["WhileRunning","Annabel Lee","Mary had a little lamb"]' "after the import"

# The program tells the learner once, in its message box.
answer_message_box Return "the change by another program"
expect_no_message_box

# The list shows the imported text.
click_tool Collection
sleep 0.5
click_list_item 0
sleep 0.6   # a plain click loads after the list's timer and closes the panel

# The program's next edit: the loaded text ("WhileRunning") gets a line.
click_tool Edit
sleep 0.4
click_editor_body
press ctrl+End
type_text " again"
click_editor_accept
sleep 0.5
expect_titles '["WhileRunning","Annabel Lee","Mary had a little lamb"]' "after the edit"
[ "$(texts_records | jq -c '.[0][1]')" = '"Imported while\r\nthe program ran again"' ] ||
  fail "the imported text holds $(texts_records | jq -c '.[0]') after the edit"

# A second import is followed too, and not told again; the close keeps it.
printf 'Second\n' >"$E2E_WORK/Later.txt"
"$E2E_TABLE" import "$TEXTS" "$E2E_WORK/Later.txt" >/dev/null
sleep 1
expect_no_message_box

# A sync tool's way: the new texts.dat is written under another name, then
# renamed over the old one; the program follows it as well.
cp "$TEXTS" "$E2E_WORK/texts.sync"
printf 'Synced\n' >"$E2E_WORK/Synced.txt"
"$E2E_TABLE" import "$E2E_WORK/texts.sync" "$E2E_WORK/Synced.txt" >/dev/null
mv "$E2E_WORK/texts.sync" "$TEXTS"
sleep 1
expect_no_message_box
close_app
expect_titles '["Synced","Later","WhileRunning","Annabel Lee","Mary had a little lamb"]' "after the close"

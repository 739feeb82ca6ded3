#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The data folder turns read-only while the program runs: deleting, adding
# and editing a text and exporting a page into the folder each report their
# error in the message box, the program keeps running and the files stay as
# they were. Once the folder can be written again, the close stores
# everything the learner did (including a sort). Then, read-only once more,
# the sort and the settings written at close report their errors and the
# program still ends normally; the collection is saved as a copy from the
# close's message, and the copy put back as texts.dat loads.
#
# Root writes into any folder, so as root the program runs as the user
# "nobody", for whom a folder without write permission is read-only.
# Usage: read_only_folder_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

if [ "$(id -u)" = 0 ]; then
  mkdir -p "$XDG_DATA_HOME"
  chmod 755 "$E2E_WORK"
  chown -R 65534:65534 "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME"
  # A copy of the program, in case the build folder is closed to others.
  install -m 755 "$E2E_APP" "$E2E_WORK/versewell"
  printf '#!/bin/sh\nexec setpriv --reuid=65534 --regid=65534 --clear-groups -- "%s" "$@"\n' "$E2E_WORK/versewell" \
    >"$E2E_WORK/as-nobody"
  chmod 755 "$E2E_WORK/as-nobody"
  E2E_APP=$E2E_WORK/as-nobody
fi

read_only() { chmod 444 "$DATA"/*; chmod 555 "$DATA"; }
writable() { chmod 755 "$DATA"; chmod 644 "$DATA"/*; }
keep_files() { cp "$TEXTS" "$E2E_WORK/texts-kept.dat"; cp "$SETTINGS" "$E2E_WORK/settings-kept.dat"; }
expect_files_kept() {
  cmp -s "$TEXTS" "$E2E_WORK/texts-kept.dat" || fail "texts.dat changed $1"
  cmp -s "$SETTINGS" "$E2E_WORK/settings-kept.dat" || fail "settings.dat changed $1"
  # The day's backups folder, once the folder was writable, is no new file.
  [ "$(find "$DATA" -mindepth 1 -not -path "$DATA/backups*" | wc -l)" = 2 ] ||
    fail "new files in the data folder $1: $(ls -A "$DATA")"
}
expect_running() {
  kill -0 "$APP_PID" 2>/dev/null || fail "the program ended $1"
}

# The editor's "Accept" and title field, the collection list, in window
# coordinates (the panels lie over the view area).
readonly ACCEPT_X=84 ACCEPT_Y=59 TITLE_X=150 TITLE_Y=113 LIST_X=300 LIST_Y=200

start_app
close_app
[ "$(texts_records | jq -c 'map(.[0])')" = '["Annabel Lee","Mary had a little lamb"]' ] ||
  fail "the first run did not write the default collection"

read_only
keep_files
start_app
expect_no_message_box "at a start in a read-only folder"

press m Delete                         # the current entry, "Annabel Lee"
answer_message_box space "Delete selected items?"
answer_message_box Return "the delete's write error"
expect_running "after a failed delete"
press Escape

set_clipboard $'Read-only line\nsecond line'
click_tool AddNew
click_at "$ACCEPT_X" "$ACCEPT_Y"
answer_message_box Return "the add's write error"
expect_running "after a failed add"

click_tool Edit
click_at "$TITLE_X" "$TITLE_Y"
press ctrl+a
xdotool type --delay 40 "Kept title"
click_at "$ACCEPT_X" "$ACCEPT_Y"
answer_message_box Return "the edit's write error"
expect_running "after a failed edit"

press m
click_at "$LIST_X" "$LIST_Y" 3
sleep 0.3
press Down Down Return                 # "Sort titles from Z-A": nothing is written yet
press Escape
expect_no_message_box "after a sort"

click_at $((E2E_VIEW_LEFT + 8)) $((E2E_VIEW_TOP + 8))   # the title strip's save image
wait_for_save_dialog
xdotool type --delay 20 "$DATA/page"
press Return
answer_message_box Return "the page's write error"
expect_running "after a failed export"
expect_files_kept "while the folder was read-only"

# The folder can be written again: the close stores what memory holds.
writable
close_app
records=$(texts_records)
expected='[["Mary had a little lamb"],["Kept title","Read-only line\r\nsecond line"]]'
[ "$(jq -c 'map(if .[0] == "Kept title" then . else [.[0]] end)' <<<"$records")" = "$expected" ] ||
  fail "texts.dat holds $records after the close, expected the sorted, edited collection $expected"
[ "$(settings_record)" != null ] || fail "settings.dat has no record after the close"

# Read-only once more: the sort and the settings at close report their errors.
read_only
keep_files
start_app
press m
click_at "$LIST_X" "$LIST_Y" 3
sleep 0.3
press Down Return                      # "Sort titles from A-Z"
press Escape
click_mode_label 4
click_tool Close
# texts.dat cannot take the sort: "Save a copy" (the first button) saves the
# collection elsewhere, to be put back as texts.dat.
answer_message_box Return "texts.dat's write error at close, with its offer of a copy"
wait_for_save_dialog "the copy of the collection"
press ctrl+a
xdotool type --delay 20 "$HOME/copy.dat"
press Return
answer_message_box Return "settings.dat's write error at close"
wait_for_exit
expect_files_kept "by a close in a read-only folder"
writable
[ -f "$HOME/copy.dat" ] || fail "no copy of the collection was saved"
copy=$("$E2E_TABLE" dump "$HOME/copy.dat" | jq -c '.records | map(.[0])')
[ "$copy" = '["Kept title","Mary had a little lamb"]' ] ||
  fail "the copy holds $copy, expected the collection sorted A-Z"
# Put back as texts.dat, the copy is the collection the next start shows.
cp "$HOME/copy.dat" "$TEXTS"
start_app
close_app
[ "$(texts_records | jq -c 'map(.[0])')" = "$copy" ] || fail "the copy put back as texts.dat did not load"
echo "e2e: every write into the read-only folder was reported, nothing was lost, the program kept running"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The disk fills up while the program runs: with no room for a whole
# collection (a file-size limit of 1 KB on the program, writes past it fail
# as on a full disk), adding a text reports the error in the message box
# and texts.dat keeps the old collection, whole and loadable. Once there is
# room again, the close stores the added text.
# Usage: full_disk_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

start_app
close_app
cp "$TEXTS" "$E2E_WORK/texts-kept.dat"
[ "$(stat -c %s "$TEXTS")" -gt 1024 ] || fail "the default collection fits in the limit"

# The limit is the soft one, so that it can be lifted while the program runs.
printf '#!/bin/bash\ntrap "" XFSZ\nulimit -S -f 1\nexec "%s" "$@"\n' "$E2E_APP" >"$E2E_WORK/full-disk"
chmod 755 "$E2E_WORK/full-disk"
E2E_APP=$E2E_WORK/full-disk

readonly ACCEPT_X=84 ACCEPT_Y=59   # the editor's "Accept"
start_app
set_clipboard $'Written at last\nonce there is room'
click_tool AddNew
click_at "$ACCEPT_X" "$ACCEPT_Y"
answer_message_box Return "the add's write error"
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended after the failed write"
expect_no_message_box "after the write error"
cmp -s "$TEXTS" "$E2E_WORK/texts-kept.dat" || fail "texts.dat changed while the disk was full"
[ "$(texts_records | jq -c 'map(.[0])')" = '["Annabel Lee","Mary had a little lamb"]' ] ||
  fail "texts.dat does not load as the old collection"
[ "$(find "$DATA" -mindepth 1 | wc -l)" = 2 ] || fail "a half-written file was left: $(ls -A "$DATA")"

prlimit --pid "$APP_PID" --fsize=unlimited
close_app
titles=$(texts_records | jq -c 'map(.[0])')
[ "$titles" = '["Untitled","Annabel Lee","Mary had a little lamb"]' ] ||
  fail "texts.dat holds $titles after the close, expected the added text in front"
echo "e2e: a full disk was reported, texts.dat stayed whole, and the close stored the added text"

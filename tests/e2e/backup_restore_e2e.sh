#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Backups and texts from files: a text imported from a shell appears in the
# list; the day's first write of texts.dat copies the collection as it was to
# backups/texts-YYYY-MM-DD.dat; "Restore a backup..." on the list's menu
# brings that copy back, keeping the collection it replaces; the texts go
# out to files again, never over a file that is there.
# Usage: backup_restore_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

start_app
close_app
[ ! -e "$DATA/backups" ] || fail "the first start made a backup"

printf 'Daffodils\r\nwandered lonely\n' >"$E2E_WORK/Daffodils.txt"
"$E2E_TABLE" import "$TEXTS" "$E2E_WORK/Daffodils.txt" >"$E2E_WORK/import.out" ||
  fail "the import failed: $(cat "$E2E_WORK/import.out")"
grep -q '^added "Daffodils" from ' "$E2E_WORK/import.out" || fail "the import did not say what it added"
expect_titles '["Daffodils","Annabel Lee","Mary had a little lamb"]' "after the import"
today_copy=$DATA/backups/texts-$(date +%F).dat
[ "$("$E2E_TABLE" dump "$today_copy" | jq -c '.records | length')" = 2 ] ||
  fail "the import's backup does not hold the two texts before it"
rm -r "$DATA/backups"

# The program's first write of the day: a deletion.
start_app
press m
sleep 0.6
click_title_filter
type_text "Annabel"            # selects "Annabel Lee" alone
click_delete_selected
answer_message_box space "Delete selected items?"
wait_for_titles '["Daffodils","Mary had a little lamb"]'
[ "$("$E2E_TABLE" dump "$today_copy" | jq -c '[.records[][0]]')" = '["Daffodils","Annabel Lee","Mary had a little lamb"]' ] ||
  fail "the day's copy does not hold the collection before the deletion"

# The menu's third entry opens the list of copies; Enter chooses the newest,
# and the question of what it changes is answered "Restore".
click_list_item 0 3
sleep 0.4
press Down Down Down Return
chooser=$(timeout $((E2E_WAIT_TICKS / 10)) xdotool search --sync --onlyvisible --name '^Restore a backup$' 2>/dev/null |
          head -n 1 || true)
[ -n "$chooser" ] || fail "the list of backups did not appear"
xdotool windowfocus --sync "$chooser"
sleep 0.3
press Return
answer_message_box Return "the restore's question of what changes"
wait_for_titles '["Daffodils","Annabel Lee","Mary had a little lamb"]' "after the restore"
[ "$(find "$DATA/backups" -name 'texts-*.dat' | wc -l)" = 2 ] ||
  fail "the restore did not keep the collection it replaced: $(ls "$DATA/backups")"
expect_no_message_box "after the restore"
click_collection_close
sleep 0.3
close_app

"$E2E_TABLE" export "$TEXTS" "$E2E_WORK/out" >/dev/null || fail "the export failed"
"$E2E_TABLE" export "$TEXTS" "$E2E_WORK/out" >/dev/null || fail "the second export failed"
[ "$(ls "$E2E_WORK/out" | wc -l)" = 6 ] || fail "the exports wrote $(ls "$E2E_WORK/out")"
cmp -s "$E2E_WORK/out/Daffodils.txt" <(printf 'Daffodils\r\nwandered lonely\r\n') ||
  fail "the exported text differs from the imported one"
echo "e2e: an imported text, the day's backup, its restore and the export"

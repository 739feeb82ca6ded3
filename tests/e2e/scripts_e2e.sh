#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Texts in several scripts: a Hebrew text with points, an Arabic line, a
# Cyrillic line and decomposed accents are pasted as a new text and shown in
# several modes; the exported page of "First letter" puts the Hebrew and the
# Arabic line into right-to-left blocks and keeps the Latin and Cyrillic
# lines as they were. With E2E_SHOTS set to a folder, a picture of every mode
# shown is saved there.
# Usage: scripts_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

hebrew='בְּרֵאשִׁית בָּרָא אֱלֹהִים, אֵת הַשָּׁמַיִם 1984.'
arabic='بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ'
cyrillic='Мгновенье чудное, пред мной'
accents=$(printf 'Cafe\xcc\x81 de\xcc\x81ja\xcc\x80 e\xcc\x81le\xcc\x80ve')

start_app
set_clipboard "$(printf '%s\n%s\n%s\n%s' "$hebrew" "$arabic" "$cyrillic" "$accents")"
click_tool AddNew
sleep 0.6
click_editor_accept
wait_until "the new text was not stored" test "$(texts_records | jq -r '.[0][1]' | head -c 4)" != "Anna"
sleep 0.5

shot() {
  [ -n "${E2E_SHOTS:-}" ] || return 0
  mkdir -p "$E2E_SHOTS"
  import -window root "$E2E_SHOTS/$1.png"
}
for mode in 1 2 3 4 5 6 7 8; do
  click_mode_label "$mode"
  sleep 0.4
  shot "mode-$mode"
done

click_mode_label 2                  # "First letter"
sleep 0.3
click_at $((E2E_VIEW_LEFT + 8)) $((E2E_VIEW_TOP + 8))
wait_for_save_dialog
type_text "$E2E_WORK/view"
press Return
page=$E2E_WORK/view.htm
wait_until "no page was written" test -s "$page"
sleep 0.3
page_fail() { fail "$1: $(cat -A "$page" | head -n 20)"; }
[ "$(grep -c '^<DIV dir="rtl">.*</DIV>'$'\r''$' "$page")" = 2 ] || page_fail "not two right-to-left blocks"
grep -q '^<DIV dir="rtl">ב' "$page" || page_fail "the Hebrew line does not start its block"
grep -q '^М ч, п м<BR>'$'\r''$' "$page" || page_fail "the Cyrillic line is not its first letters"
grep -q '^C d e'$'\xcc\x81''<BR>'$'\r''$' "$page" || page_fail "the accents line is not its first letters with their marks"

close_app
echo "e2e: four scripts shown and exported"

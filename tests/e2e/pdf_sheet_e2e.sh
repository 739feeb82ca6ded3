#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The practice sheet: in "Cover text" the title strip's save image opens the
# save dialog; a name typed with ".pdf" gets the PDF sheet whichever filter
# is chosen. Read back with pdftotext: the covered words are missing from the
# first page, the answer key on a later page has every word. With
# E2E_SHEET_SHOT set, the sheet's first page is saved there as a picture.
# Usage: pdf_sheet_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

start_app
click_mode_label 5                  # "Cover text"
sleep 0.3
click_at $((E2E_VIEW_LEFT + 8)) $((E2E_VIEW_TOP + 8))
wait_for_save_dialog
type_text "$E2E_WORK/sheet.pdf"
press Return

sheet=$E2E_WORK/sheet.pdf
wait_until "no sheet was written" test -s "$sheet"
sleep 0.3
[ "$(head -c 4 "$sheet")" = "%PDF" ] || fail "the sheet is not a PDF: $(head -c 40 "$sheet" | cat -A)"
[ ! -e "$E2E_WORK/sheet.pdf.htm" ] || fail "a page was written beside the sheet"
pdftotext -enc UTF-8 "$sheet" "$E2E_WORK/sheet.txt"
pages=$(tr -cd '\f' <"$E2E_WORK/sheet.txt" | wc -c)
[ "$pages" -ge 2 ] || fail "$pages pages"
key_page=$(awk 'BEGIN { RS = "\f" } /Answer key/ { print NR; exit }' "$E2E_WORK/sheet.txt")
[ -n "$key_page" ] && [ "$key_page" -ge 2 ] || fail "no answer key on its own page"
shown_words=$(awk -v k="$key_page" 'BEGIN { RS = "\f" } NR < k' "$E2E_WORK/sheet.txt" | tr -s ' \n' '\n\n' | sort -u)
key_words=$(awk -v k="$key_page" 'BEGIN { RS = "\f" } NR >= k' "$E2E_WORK/sheet.txt" | tr -s ' \n' '\n\n' | sort -u)
missing=$(comm -13 <(echo "$shown_words") <(echo "$key_words") | grep -c .)
[ "$missing" -gt 0 ] || fail "every word of the key is readable on the shown pages"
grep -q 'Annabel' <<<"$key_words" || fail "the loaded text is not in the key"
pdffonts "$sheet" | tail -n +3 | awk '$0 !~ / yes /' | grep -q . && fail "a font is not embedded: $(pdffonts "$sheet")"

if [ -n "${E2E_SHEET_SHOT:-}" ]; then
  pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$sheet" "${E2E_SHEET_SHOT%.png}" || true
fi

close_app
echo "e2e: sheet of $pages pages, $missing words only in the key"

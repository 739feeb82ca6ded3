#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Exporting the view: in "Cover text" the title strip's save image opens the
# save dialog; a file name typed without an extension gets "htm". The page
# holds the masked text as shown: grey colour tags around the covered
# words, no cover marks, CR LF line ends. With E2E_PAGE_SHOT set, a
# browser's picture of the page is saved there when chromium is installed.
# Usage: html_export_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

start_app
click_mode_label 5                  # "Cover text"
sleep 0.3
# The save image: the first 16 x 16 pixels of the title strip.
click_at $((E2E_VIEW_LEFT + 8)) $((E2E_VIEW_TOP + 8))
wait_for_save_dialog
type_text "$E2E_WORK/view"
press Return

page=$E2E_WORK/view.htm
wait_until "no page was written" test -s "$page"
sleep 0.3
page_fail() { fail "$1: $(cat -A "$page" | head -n 20)"; }
[ "$(head -n 1 "$page")" = $'<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 3.2 Final//EN">\r' ] || page_fail "no document type line"
[ "$(sed -n 4p "$page")" = $'<meta charset="utf-8"/>\r' ] || page_fail "the fourth line is not the meta line"
tail -c 9 "$page" | cmp -s - <(printf '</HTML>\r\n') || page_fail "the page does not end with </HTML> CR LF"
[ "$(grep -c $'\r$' "$page")" = "$(wc -l <"$page")" ] || page_fail "a line does not end with CR LF"
if grep -q $'\x03' "$page"; then page_fail "a cover mark is in the page"; fi
grey=$(grep -o '<FONT STYLE="color: #8B8B8B; background-color: #808080">' "$page" | wc -l)
closed=$(grep -o '</FONT>' "$page" | wc -l)
[ "$grey" -gt 0 ] || page_fail "no covered word in the page"
[ "$grey" = "$closed" ] || page_fail "$grey grey tags but $closed closing tags"
grep -q 'Annabel' "$page" || page_fail "the loaded text is not in the page"

# A picture of the page in a browser, when one is asked for (the README's).
if [ -n "${E2E_PAGE_SHOT:-}" ] && command -v chromium >/dev/null; then
  timeout 60 chromium --headless --no-sandbox --disable-gpu --screenshot="$E2E_PAGE_SHOT" --window-size=800,600 \
    "file://$page" >"$E2E_WORK/chromium.log" 2>&1 || true
fi

close_app
expect_settings '{"currentlabel":5}' "after the export"
echo "e2e: page written with $grey covered words"

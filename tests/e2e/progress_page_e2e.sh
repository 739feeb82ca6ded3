#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A learner drills the first text of the default collection (T, "Cover
# text" at amount 10, every first letter typed, one wrong), closes the
# result with Esc and opens the progress page with P: the page covers the
# view, Tab reaches the desired retention and Up raises it to 0.91, which
# lands in review.dat; Esc closes the page.
# versewell-table progress then reads the text as learned.
# Usage: progress_page_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT] [PAGE_SHOT]
# PAGE_SHOT: where to keep a picture of the screen with the page open.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
page_shot=${5:-}
e2e_init "$@"
start_xvfb

start_app
letters=$(texts_records | jq -r '.[0][1]' | python3 -c '
import re, sys
text = sys.stdin.read()
words = re.findall(r"[A-Za-z0-9\x27`\x80-\U0010FFFF]+", text)
print("".join(next(c for c in w if c.isalnum()) for w in words if any(c.isalnum() for c in w)).lower())')
wrong=$([ "${letters:2:1}" = q ] && echo z || echo q)
typed=${letters:0:2}$wrong${letters:3}

press c Right Right Right Right Right Right Right Right Right   # "Cover text", amount 10
press t
xdotool type --delay 15 "$typed"
wait_until "no progress file after the drill" bash -c "ls '$DATA'/progress*.dat >/dev/null 2>&1"
press Escape   # the result panel
sleep 0.3

window_geometry
view_w=$((WIN_W - 2 * E2E_VIEW_LEFT))
before=$(grab before "$E2E_VIEW_LEFT" 60 "$view_w" 300)
press p
sleep 0.5
page=$(grab page "$E2E_VIEW_LEFT" 60 "$view_w" 300)
[ -z "$page_shot" ] || import -window root "$page_shot"
apart=$(pixels_apart "$before" "$page")
[ "${apart%%.*}" -gt 5000 ] || fail "P did not bring up the page ($apart pixels changed)"

press Tab Up   # "Close" is focused; Tab reaches the desired retention
wait_until "review.dat was not written" test -s "$DATA/review.dat"
kept=$("$E2E_TABLE" dump "$DATA/review.dat" | jq -c '[[.fields[].name], .records]')
[ "$kept" = '[["retention"],[[91]]]' ] || fail "review.dat holds $kept"

press Escape
sleep 0.3
closed=$(grab closed "$E2E_VIEW_LEFT" 60 "$view_w" 300)
apart=$(pixels_apart "$page" "$closed")
[ "${apart%%.*}" -gt 5000 ] || fail "Esc did not close the page ($apart pixels changed)"
close_app

row=$("$E2E_TABLE" progress "$DATA" | sed -n 2p)
today=$(date +%F)
[[ "$row" == *",1,$today,"*",learned" ]] || fail "versewell-table progress reads \"$row\""
echo "e2e: the progress page opened after a drill with P, kept the retention 0.91 in review.dat, closed with Esc"

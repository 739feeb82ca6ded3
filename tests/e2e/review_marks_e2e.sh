#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A learner who has practised two of three texts starts the program: the
# title strip names the texts due for review, once, and the collection list
# marks each title as new, due or learned. The data folder is written by
# this flow: texts.dat and progress.dat as the program writes them, and the
# date is given through VERSEWELL_TODAY. The marks and the count are seen as
# their colours on the screen (amber for due, pale blue for new).
# Usage: review_marks_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
# With E2E_REVIEW_SHOTS=FOLDER the two screens are kept there.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

mkdir -p "$DATA"
# Stored order: new, due, learned. One drill with every word recalled puts
# the next review two days on.
python3 - "$DATA" <<'PY'
import hashlib, struct, sys
folder = sys.argv[1]
MEMO, INTEGER = 16, 3

def table(path, fields, records):
    out = struct.pack("<HH", 3, len(fields))
    for name, kind in fields:
        out += struct.pack("<H", len(name)) + name.encode() + struct.pack("<HHi", kind, 0, 0)
    out += struct.pack("<Hi", 0, len(records))
    for record in records:
        for (name, kind), value in zip(fields, record):
            if kind == INTEGER:
                out += struct.pack("<ii", 4, value)
            else:
                data = value.encode()
                out += struct.pack("<i", len(data)) + data
    open(path, "wb").write(out)

texts = [("Evening Song", "The sun goes down\r\nthe birds are still"),
         ("The Owed Poem", "Some lines I owe\r\nto memory"),
         ("Known by Heart", "These words I know\r\nby heart")]
table(folder + "/texts.dat", [("title", MEMO), ("text", MEMO)], texts)

def drill(text, when):
    title, body = text
    words = len(body.split())
    return [title, hashlib.sha256(body.encode()).hexdigest(), when, "first letters",
            5, 6, words, words, 0, 0, 40, ""]
fields = [(n, MEMO) for n in ("title", "hash", "when", "drill")] + \
         [(n, INTEGER) for n in ("mode", "amount", "words", "recalled", "wrong", "prompted", "seconds")] + \
         [("lines", MEMO)]
table(folder + "/progress.dat", fields,
      [drill(texts[1], "2026-12-10T12:00:00Z"), drill(texts[2], "2026-12-11T12:00:00Z")])
PY

# amber_in PICTURE: how many pixels of the due mark's amber it holds.
amber_in() {
  convert "$1" -fuzz 12% -fill black +opaque 'rgb(232,168,56)' -fill white -opaque 'rgb(232,168,56)' \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
blue_in() {
  convert "$1" -fuzz 12% -fill black +opaque 'rgb(128,176,224)' -fill white -opaque 'rgb(128,176,224)' \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
keep() { [ -z "${E2E_REVIEW_SHOTS:-}" ] || import -window root "$E2E_REVIEW_SHOTS/$1.png"; }
# The left part of the title strip, after its two images.
strip_amber() { amber_in "$(grab strip 90 43 260 16)"; }

# 11 December: nothing due yet, so nothing is named.
export VERSEWELL_TODAY=2026-12-11
start_app
sleep 0.5
[ "$(strip_amber)" -lt 10 ] || fail "the title strip names due texts on 11 December"
close_app

# 12 December: "The Owed Poem" has come due.
export VERSEWELL_TODAY=2026-12-12
start_app
wait_until "the title strip names no due text" test "$(strip_amber)" -gt 40
keep start
press m
sleep 0.5
window_geometry
# The marks stand at the right of each 18-pixel row; the selected row (the
# loaded text, first) shows its mark in the selection's colours, so the
# selection moves down a row (the arrow keys only select) before the first
# row is looked at.
row() { grab "row$1" $((WIN_W - 48 - 90)) $((E2E_VIEW_TOP + 18 * $1)) 90 18; }
[ "$(amber_in "$(row 1)")" -gt 10 ] || fail "no due mark on the second title"
[ "$(amber_in "$(row 2)")" -lt 5 ] && [ "$(blue_in "$(row 2)")" -lt 5 ] ||
  fail "the learned title is marked as due or new"
keep list
press Down Down
sleep 0.3
[ "$(blue_in "$(row 0)")" -gt 10 ] || fail "no new mark on the first title"
[ "$(amber_in "$(row 1)")" -gt 10 ] || fail "the due mark went with the selection"
press Escape
close_app
echo "e2e: one text due on 12 December, named in the title strip and marked in the list"

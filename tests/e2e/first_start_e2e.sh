#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A learner's first start: the program writes the default collection and an
# empty settings file, shows an 800 x 600 window in the middle of the
# screen, and at close stores the first-start settings and nothing else.
# Usage: first_start_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

[ ! -e "$DATA" ] || fail "the data folder exists before the first start"
start_app

size=$(stat -c %s "$TEXTS")
[ "$size" = 2197 ] || fail "texts.dat has $size bytes, expected the default 2197"
titles=$(texts_records | jq -c 'map(.[0])')
[ "$titles" = '["Annabel Lee","Mary had a little lamb"]' ] || fail "the default collection holds $titles"
cp "$TEXTS" "$E2E_WORK/texts-at-start.dat"

# settings.dat is made at start with its 21 fields and no record.
fields=$("$E2E_TABLE" dump "$SETTINGS" | jq -c '[.fields[].name]')
expected_fields='["left","top","width","height","fontsize","maximized","item","bold","italic","linenumbers","showline","showonclick","fontcolor","backgroundcolor","backgroundimageindex","currentlabel","uniform","trackposition","trackmax","toolbar","hints"]'
[ "$fields" = "$expected_fields" ] || fail "settings.dat has the fields $fields"
[ "$(settings_record)" = null ] || fail "settings.dat holds a record before the first close"

window_geometry
[ "$WIN_W x $WIN_H" = "800 x 600" ] || fail "the window is $WIN_W x $WIN_H, expected 800 x 600"
[ "$WIN_X $WIN_Y" = "240 212" ] || fail "the window stands at $WIN_X $WIN_Y, expected centred at 240 212"

close_app

expect_settings '{"left":240,"top":212,"width":800,"height":600,"fontsize":10,"maximized":0,"item":0,
  "bold":false,"italic":false,"linenumbers":true,"showline":false,"showonclick":false,
  "fontcolor":0,"backgroundcolor":-16777211,"backgroundimageindex":1,"currentlabel":1,
  "uniform":false,"trackposition":1,"trackmax":10,"toolbar":true,"hints":true}' "the first-start values"
cmp -s "$TEXTS" "$E2E_WORK/texts-at-start.dat" || fail "texts.dat changed at close"
echo "e2e: first start wrote the default collection and, at close, the first-start settings"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Close, start again, find everything as it was, with the collection and
# the options changed too: a learner adds a text from the clipboard,
# deletes another, loads a third, picks the "Text2" scheme, bold, italic,
# no line numbers, no hints, whole-line reveal on click, a mode, an amount,
# "Spread evenly" and a smaller font, and closes. The second start shows
# the "Text2" picture behind the text, and its close stores the very same
# settings, with texts.dat untouched.
# Usage: start_again_collection_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

start_app
set_clipboard "$(printf 'Thou still unravish'"'"'d bride of quietness,\nThou foster-child of silence and slow time')"
click_tool AddNew
sleep 0.6
click_editor_title
press ctrl+a
type_text "Ode"
click_editor_accept
wait_for_titles '["Ode","Annabel Lee","Mary had a little lamb"]'

# "Ode" is selected at the opening: take it out of the selection, select
# "Mary had a little lamb" and delete it; then load "Annabel Lee".
press m
sleep 0.6
click_list_item 0 1 1 ctrl
click_list_item 2 1 1 ctrl
sleep 0.3
press Delete
wait_for_message_box "Delete selected items?"
click_message_button 1
wait_for_titles '["Ode","Annabel Lee"]' "after the deletion"
click_list_item 1
sleep 0.8

click_tool Options
sleep 0.5
click_scheme Text2
for option in Bold Italic LineNumbers Hints; do
  click_option "$option"
  sleep 0.3
done
click_options_close
sleep 0.3
press w h
click_mode_label 4                  # "Blanks"
press Right Right                   # amount 3
press e                             # "Spread evenly"
press KP_Subtract                   # font 9
close_app
left_as=$(settings_record)
expect_settings '{"item":1,"backgroundimageindex":0,"backgroundcolor":5719357,"fontcolor":15921906,"bold":true,"italic":true,"linenumbers":false,"hints":false,"showline":true,"showonclick":true,"currentlabel":4,"trackposition":3,"uniform":true,"fontsize":9}' \
  "after the first run"
cp "$TEXTS" "$E2E_WORK/texts-first-run.dat"

start_app
# The empty first line of the view shows only the two colours of the
# "Text2" picture.
colours=$(convert "$(grab first-line $((E2E_TEXT_LEFT + 300)) $((E2E_TEXT_TOP + 2)) 40 4)" -unique-colors -depth 8 txt:- |
          awk 'NR > 1 { print $3 }' | sort -u | tr '\n' ' ')
[ "$colours" = "#3D4557 #485060 " ] || fail "the view's background shows $colours, not the \"Text2\" picture"
close_app
found=$(settings_record)
[ "$found" = "$left_as" ] || fail "the second close stored $found, the first $left_as"
cmp -s "$TEXTS" "$E2E_WORK/texts-first-run.dat" || fail "texts.dat changed between the runs"
echo "e2e: the collection, the scheme and the options were as they were left after a new start"

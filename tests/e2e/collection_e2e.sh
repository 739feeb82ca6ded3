#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The learner's collection: copy a text, add it from the clipboard under a
# title of one's own, open the collection with M, delete what a filter
# selects, sort by a right click, edit an entry by a double click, select
# several with Ctrl and delete them, and lose nothing when the data folder
# cannot be written for a while. Every change is checked in texts.dat.
# Usage: collection_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

# Places on the panels of the 800 x 600 window, in window coordinates.
readonly TITLE_BOX="96 113" ACCEPT="85 59"
readonly FILTER_BOX="705 531" DELETE_SELECTED="218 531"
row_y() { echo $((E2E_VIEW_TOP + 18 * $1 + 9)); }   # list item N, 18 px each

titles() { "$E2E_TABLE" dump "$TEXTS" | jq -c '[.records[] | .[0]]'; }
# Waits a while for texts.dat to hold these titles, on a busy machine.
expect_titles() {
  local found
  for _ in $(seq 30); do
    found=$(titles)
    [ "$found" = "$1" ] && return 0
    sleep 0.1
  done
  fail "texts.dat holds $found, expected $1 ($2)"
}
# When texts.dat was last written.
texts_stamp() { stat -c %Z.%z "$TEXTS"; }

start_fresh_app
expect_titles '["Annabel Lee","Mary had a little lamb"]' "the default collection"

# Add from the clipboard, named, accepted: the first entry.
set_clipboard $'Roses are red\nViolets are blue'
click_tool AddNew
sleep 0.3
read -r x y <<<"$TITLE_BOX"; click_at "$x" "$y"
press ctrl+a
xdotool type --delay 60 "Roses"
read -r x y <<<"$ACCEPT"; click_at "$x" "$y"
sleep 0.5
expect_titles '["Roses","Annabel Lee","Mary had a little lamb"]' "after Accept"
[ "$(texts_records | jq -c '.[0]')" = '["Roses","Roses are red\r\nViolets are blue"]' ] ||
  fail "the new entry holds $(texts_records | jq -c '.[0]')"

# M opens the collection; the filter selects "lamb"; "Delete selected",
# confirmed with Space, removes it.
press m
sleep 0.3
read -r x y <<<"$FILTER_BOX"; click_at "$x" "$y"
xdotool type --delay 60 "LAMB"
read -r x y <<<"$DELETE_SELECTED"; click_at "$x" "$y"
sleep 0.4
press space
sleep 0.4
expect_titles '["Roses","Annabel Lee"]' "after deleting what the filter selected"

# Sort Z-A from the list's menu: the file keeps its order until the next
# write. A double click edits "Annabel Lee"; Accept stores it in place and
# writes the sorted order; the panel stays open.
before=$(texts_stamp)
click_at 200 "$(row_y 0)" 3
sleep 0.4
press Down Down Return
sleep 0.5
[ "$(texts_stamp)" = "$before" ] || fail "the sort wrote texts.dat"
click_at 200 "$(row_y 1)" 1 2
sleep 0.4
read -r x y <<<"$TITLE_BOX"; click_at "$x" "$y"
press End
xdotool type --delay 60 " 2"
read -r x y <<<"$ACCEPT"; click_at "$x" "$y"
sleep 0.5
expect_titles '["Roses","Annabel Lee 2"]' "after the edit"

# Add two more; the panel opens with the loaded entry ("Beta") selected,
# Ctrl-click adds "Alpha"; Delete, Escape in the box first (nothing goes),
# then Delete and Space.
press Escape
for title in Alpha Beta; do
  set_clipboard "$title text"
  click_tool AddNew
  sleep 0.3
  read -r x y <<<"$TITLE_BOX"; click_at "$x" "$y"
  press ctrl+a
  xdotool type --delay 60 "$title"
  read -r x y <<<"$ACCEPT"; click_at "$x" "$y"
  sleep 0.5
done
expect_titles '["Roses","Beta","Annabel Lee 2","Alpha"]' "two more in Z-A order"
press m
sleep 0.3
xdotool keydown ctrl
click_at 200 "$(row_y 3)"
xdotool keyup ctrl
press Delete
sleep 0.4
press Escape
sleep 0.4
expect_titles '["Roses","Beta","Annabel Lee 2","Alpha"]' "after Escape in the confirmation"
press Delete
sleep 0.4
press space
sleep 0.4
expect_titles '["Roses","Annabel Lee 2"]' "after deleting the Ctrl-clicked entries"
press Escape

# A data folder that cannot be written: the accepted text stays in memory
# and the box says so; once the folder is back, the close stores it.
mv "$DATA" "$DATA.away"
touch "$DATA"
set_clipboard "kept"
click_tool AddNew
sleep 0.3
read -r x y <<<"$ACCEPT"; click_at "$x" "$y"
sleep 0.5
press Return
rm "$DATA"
mv "$DATA.away" "$DATA"
expect_titles '["Roses","Annabel Lee 2"]' "while the folder could not be written"
close_app
expect_titles '["Untitled","Roses","Annabel Lee 2"]' "after the close"
echo "e2e: the collection kept every change"

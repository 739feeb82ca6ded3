#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Filtering: M opens the collection panel, the typed part of a title
# selects every title holding it (ASCII letters in either case); a click on
# the found title loads it, and so do the arrow keys and Enter; the setting
# "item" shows which one was loaded after the close.
# That the filter selected exactly the matching titles shows in what
# "Delete selected" then removes from texts.dat.
# Usage: filter_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

start_app
# Three entries: "Lamb stew", "Annabel Lee", "Mary had a little lamb".
set_clipboard "Slowly cooked"
click_tool AddNew
sleep 0.6
click_editor_title
press ctrl+a
type_text "Lamb stew"
click_editor_accept
wait_for_titles '["Lamb stew","Annabel Lee","Mary had a little lamb"]'

# "lee" finds "Annabel Lee" only; a click on it loads it.
press m
sleep 0.6
click_title_filter
type_text "lee"
sleep 0.3
click_list_item 1
sleep 0.8
close_app
expect_settings '{"item":1}' "after loading the title found by \"lee\""

# The arrow keys only move in the list; Enter loads.
start_app
press m
sleep 0.6
press Down
sleep 0.4
press Return
sleep 0.8
close_app
expect_settings '{"item":2}' "after Down and Enter from \"Annabel Lee\""

# "LA" finds both titles with "la" in them and not "Annabel Lee".
start_app
press m
sleep 0.6
click_title_filter
type_text "LA"
sleep 0.3
click_delete_selected
wait_for_message_box "Delete selected items?"
click_message_button 1
wait_for_titles '["Annabel Lee"]' "after deleting what \"LA\" selected"
click_collection_close
sleep 0.4
close_app
echo "e2e: the filter found the titles holding the typed text"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program in its own X server with a Russian keyboard
# layout, gives its commands with real key events on the keys marked with
# the Latin letters (and then Dvorak's punctuation on letter places, which
# must do nothing), closes it, and checks the settings record it wrote.
# Usage: keys_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb   # -noreset: the server keeps the layout when setxkbmap leaves

# Cyrillic letters only: the keys marked C, E, A give с, у, ф.
setxkbmap -display "$DISPLAY" ru

start_app
press Cyrillic_es                       # C: "Cover text"
press Right Right                       # amount 3
press KP_Multiply KP_Add KP_Add KP_Subtract   # font 12, 13, 14, 13
press minus plus                        # the main block's - and + do nothing
press Cyrillic_u                        # E: "Spread evenly" on
press Return                            # the mode bar hides
press Down                              # "Beginnings"
press Cyrillic_ef                       # A: "Show all"
# A Latin layout with punctuation where QWERTY has letters: Dvorak's full
# stop and comma sit where E and W are, and they are no letters.
setxkbmap -display "$DISPLAY" us dvorak
press period comma
close_app

expect_settings '{"currentlabel":1,"trackposition":3,"fontsize":13,"uniform":true,"toolbar":false,"showline":false}' \
  "after the keys under a Russian layout"
echo "e2e: keys under a Russian layout acted by their place"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every mode chosen from the keyboard, each case in its own run of the
# program: the letter keys act as presses on their labels, S and F alternate
# between the two modes of their pair, Up and Down step through the modes
# and wrap around. The chosen mode is what settings.dat names after the
# close.
# Usage: mode_keys_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

# expected mode | keys (every run starts in "Show all")
cases=(
  "1|c a"
  "1|c ctrl+a"
  "2|f"
  "3|f f"
  "2|f f f"
  "4|l"
  "5|c"
  "6|b"
  "7|s"
  "8|s s"
  "8|Up"
  "1|Up Down"
  "3|Down Down"
  "4|shift+l"
)
for case in "${cases[@]}"; do
  expected=${case%%|*}
  read -r -a keys <<<"${case#*|}"
  start_fresh_app
  press "${keys[@]}"
  close_app
  expect_settings "{\"currentlabel\":$expected}" "after the keys ${keys[*]}"
done
echo "e2e: every mode chosen by its key was stored"

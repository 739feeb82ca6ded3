#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The view's font size changed by the keypad keys + - * and by the tool
# images "Increase font" and "Decrease font", between 5 and 20 points; the
# + (=) and - of the main key block, with or without Ctrl, act as the
# keypad's, and Ctrl+0 as keypad *. Each case in its own run of the
# program (the size at start is 10), checked through "fontsize".
# Usage: font_size_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

# expected size | keys
cases=(
  "11|KP_Add"
  "7|KP_Subtract KP_Subtract KP_Subtract KP_Add KP_Subtract"
  "12|KP_Add KP_Add KP_Add KP_Add KP_Multiply"
  "20|KP_Add KP_Add KP_Add KP_Add KP_Add KP_Add KP_Add KP_Add KP_Add KP_Add KP_Add KP_Add"
  "5|KP_Subtract KP_Subtract KP_Subtract KP_Subtract KP_Subtract KP_Subtract KP_Subtract"
  "12|plus minus equal shift+equal"
  "9|ctrl+equal ctrl+minus ctrl+minus"
  "12|KP_Add ctrl+0"
)
for case in "${cases[@]}"; do
  read -r -a keys <<<"${case#*|}"
  start_fresh_app
  press "${keys[@]}"
  close_app
  expect_settings "{\"fontsize\":${case%%|*}}" "after the keys ${keys[*]}"
done

start_fresh_app
click_tool IncreaseFont
click_tool DecreaseFont
click_tool IncreaseFont
click_tool IncreaseFont
close_app
expect_settings '{"fontsize":12}' "after three presses on \"Increase font\" and one on \"Decrease font\""

# A quick double press counts twice, like two presses.
start_fresh_app
click_tool DecreaseFont 2
close_app
expect_settings '{"fontsize":8}' "after a double press on \"Decrease font\""
echo "e2e: the font size set by the keypad and the tool images was stored"

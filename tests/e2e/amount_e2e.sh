#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The amount, from 1 to 10, set by dragging the amount bar's thumb, by
# clicks on the bar beside the thumb (one step toward the pointer) and by
# the Right and Left keys; each case in its own run of the program, checked
# through "trackposition" in settings.dat after the close.
# Usage: amount_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

# Every run starts at amount 1.
check_amount() {
  close_app
  expect_settings "{\"trackposition\":$1,\"trackmax\":10}" "$2"
}

start_fresh_app
drag_from_to "$(amount_x 1)" "$(amount_y)" "$(amount_x 6)" "$(amount_y)"
check_amount 6 "after dragging the thumb to the sixth mark"

start_fresh_app
drag_from_to "$(amount_x 1)" "$(amount_y)" "$(($(amount_x 10) + 150))" "$(amount_y)"   # far past the end
check_amount 10 "after dragging the thumb past the bar's end"

start_fresh_app
click_at "$(amount_x 9)" "$(amount_y)"
click_at "$(amount_x 10)" "$(amount_y)"
click_at "$(amount_x 2)" "$(amount_y)"
check_amount 2 "after two clicks right of the thumb and one left of it"

# expected amount | keys
cases=(
  "1|Left"
  "3|Right Right Right Left"
  "10|Right Right Right Right Right Right Right Right Right Right Right Right"
)
for case in "${cases[@]}"; do
  read -r -a keys <<<"${case#*|}"
  start_fresh_app
  press "${keys[@]}"
  check_amount "${case%%|*}" "after the keys ${keys[*]}"
done
echo "e2e: the amount set by the bar and by the arrow keys was stored"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Full screen by F11 and by a double click on the window background, and
# back: the window covers the whole screen with its edge just off it, comes
# back to its earlier place, and settings.dat stores "maximized" and the
# normal bounds.
# Usage: full_screen_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

full_screen="0 0 $((E2E_SCREEN_W + 5)) $((E2E_SCREEN_H + 5))"
normal="240 212 800 600"

# shellcheck disable=SC2086
{
  start_app
  click_at "$E2E_BACKGROUND_X" "$E2E_BACKGROUND_Y" 1 2
  wait_for_geometry $full_screen
  click_at "$E2E_BACKGROUND_X" "$E2E_BACKGROUND_Y" 1 2
  wait_for_geometry $normal
  press F11
  wait_for_geometry $full_screen
  press F11
  wait_for_geometry $normal
  close_app
  expect_settings '{"maximized":0,"left":240,"top":212,"width":800,"height":600}' \
    "after full screen and back, twice"

  # Closed in full screen, the file keeps the bounds of the last close in
  # the normal state.
  start_app
  press F11
  wait_for_geometry $full_screen
  close_app   # the close image follows the right edge
  expect_settings '{"maximized":1,"left":240,"top":212,"width":800,"height":600}' \
    "after closing in full screen"
}
echo "e2e: full screen by F11 and by a double click, and back"

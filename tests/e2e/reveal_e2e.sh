#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checking a word without rereading: the pointer over a masked word shows
# the plain word in the reveal box, laid exactly over the masked one, and
# the box goes when the pointer leaves; with "Reveal the whole line not
# only a word" (W) the box covers the line from its start; with "Reveal
# text on click instead of hover" (H) only a held button shows it. Quick
# reveal, by the image held down and by Space held, shows the whole plain
# text and the counter of "Show all", and puts the masked view back
# unchanged. No stored file can tell these apart, so they are checked on
# the screen: regions of the view before, during and after.
# Usage: reveal_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

# The top of the text view (the hint band, at its bottom, stays out) and
# the counter at the right of the title strip.
view_w=600 view_h=120
grab_view() { grab "$1" "$E2E_TEXT_LEFT" "$E2E_TEXT_TOP" "$view_w" "$view_h"; }
grab_counter() { grab "$1" $((E2E_VIEW_LEFT + 706 - 120)) "$E2E_VIEW_TOP" 120 16; }
rest_pointer() { move_to "$E2E_BACKGROUND_X" "$E2E_BACKGROUND_Y"; sleep 0.4; }

start_app
rest_pointer
plain=$(grab_view plain)
plain_counter=$(grab_counter plain-counter)

# The line height, from the plain text: the first view line is empty, and
# the smallest step between the tops of two lines of ink (a descender
# joins its line) is one line.
h=$(dark_rows "$plain" | awk 'NR == 1 || $1 > prev + 3 { starts[n++] = $1 } { prev = $1 }
                              END { for (i = 1; i < n; i++) if (h == "" || starts[i] - starts[i - 1] < h) h = starts[i] - starts[i - 1]; print h }')
[ -n "$h" ] && [ "$h" -ge 8 ] && [ "$h" -le 40 ] || fail "no line height found in the view ($h)"

press l Right Right Right Right Right Right Right Right Right   # "Blanks", every word
rest_pointer
masked=$(grab_view masked)
masked_counter=$(grab_counter masked-counter)
[ "$(pixels_apart "$plain" "$masked")" -gt 0 ] || fail "the words of \"Blanks\" at amount 10 are not masked"

# expect_box PICTURE LEFT [MINWIDTH]: the reveal box, a rectangle with a
# black edge, stands on the second view line (the first line of text) from
# LEFT, and its inside shows the plain text as the view draws it.
expect_box() {
  local box w bh x y dark off edge inside
  box=$(changed_box "$masked" "$1")
  IFS='x+' read -r w bh x y <<<"$box"
  [ "$w" -gt 0 ] || fail "no reveal box over the word"
  [ "$x $y" = "$2 $((h - 2))" ] || fail "the reveal box stands at $x,$y in the view, expected $2,$((h - 2))"
  [ "$w" -ge "${3:-8}" ] && [ "$bh" -ge "$h" ] || fail "the reveal box is $w x $bh"
  for edge in "${w}x1+$x+$y" "1x${bh}+$x+$y"; do
    [ "$(convert "$1" -crop "$edge" -colorspace gray -format '%[fx:maxima < 0.25]' info:)" = 1 ] ||
      fail "the reveal box has no black edge ($edge)"
  done
  inside="$((w - 2))x$((bh - 2))+$((x + 1))+$((y + 1))"
  convert "$1" -crop "$inside" +repage -colorspace gray -threshold 50% "$E2E_WORK/box.png"
  convert "$plain" -crop "$inside" +repage -colorspace gray -threshold 50% "$E2E_WORK/word.png"
  dark=$(convert "$E2E_WORK/word.png" -negate -format '%[fx:round(mean*w*h)]' info:)
  off=$(pixels_apart "$E2E_WORK/box.png" "$E2E_WORK/word.png")
  [ "$dark" -gt 20 ] && [ "$off" -lt $((dark / 4)) ] ||
    fail "the reveal box does not show the plain text ($off of $dark ink pixels differ)"
}

# Hover: the first word of the first text line.
word_x=$((E2E_TEXT_LEFT + E2E_TEXT_MARGIN + 20)) word_y=$((E2E_TEXT_TOP + h + h / 2))
move_to "$word_x" "$word_y"
sleep 0.4
expect_box "$(grab_view hover)" $((E2E_TEXT_MARGIN - 2))
# Right of the line's last word: nothing to reveal, the box goes.
move_to $((E2E_TEXT_LEFT + 550)) "$word_y"
sleep 0.4
[ "$(pixels_apart "$masked" "$(grab_view past-end)")" = 0 ] || fail "the reveal box stayed right of the line's end"
move_to "$word_x" "$word_y"
sleep 0.4
expect_box "$(grab_view hover-again)" $((E2E_TEXT_MARGIN - 2))
rest_pointer
[ "$(pixels_apart "$masked" "$(grab_view left)")" = 0 ] || fail "the reveal box stayed when the pointer left the view"

# W: the whole line from its start, wherever the pointer is on it.
press w
move_to $((word_x + 60)) "$word_y"
sleep 0.4
expect_box "$(grab_view whole-line)" $((E2E_TEXT_MARGIN - 2)) 60
press w
rest_pointer

# Quick reveal with the image held down: the plain text and the counter of
# "Show all"; released, the masked view as it was.
click_tool_down() {
  local pos
  read -r -a pos <<<"${E2E_TOOLS[$1]}"
  move_to $((WIN_W - 800 + pos[0] + 14)) $((pos[1] + 14))
  xdotool mousedown 1
}
click_tool_down QuickReveal
sleep 0.5
[ "$(pixels_apart "$plain" "$(grab_view image-down)")" = 0 ] || fail "the image held down does not show the plain text"
[ "$(pixels_apart "$plain_counter" "$(grab_counter image-down-counter)")" = 0 ] ||
  fail "the counter during a quick reveal is not that of \"Show all\""
xdotool mouseup 1
rest_pointer
[ "$(pixels_apart "$masked" "$(grab_view image-up)")" = 0 ] || fail "the release did not put the masked view back"
[ "$(pixels_apart "$masked_counter" "$(grab_counter image-up-counter)")" = 0 ] || fail "the release did not put the counter back"
# Released away from the image, the release still ends the reveal.
click_tool_down QuickReveal
sleep 0.5
[ "$(pixels_apart "$plain" "$(grab_view image-down-2)")" = 0 ] || fail "the image held down again does not show the plain text"
move_to "$E2E_BACKGROUND_X" "$E2E_BACKGROUND_Y"
xdotool mouseup 1
sleep 0.4
[ "$(pixels_apart "$masked" "$(grab_view image-up-away)")" = 0 ] || fail "a release away from the image did not put the masked view back"

# Quick reveal with Space held (its repeats do nothing more).
xdotool keydown space
sleep 0.8
[ "$(pixels_apart "$plain" "$(grab_view space-down)")" = 0 ] || fail "Space held does not show the plain text"
[ "$(pixels_apart "$plain_counter" "$(grab_counter space-down-counter)")" = 0 ] ||
  fail "the counter while Space is held is not that of \"Show all\""
xdotool keyup space
sleep 0.4
[ "$(pixels_apart "$masked" "$(grab_view space-up)")" = 0 ] || fail "releasing Space did not put the masked view back"
[ "$(pixels_apart "$masked_counter" "$(grab_counter space-up-counter)")" = 0 ] || fail "releasing Space did not put the counter back"

# H: hovering shows nothing; a held button (left or right) shows the box,
# which stays on the pressed word while the pointer moves; the release hides it.
press h
move_to "$word_x" "$word_y"
sleep 0.4
[ "$(pixels_apart "$masked" "$(grab_view click-hover)")" = 0 ] || fail "the box came on hover with reveal on click"
for button in 1 3; do
  move_to "$word_x" "$word_y"
  xdotool mousedown "$button"
  sleep 0.4
  pressed=$(grab_view "pressed-$button")
  expect_box "$pressed" $((E2E_TEXT_MARGIN - 2))
  move_to "$word_x" $((word_y + 3 * h))
  sleep 0.4
  [ "$(pixels_apart "$pressed" "$(grab_view "held-$button")")" = 0 ] || fail "the box left the pressed word while button $button was held"
  xdotool mouseup "$button"
  sleep 0.4
  [ "$(pixels_apart "$masked" "$(grab_view "released-$button")")" = 0 ] || fail "the box stayed after button $button was released"
done
rest_pointer
close_app
expect_settings '{"showonclick":true,"showline":false}' "after H, and W twice"
echo "e2e: hover, whole-line, quick and click reveal showed the plain text in place"

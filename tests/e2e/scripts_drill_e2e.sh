#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A learner drills a text in two scripts without the space the Latin ones
# put between words: two lines of a Chinese quatrain, every character a word
# of its own, and a Hebrew line with three Latin words and a number. "Cover
# text" at amount 10 hides every word; the first letters are typed with real
# key events (the characters themselves for Chinese, as an input method
# commits them), one of them wrong, and the drill's record counts each
# character and each word once.
# Usage: scripts_drill_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

quatrain1='床前明月光，疑是地上霜。'
quatrain2='舉頭望明月，低頭思故鄉。'
hebrew='שָׁלוֹם New York City 2024 עוֹלָם'

start_app
set_clipboard "$(printf '%s\n%s\n%s' "$quatrain1" "$quatrain2" "$hebrew")"
click_tool AddNew
sleep 0.6
click_editor_accept
stored_first() { texts_records | jq -e '.[0][1] | startswith("床")' >/dev/null; }
wait_until "the new text was not stored" stored_first
sleep 0.5

press c Right Right Right Right Right Right Right Right Right   # "Cover text", amount 10
press t
sleep 0.3
# Every character of the quatrain but the punctuation; the seventh typed
# wrong (地 for 是).
xdotool type --delay 60 '床前明月光疑地地上霜'
xdotool type --delay 60 '舉頭望明月低頭思故鄉'
xdotool type --delay 60 'שNYC2ע'

machine_file() { ls "$DATA"/progress-*.dat 2>/dev/null | head -n 1; }
for _ in $(seq "$E2E_WAIT_TICKS"); do
  [ -s "$(machine_file)" ] && break
  sleep 0.1
done
progress=$(machine_file)
[ -s "$progress" ] || fail "no progress file after the drill"
record=$("$E2E_TABLE" dump "$progress" |
  jq -c '[(.fields | map(.name)), .records[0]] | transpose | map({(.[0]): .[1]}) | add')
expected='{"drill":"first letters","mode":5,"amount":10,"words":26,"recalled":25,"wrong":1,"prompted":0,"not reached":0,"hidden":26,"wrong words":"1.7"}'
jq -e -n --argjson a "$record" --argjson e "$expected" '$a | with_entries(select(.key as $k | $e | has($k))) == $e' >/dev/null ||
  fail "$progress holds $record, expected $expected"
close_app
echo "e2e: a Chinese quatrain and a Hebrew line with Latin words drilled character by character and word by word"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A learner checks their recall of the first text of the default collection:
# "Cover text" at amount 10, T, then the first letter of every word typed
# with real key events, two of them wrong. The drill ends with the last
# word and leaves its record in this machine's progress file.
# Usage: recall_drill_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

start_app
# The first letters of the words of the first text, as the view cuts it into
# words (a run of letters, digits, apostrophes and backquotes, or any
# non-ASCII character; a token without a letter or digit is no word).
letters=$(texts_records | jq -r '.[0][1]' | python3 -c '
import re, sys
text = sys.stdin.read()
words = re.findall(r"[A-Za-z0-9\x27`\x80-\U0010FFFF]+", text)
print("".join(next(c for c in w if c.isalnum()) for w in words if any(c.isalnum() for c in w)).lower())')
count=${#letters}
[ "$count" -gt 100 ] || fail "the first text has only $count words"
# Words 5 and 10 wrong: a letter that is not theirs.
wrong() { [ "$1" = q ] && echo z || echo q; }
typed=${letters:0:4}$(wrong "${letters:4:1}")${letters:5:4}$(wrong "${letters:9:1}")${letters:10}

press c Right Right Right Right Right Right Right Right Right   # "Cover text", amount 10
press t
xdotool type --delay 15 "$typed"

machine_file() { ls "$DATA"/progress-*.dat 2>/dev/null | head -n 1; }
for _ in $(seq "$E2E_WAIT_TICKS"); do
  [ -s "$(machine_file)" ] && break
  sleep 0.1
done
progress=$(machine_file)
[ -s "$progress" ] || fail "no progress-<machine id>.dat after the drill"
[ ! -e "$DATA/progress.dat" ] || fail "progress.dat was written"
fields=$("$E2E_TABLE" dump "$progress" | jq -c '[.fields[].name]')
[ "$fields" = '["title","hash","when","drill","mode","amount","words","recalled","wrong","prompted","seconds","lines","prompted lines","wrong words","prompted words","part","numbering","grading","not reached","hidden","line map","word rule"]' ] ||
  fail "$progress has the fields $fields"
record=$("$E2E_TABLE" dump "$progress" |
  jq -c '[(.fields | map(.name)), .records[0]] | transpose | map({(.[0]): .[1]}) | add')
expected=$(jq -cn --argjson n "$count" \
  '{"title":"Annabel Lee","drill":"first letters","mode":5,"amount":10,"words":$n,"recalled":($n - 2),"wrong":2,"prompted":0,"numbering":1,"grading":1,"not reached":0,"hidden":$n}')
jq -e -n --argjson a "$record" --argjson e "$expected" '$a | with_entries(select(.key as $k | $e | has($k))) == $e' >/dev/null ||
  fail "$progress holds $record, expected $expected"
hash=$(texts_records | jq -j '.[0][1]' | sha256sum | cut -d' ' -f1)
jq -e -n --argjson a "$record" --arg h "$hash" '$a.hash == $h' >/dev/null || fail "the hash is not the text's: $record"
jq -e -n --argjson a "$record" '($a.when | test("^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z$")) and
  ($a.lines | test("^[0-9]+(,[0-9]+)?$")) and ($a["wrong words"] | test("^[0-9]+\\.[0-9]+,[0-9]+\\.[0-9]+$"))' >/dev/null ||
  fail "when, lines or wrong words malformed: $record"
close_app
echo "e2e: the first-letter drill of $count words with two wrong left its record in $(basename "$progress")"

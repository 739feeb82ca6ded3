#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A learner drills the first text of the default collection on two days
# ("Cover text" at amount 10, T, every first letter typed with real key
# events), closing the program in between; the clock is set through
# VERSEWELL_TODAY. The drills go to this machine's own progress file, and
# versewell-table progress shows the text learned until the day before its
# next review and due from that day on.
# Usage: review_days_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
export TZ=UTC
start_xvfb

readonly DAY1=2031-03-10 DAY2=2031-03-11

# The records of this machine's file, as JSON objects.
machine_file() { ls "$DATA"/progress-*.dat 2>/dev/null | grep -v -- '-unreadable-' || true; }
records() {
  "$E2E_TABLE" dump "$(machine_file)" |
    jq -c '(.fields | map(.name)) as $n | .records | map([$n, .] | transpose | map({(.[0]): .[1]}) | add)'
}
record_count() { [ -n "$(machine_file)" ] && records | jq length || echo 0; }
# The CSV row of "Annabel Lee" as versewell-table progress prints it on day $1.
progress_on() {
  VERSEWELL_TODAY=$1 "$E2E_TABLE" progress "$DATA" | grep '^Annabel Lee,' || fail "no row for Annabel Lee on $1"
}

drill_on() {
  local day=$1 want=$2
  export VERSEWELL_TODAY=$day
  start_app
  local letters
  # The first letters of the words of the first text, as the view cuts it
  # into words.
  letters=$(texts_records | jq -r '.[0][1]' | python3 -c '
import re, sys
text = sys.stdin.read()
words = re.findall(r"[A-Za-z0-9\x27`\x80-\U0010FFFF]+", text)
print("".join(next(c for c in w if c.isalnum()) for w in words if any(c.isalnum() for c in w)).lower())')
  press c Right Right Right Right Right Right Right Right Right   # "Cover text", amount 10
  press t
  xdotool type --delay 15 "$letters"
  for _ in $(seq "$E2E_WAIT_TICKS"); do
    [ "$(record_count)" = "$want" ] && break
    sleep 0.1
  done
  [ "$(record_count)" = "$want" ] || fail "$want drills expected in the machine's file on $day, found $(record_count)"
  close_app
  unset VERSEWELL_TODAY
}

drill_on $DAY1 1
drill_on $DAY2 2

[ "$(machine_file | wc -l)" = 1 ] || fail "one machine file expected: $(ls "$DATA")"
[ ! -e "$DATA/progress.dat" ] || fail "progress.dat was written"
records | jq -e --arg d1 $DAY1 --arg d2 $DAY2 '
  (map(.drill) == ["first letters", "first letters"]) and
  (.[0].when | startswith($d1)) and (.[1].when | startswith($d2)) and
  all(.[]; .words > 100 and .recalled == .words and (.["wrong words"] // "") == "" and (.["prompted words"] // "") == "")' \
  >/dev/null || fail "the machine's file holds $(records)"

row=$(progress_on $DAY2)
IFS=, read -r _ drills last next state <<<"$row"
[ "$drills" = 2 ] && [ "$last" = $DAY2 ] && [ "$state" = learned ] || fail "on $DAY2: $row"
[[ "$next" > "$DAY2" ]] || fail "the next review $next is not after the last drill"
before=$(date -u -d "$next - 1 day" +%F)
after=$(date -u -d "$next + 1 day" +%F)
[ "$(progress_on "$before")" = "Annabel Lee,2,$DAY2,$next,learned" ] || fail "on $before: $(progress_on "$before")"
[ "$(progress_on "$next")" = "Annabel Lee,2,$DAY2,$next,due" ] || fail "on $next: $(progress_on "$next")"
[ "$(progress_on "$after")" = "Annabel Lee,2,$DAY2,$next,due" ] || fail "on $after: $(progress_on "$after")"
echo "e2e: drills on $DAY1 and $DAY2 went to $(basename "$(machine_file)"); the text is learned until $before and due on $next"

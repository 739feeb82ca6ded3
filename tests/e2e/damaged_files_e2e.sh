#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A learner's files damaged between two runs: texts.dat cut short and
# settings.dat overwritten with garbage. The program starts, shows one
# message box (dismissed with Enter), keeps the damaged texts.dat as it was
# and a copy of it beside it, and writes fresh settings. A second start with
# the same damaged file makes no second copy.
# Usage: damaged_files_e2e.sh VERSEWELL VERSEWELL_TABLE DISPLAY [FAILURE_SHOT]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

start_app
close_app
size=$(stat -c %s "$TEXTS")
head -c $((size - 9)) "$TEXTS" >"$E2E_WORK/cut.dat"
cp "$E2E_WORK/cut.dat" "$TEXTS"
printf 'not a table \x00\xff\xfe\x03\x00\x7f\xff\xff\xff garbage' >"$SETTINGS"

for run in 1 2; do
  start_app
  answer_message_box Return "start $run with a damaged texts.dat"
  expect_no_message_box "a second one at start $run"
  kill -0 "$APP_PID" 2>/dev/null || fail "the program ended after the message box"

  # The learner's file stays as it was, with exactly one copy of it.
  cmp -s "$TEXTS" "$E2E_WORK/cut.dat" || fail "texts.dat was changed at start $run"
  mapfile -t copies < <(find "$DATA" -maxdepth 1 -name 'texts-unreadable-*.dat')
  [ "${#copies[@]}" = 1 ] || fail "start $run left ${#copies[@]} copies of the damaged file: ${copies[*]}"
  [[ "$(basename "${copies[0]}")" =~ ^texts-unreadable-[0-9]{8}-[0-9]{6}\.dat$ ]] ||
    fail "the copy is named ${copies[0]}"
  cmp -s "${copies[0]}" "$E2E_WORK/cut.dat" || fail "the copy differs from the damaged file"
  # The garbage settings were replaced by a fresh file with no record.
  [ "$(settings_record)" = null ] || [ "$run" = 2 ] || fail "the garbage settings were not replaced afresh"

  click_mode_label 3
  close_app
  cmp -s "$TEXTS" "$E2E_WORK/cut.dat" || fail "texts.dat was changed at close $run"
  expect_settings '{"currentlabel":3,"item":0}' "after close $run"
done
echo "e2e: the damaged texts.dat was kept with one copy, the settings started afresh, one message box a start"

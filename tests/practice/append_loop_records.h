// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drill_records.h"

#include <cstdio>
#include <string>

namespace versewell::test {

// Drill n of append_loop: its number in its time, so a reader can tell that
// a file holds drills 0, 1, ... k-1 and nothing else.
inline std::string AppendLoopWhen(int n)
{
    char when[32];
    std::snprintf(when, sizeof when, "drill %08d", n);
    return when;
}

inline ProgressRecord AppendLoopRecord(int n)
{
    ProgressRecord record = DrillRecord("h", AppendLoopWhen(n), n % 11, 10 - n % 11);
    record.LineMap = "1-40:1-40";  // every field written
    return record;
}

} // namespace versewell::test

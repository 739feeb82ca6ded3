// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drill_records.h"

#include "progress/record_time.h"

#include <string>

namespace versewell::test {

// Drill n of append_loop: seven hours after drill n - 1 from the start of
// 2030, so that a reader can tell that the files hold drills 0, 1, ... k-1
// and nothing else, and the drills fill a new month's file every 106 or so.
inline std::string AppendLoopWhen(int n)
{
    constexpr qint64 kStart = 1893456000;  // 2030-01-01T00:00:00Z
    return UtcText(kStart + static_cast<qint64>(n) * 7 * 3600);
}

inline ProgressRecord AppendLoopRecord(int n)
{
    ProgressRecord record = DrillRecord("h", AppendLoopWhen(n), n % 11, 10 - n % 11);
    record.LineMap = "1-40:1-40";  // every field written
    return record;
}

} // namespace versewell::test

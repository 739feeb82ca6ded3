// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper for kill_during_append_test: appends drills to the progress
// files of machine "3fa0" in the folder argv[1] as the program does after
// each drill (the file of each drill's month), one append after another,
// the first numbered argv[2]. Drill n has AppendLoopWhen(n) as its time and
// is printed once its append is written.
#include "append_loop_records.h"

#include "progress/pending_records.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    versewell::MachineProgress progress(QString::fromLocal8Bit(argv[1]), QStringLiteral("progress-3fa0.dat"));
    versewell::PendingRecords pending;
    for (int n = std::atoi(argv[2]);; ++n) {
        if (!pending.Append(progress, {versewell::test::AppendLoopRecord(n)}).Written())
            return 1;
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper for kill_during_save_test: saves a collection of about 20 MB to
// the path in argv[1] again and again, generation after generation, starting
// at the generation in argv[2]. Every record of generation g carries g in its
// title and a text that SaveLoopText(g, record) predicts, so a reader can tell
// whether a file holds one whole generation.
#include "save_loop_collection.h"

#include "storage/table_file.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    for (int generation = std::atoi(argv[2]);; ++generation) {
        versewell::TMemoryTable table;
        versewell::test::FillSaveLoopCollection(table, generation);
        versewell::SaveTableFile(table, path);
        std::printf("%d\n", generation);
        std::fflush(stdout);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to LoadTableStream. Whatever it reads must fail with a
// TableError or load a table; a loaded table (even a partly loaded one) must
// save and load back to the same bytes. Crashes, sanitizer reports and any
// other exception are findings.
#include "storage/memory_table.h"
#include "storage/table_error.h"
#include "storage/table_file.h"

#include <QBuffer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace versewell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TMemoryTable table;
    try {
        LoadTableStream(table, buffer);
    } catch (const TableError&) {
        // Refusing damaged data is the expected outcome; records read before stay.
    }
    try {
        const QByteArray saved = SaveTableBytes(table);
        TMemoryTable again;
        LoadTableBytes(again, saved);
        if (SaveTableBytes(again) != saved) {
            std::fprintf(stderr, "a loaded table does not save back to the same bytes\n");
            std::abort();
        }
    } catch (const TableError& e) {
        std::fprintf(stderr, "a loaded table failed to save and load back: %s\n", e.what());
        std::abort();
    }
    return 0;
}

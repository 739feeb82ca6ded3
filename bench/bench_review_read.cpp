// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a learner's progress files into the review book, as the program
// does off the window's thread at every start: BM_ReadReviews/1 over 100,000
// drill records of 1,000 texts in the month files of one machine; /0 the
// same folder's collection without progress files (the baseline: what is
// read at every start anyway is the collection, timed in BM_ReadCollection).
#include "review_data.h"

#include "app/review_reader.h"
#include "progress/progress_folder.h"
#include "progress/review_book.h"
#include "storage/memory_table.h"
#include "storage/table_file.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kTexts = 1000;
constexpr int kRecords = 100000;

const QString& Folder(bool withProgress)
{
    static QTemporaryDir dirs[2];
    static bool written[2] = {false, false};
    const int k = withProgress ? 1 : 0;
    if (!written[k]) {
        versewell::bench::WriteReviewData(dirs[k].path(), kTexts, withProgress ? kRecords : 0);
        written[k] = true;
    }
    static QString paths[2];
    paths[k] = dirs[k].path();
    return paths[k];
}

void BM_ReadReviews(benchmark::State& state)
{
    const QString& folder = Folder(state.range(0) != 0);
    std::size_t drills = 0;
    for (auto _ : state) {
        versewell::ReviewRead read = versewell::ReadReviews(folder);
        drills = read.Book->Drills().size();
        benchmark::DoNotOptimize(read.Book->States().size());
    }
    state.counters["drills"] = static_cast<double>(drills);
}
BENCHMARK(BM_ReadReviews)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The files alone, packed and merged by time: the part of BM_ReadReviews/1
// that is reading rather than following edits and scheduling.
void BM_ReadPackedFiles(benchmark::State& state)
{
    const QString& folder = Folder(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(versewell::LoadPackedProgressFolder(folder).Rows.Size());
}
BENCHMARK(BM_ReadPackedFiles)->Unit(benchmark::kMillisecond);

void BM_ReadCollection(benchmark::State& state)
{
    const QString path = QDir(Folder(false)).filePath(QStringLiteral("texts.dat"));
    for (auto _ : state) {
        versewell::TMemoryTable table;
        versewell::LoadTableFile(table, path);
        benchmark::DoNotOptimize(table.RecordTotal());
    }
}
BENCHMARK(BM_ReadCollection)->Unit(benchmark::kMillisecond);

} // namespace

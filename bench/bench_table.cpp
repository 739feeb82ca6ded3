// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving a collection of 2,000 texts of 5 KB (about 10 MB)
// against reading and writing the same bytes with plain file I/O, in the same
// run. Goals: BM_Load within 2x BM_RawRead; BM_Save (new file, sync, atomic
// rename) within 1.2x BM_RawWriteSync, the plain write with the same sync, so
// the goal compares like with like and the sync stays. BM_RawWrite, without
// the sync, shows what durability costs.
#include "storage/memory_table.h"
#include "storage/table_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <unistd.h>

namespace versewell {
namespace {

constexpr int kTexts = 2000;
constexpr int kTextBytes = 5 * 1024;

struct Collection {
    Collection()
    {
        table.AddFieldDefinition("title", ftMemo);
        table.AddFieldDefinition("text", ftMemo);
        for (int i = 0; i < kTexts; ++i) {
            QByteArray text(kTextBytes, char('a' + i % 26));
            for (int at = 60; at < text.size(); at += 62)
                text[at - 1] = '\r', text[at] = '\n';
            table.AppendStoredRecord({"Text number " + QByteArray::number(i), text});
        }
        path = dir.filePath(QStringLiteral("texts.dat"));
        rawPath = dir.filePath(QStringLiteral("raw.dat"));
        SaveTableFile(table, path);
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        bytes = f.readAll();
    }
    QTemporaryDir dir;
    TMemoryTable table;
    QString path;
    QString rawPath;
    QByteArray bytes;
};

Collection& Shared()
{
    static Collection c;
    return c;
}

void BM_Load(benchmark::State& state)
{
    Collection& c = Shared();
    for (auto _ : state) {
        TMemoryTable t;
        LoadTableFile(t, c.path);
        benchmark::DoNotOptimize(t.StoredRecordCount());
    }
    state.SetBytesProcessed(state.iterations() * c.bytes.size());
}

void BM_RawRead(benchmark::State& state)
{
    Collection& c = Shared();
    for (auto _ : state) {
        QFile f(c.path);
        f.open(QIODevice::ReadOnly);
        const QByteArray data = f.readAll();
        benchmark::DoNotOptimize(data.constData());
    }
    state.SetBytesProcessed(state.iterations() * c.bytes.size());
}

void BM_Save(benchmark::State& state)
{
    Collection& c = Shared();
    for (auto _ : state)
        SaveTableFile(c.table, c.path);
    state.SetBytesProcessed(state.iterations() * c.bytes.size());
}

void BM_RawWrite(benchmark::State& state)
{
    Collection& c = Shared();
    for (auto _ : state) {
        QFile f(c.rawPath);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(c.bytes);
        f.close();
    }
    state.SetBytesProcessed(state.iterations() * c.bytes.size());
}

void BM_RawWriteSync(benchmark::State& state)
{
    Collection& c = Shared();
    for (auto _ : state) {
        QFile f(c.rawPath);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(c.bytes);
        f.flush();
        fsync(f.handle());
        f.close();
    }
    state.SetBytesProcessed(state.iterations() * c.bytes.size());
}

BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawWriteSync)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace versewell

BENCHMARK_MAIN();

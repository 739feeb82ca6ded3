// SPDX-License-Identifier: GPL-3.0-or-later
// The collection panel opened over a learner's long-used data folder.
//
// BM_OpenCollection/1: the panel opened and painted (every title with its
// review mark) over 1,000 texts with 100,000 drill records in progress.dat;
// BM_OpenCollection/0: the same 1,000 texts without progress files. Goal:
// /1 within 1.2 times /0. The progress files are read once, after the
// window's first paint, as at every start; the opening after that finds the
// marks from what was read.
#include "app/tform1.h"
#include "app/tform2.h"
#include "collection/collection_panel.h"
#include "review_data.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>

#include <benchmark/benchmark.h>

namespace {

using versewell::TForm1;
using versewell::TForm2;

constexpr int kTexts = 1000;
constexpr int kRecords = 100000;

// A data home of its own, with or without the drill records.
struct DataHome {
    QTemporaryDir dir;
    explicit DataHome(bool withProgress)
    {
        versewell::bench::WriteReviewData(dir.path() + QStringLiteral("/versewell"), kTexts,
                                          withProgress ? kRecords : 0);
    }
    void Use() const
    {
        qputenv("HOME", dir.path().toUtf8());
        qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    }
};

void BM_OpenCollection(benchmark::State& state)
{
    static const DataHome without(false);
    static const DataHome with(true);
    (state.range(0) != 0 ? with : without).Use();
    TForm1 form;
    TForm2 holder;
    form.SetHolder(&holder);
    form.resize(800, 600);
    form.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();  // the first paint, then the count of due texts
    versewell::CollectionPanel* panel = holder.Collection();
    for (auto _ : state) {
        form.Image6Click();
        panel->repaint();
        panel->hide();
    }
    // Proof that the drills were read: the texts with a next review date.
    state.counters["due"] = static_cast<double>(versewell::DueCount(panel->Marks()));
    state.counters["learned"] = static_cast<double>(std::count_if(
        panel->Marks().begin(), panel->Marks().end(),
        [](const versewell::TextMark& mark) { return mark.Kind == versewell::TextMarkKind::Learned; }));
}
BENCHMARK(BM_OpenCollection)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

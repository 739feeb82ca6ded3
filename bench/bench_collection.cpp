// SPDX-License-Identifier: GPL-3.0-or-later
// The collection panel opened over a learner's long-used data folder.
//
// BM_OpenCollection/1: the panel opened and painted (every title with its
// review mark) over 1,000 texts with 100,000 drill records in the month files
// of one machine; BM_OpenCollection/0: the same 1,000 texts without progress
// files. Goal: /1 within 1.2 times /0. Each opening is cold: a window of its
// own is started and left until its progress files are read (not timed), and
// then the panel opens for the first time, the bodies hashed and the marks
// worked out anew.
#include "app/main_window.h"
#include "app/panel_host.h"
#include "collection/collection_panel.h"
#include "review_data.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using versewell::MainWindow;
using versewell::PanelHost;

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
    std::vector<versewell::TextMark> marks;
    for (auto _ : state) {
        state.PauseTiming();
        {
            MainWindow form;
            PanelHost holder;
            form.SetPanelHost(&holder);
            form.resize(800, 600);
            form.show();
            // The first paint, then the progress files read and the count of
            // due texts shown.
            while (!form.ReviewsReady())
                QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            QApplication::processEvents();
            versewell::CollectionPanel* panel = holder.Collection();
            state.ResumeTiming();
            form.ShowCollection();
            panel->repaint();
            state.PauseTiming();
            marks = panel->Marks();
            panel->hide();
        }
        state.ResumeTiming();
    }
    // Proof that the drills were read: the texts with a next review date.
    state.counters["due"] = static_cast<double>(versewell::DueCount(marks));
    state.counters["learned"] = static_cast<double>(std::count_if(
        marks.begin(), marks.end(),
        [](const versewell::TextMark& mark) { return mark.Kind == versewell::TextMarkKind::Learned; }));
}
BENCHMARK(BM_OpenCollection)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

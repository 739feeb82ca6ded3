// SPDX-License-Identifier: GPL-3.0-or-later
// A mode change while a part of 8 lines is shown. Goal: BM_ModeChangeInPart
// (lines 9-16 of a 1,000,000-word text) within 2 times BM_ModeChangeOnEightLines
// (a text of those same 8 lines alone), measured in one run: the part's
// composition works on its own lines, whatever the length of the text.
#include "app/main_window.h"
#include "app/mode_bar.h"
#include "app/panel_host.h"
#include "bench_text.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using versewell::DisplayMode;
using versewell::MainWindow;
using versewell::PanelHost;

constexpr int kWords = 1000000;

// A data folder of the benchmark's own, so no learner's files are touched.
struct DataHome {
    QTemporaryDir dir;
    DataHome()
    {
        qputenv("HOME", dir.path().toUtf8());
        qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
    }
};

// The main window with its holder, amount 5, showing `text`.
struct ShownWindow {
    explicit ShownWindow(const std::u16string& text)
    {
        static DataHome home;
        form.SetPanelHost(&holder);
        form.show();
        QApplication::processEvents();
        form.Modes()->AmountBar()->SetPosition(5);
        form.State().CurrentText = text;
        form.RewrapCurrentText();
        form.SelectModeByIndex(static_cast<int>(DisplayMode::Blanks));
    }
    MainWindow form;
    PanelHost holder;
};

// Lines 9-16 of the long text, as the view wraps them.
std::u16string EightLinesOfTheLongText()
{
    ShownWindow shown(versewell::bench::MakeText(kWords));
    shown.form.ShowWholeText();
    shown.form.GutterClick(8, false);
    shown.form.GutterClick(7, true);
    std::u16string text;
    for (const std::string& line : shown.form.State().TextLines) {
        if (!text.empty())
            text += u"\r\n";
        text += QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())).toStdU16String();
    }
    return text;
}

// "Blanks" and "Cover text" in turn, as a press on their labels.
void ChangeModes(benchmark::State& state, MainWindow& form, int viewLines)
{
    if (form.View()->LineCount() != viewLines)
        state.SkipWithError("the view does not show the lines it should");
    bool cover = false;
    for (auto _ : state) {
        cover = !cover;
        form.SelectModeByIndex(static_cast<int>(cover ? DisplayMode::CoverText : DisplayMode::Blanks));
        benchmark::DoNotOptimize(form.View()->LineCount());
    }
}

void BM_ModeChangeInPart(benchmark::State& state)
{
    ShownWindow shown(versewell::bench::MakeText(kWords));
    shown.form.ShowWholeText();        // the part an earlier run left
    shown.form.GutterClick(8, false);  // line 9 to the end
    shown.form.GutterClick(7, true);   // ... up to line 16
    ChangeModes(state, shown.form, 8);
}

void BM_ModeChangeOnEightLines(benchmark::State& state)
{
    ShownWindow shown(EightLinesOfTheLongText());
    shown.form.ShowWholeText();
    ChangeModes(state, shown.form, 9);  // the view's empty first line and the 8
}

BENCHMARK(BM_ModeChangeInPart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModeChangeOnEightLines)->Unit(benchmark::kMicrosecond);

} // namespace

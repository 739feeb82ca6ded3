// End-to-end composition in the main window against a plain Qt text edit
// given the same text. Goal: BM_Rewrap/N (a font size change: re-wrap and
// recompose) within 1 times BM_PlainTextEditRelayout/N (a QPlainTextEdit
// given a new width and laid out again) at 100,000 and 1,000,000 words.
// The whole-process start-up is measured by startup.py.
#include "app/application.h"
#include "app/mode_bar.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "bench_text.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using versewell::DisplayMode;
using versewell::TForm1;
using versewell::TForm2;

using versewell::bench::MakeText;

// A data folder of the benchmark's own, so no learner's files are touched.
struct DataHome {
    QTemporaryDir dir;
    DataHome()
    {
        qputenv("HOME", dir.path().toUtf8());
        qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
    }
};

DataHome& Home()
{
    static DataHome home;
    return home;
}

void BM_ApplyDisplayMode(benchmark::State& state)
{
    Home();
    const auto mode = static_cast<DisplayMode>(state.range(0));
    const int words = static_cast<int>(state.range(1));
    TForm1 form;
    TForm2 holder;
    form.SetHolder(&holder);
    form.show();
    QApplication::processEvents();
    form.Modes()->AmountBar()->SetPosition(5);
    form.State().CurrentText = MakeText(words);
    form.RewrapCurrentText();
    form.SelectModeByIndex(static_cast<int>(mode));
    for (auto _ : state) {
        form.ApplyDisplayMode(true);
        benchmark::DoNotOptimize(form.View()->LineCount());
    }
    state.SetItemsProcessed(state.iterations() * words);
}

void BM_PlainTextEditSetText(benchmark::State& state)
{
    const int words = static_cast<int>(state.range(0));
    QPlainTextEdit edit;
    edit.resize(661, 409);
    edit.setFont(versewell::RichMemo::DefaultFont());
    edit.show();
    QApplication::processEvents();
    const QString text = QString::fromStdU16String(MakeText(words));
    for (auto _ : state) {
        edit.setPlainText(text);
        benchmark::DoNotOptimize(edit.document()->blockCount());
    }
    state.SetItemsProcessed(state.iterations() * words);
}

void BM_StartupToFirstComposition(benchmark::State& state)
{
    Home();
    {
        TForm1 first;  // a first start writes the default collection once
    }
    for (auto _ : state) {
        TForm1 form;
        TForm2 holder;
        form.SetHolder(&holder);
        form.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.State().ViewComposed);
    }
}

// A font size change at N words: the text is wrapped again at the new size
// and composed again, keeping the masked words (keypad + and - in turn).
void BM_Rewrap(benchmark::State& state)
{
    Home();
    const int words = static_cast<int>(state.range(0));
    TForm1 form;
    TForm2 holder;
    form.SetHolder(&holder);
    form.show();
    QApplication::processEvents();
    form.Modes()->AmountBar()->SetPosition(5);
    form.State().CurrentText = MakeText(words);
    form.RewrapCurrentText();
    form.SelectModeByIndex(static_cast<int>(DisplayMode::Blanks));
    int size = form.FontSize();
    for (auto _ : state) {
        size = size == 10 ? 11 : 10;
        form.ApplyFontSize(size);
        benchmark::DoNotOptimize(form.View()->LineCount());
    }
    state.SetItemsProcessed(state.iterations() * words);
}

// The same text in a QPlainTextEdit, given a new width and laid out whole
// (a plain text edit lays out only what it shows until asked for more).
void BM_PlainTextEditRelayout(benchmark::State& state)
{
    const int words = static_cast<int>(state.range(0));
    QPlainTextEdit edit;
    edit.setFont(versewell::RichMemo::DefaultFont());
    edit.resize(800, 600);
    edit.show();
    edit.setPlainText(QString::fromStdU16String(MakeText(words)));
    QApplication::processEvents();
    QAbstractTextDocumentLayout* layout = edit.document()->documentLayout();
    int width = edit.width();
    for (auto _ : state) {
        width = width == 800 ? 760 : 800;
        edit.resize(width, 600);
        for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
            benchmark::DoNotOptimize(layout->blockBoundingRect(block));
    }
    state.SetItemsProcessed(state.iterations() * words);
}

void ModeArgs(benchmark::internal::Benchmark* b)
{
    for (int mode = 1; mode <= 8; ++mode)
        for (int words : {10000, 100000})
            b->Args({mode, words});
}

BENCHMARK(BM_ApplyDisplayMode)->Apply(ModeArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainTextEditSetText)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToFirstComposition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rewrap)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainTextEditRelayout)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    versewell::VersewellApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// End-to-end composition in the main window against a plain Qt text edit
// given the same text, and the program's start-up against a bare window.
#include "app/application.h"
#include "app/mode_bar.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using versewell::DisplayMode;
using versewell::TForm1;
using versewell::TForm2;

// Deterministic text of about `words` words on lines of 5 to 12 words.
std::u16string MakeText(int words)
{
    static const char16_t* const vocabulary[] = {
        u"It", u"was", u"many", u"and", u"many", u"a", u"year", u"ago,", u"in", u"a",
        u"kingdom", u"by", u"the", u"sea;", u"Brücke", u"1849", u"maiden", u"whom", u"you", u"know",
    };
    std::u16string text;
    unsigned state = 12345;
    int onLine = 0, lineLength = 5;
    for (int i = 0; i < words; ++i) {
        state = state * 1103515245u + 12345u;
        if (onLine == lineLength) {
            text += u"\r\n";
            onLine = 0;
            lineLength = 5 + static_cast<int>((state >> 8) % 8);
        } else if (onLine > 0) {
            text += u' ';
        }
        text += vocabulary[(state >> 16) % 20];
        ++onLine;
    }
    return text;
}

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

void BM_StartupMinimalWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget window;
        window.resize(800, 600);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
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
BENCHMARK(BM_StartupMinimalWindow)->Unit(benchmark::kMillisecond);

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

// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end composition in the main window against a plain Qt text edit
// given the same text. Goal: BM_Rewrap/N (a font size change: re-wrap and
// recompose) within 1 times BM_PlainTextEditRelayout/N (a QPlainTextEdit
// given a new width and laid out again) at 100,000 and 1,000,000 words.
// The whole-process start-up is measured by startup.py.
//
// A 5 MB text pasted in: BM_PasteAndAccept (the clipboard into the editor,
// "Accept": the collection model stores it and writes texts.dat, the list is
// refilled, the text is wrapped and composed) against BM_PlainTextEditPaste
// (the same clipboard pasted into a QPlainTextEdit); a mode change and a font
// change at that size are BM_ApplyDisplayMode/m/1113000 and
// BM_Rewrap/1113000 against BM_PlainTextEditSetText/1113000 and
// BM_PlainTextEditRelayout/1113000.
#include "app/main_window.h"
#include "app/mode_bar.h"
#include "app/panel_host.h"
#include "bench_text.h"
#include "collection/collection_model.h"
#include "collection/editor_panel.h"
#include "widgets/flat_button.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QApplication>
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using versewell::DisplayMode;
using versewell::MainWindow;
using versewell::PanelHost;

using versewell::bench::MakeText;

// About 5 MB of UTF-8 (5,243,000 bytes): a whole book pasted in.
constexpr int kPastedWords = 1113000;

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

// The main window shown with its holder, amount 5, in `mode`, holding a text
// of `words` words (none when 0).
struct ShownWindow {
    ShownWindow(DisplayMode mode, int words)
    {
        Home();
        form.SetPanelHost(&holder);
        form.show();
        QApplication::processEvents();
        form.Modes()->AmountBar()->SetPosition(5);
        if (words > 0) {
            form.State().CurrentText = MakeText(words);
            form.RewrapCurrentText();
        }
        form.SelectModeByIndex(static_cast<int>(mode));
    }
    MainWindow form;
    PanelHost holder;
};

void BM_ApplyDisplayMode(benchmark::State& state)
{
    const int words = static_cast<int>(state.range(1));
    ShownWindow shown(static_cast<DisplayMode>(state.range(0)), words);
    MainWindow& form = shown.form;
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
        MainWindow first;  // a first start writes the default collection once
    }
    for (auto _ : state) {
        MainWindow form;
        PanelHost holder;
        form.SetPanelHost(&holder);
        form.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.State().ViewComposed);
    }
}

// A font size change at N words: the text is wrapped again at the new size
// and composed again, keeping the masked words (keypad + and - in turn).
void BM_Rewrap(benchmark::State& state)
{
    const int words = static_cast<int>(state.range(0));
    ShownWindow shown(DisplayMode::Blanks, words);
    MainWindow& form = shown.form;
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

// A 5 MB text on the clipboard, "Add new text to the collection from the
// clipboard" and "Accept", as the learner does it. Each added entry is
// removed again outside the timing, so every iteration writes the same file.
void BM_PasteAndAccept(benchmark::State& state)
{
    ShownWindow shown(DisplayMode::Blanks, 0);
    MainWindow& form = shown.form;
    PanelHost& holder = shown.holder;
    const QString text = QString::fromStdU16String(MakeText(kPastedWords));
    QGuiApplication::clipboard()->setText(text);
    for (auto _ : state) {
        form.AddFromClipboard();
        holder.Editor()->AcceptButton()->click();
        benchmark::DoNotOptimize(form.View()->LineCount());
        state.PauseTiming();
        if (form.State().CurrentText.size() != std::size_t(text.size()))
            state.SkipWithError("the pasted text was not loaded");
        form.Collection().Remove({form.Collection().CurrentRow()});
        form.RefreshCollectionList();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}

// The same clipboard pasted into a plain QPlainTextEdit, laid out whole.
void BM_PlainTextEditPaste(benchmark::State& state)
{
    QPlainTextEdit edit;
    edit.setFont(versewell::RichMemo::DefaultFont());
    edit.resize(800, 600);
    edit.show();
    QApplication::processEvents();
    const QString text = QString::fromStdU16String(MakeText(kPastedWords));
    QGuiApplication::clipboard()->setText(text);
    QAbstractTextDocumentLayout* layout = edit.document()->documentLayout();
    for (auto _ : state) {
        edit.clear();
        edit.paste();
        for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
            benchmark::DoNotOptimize(layout->blockBoundingRect(block));
    }
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}

void ModeArgs(benchmark::internal::Benchmark* b)
{
    for (int mode = 1; mode <= 8; ++mode)
        for (int words : {10000, 100000})
            b->Args({mode, words});
    for (int mode : {1, 4, 5})  // "Show all", "Blanks" and "Cover text" at 5 MB
        b->Args({mode, kPastedWords});
}

BENCHMARK(BM_ApplyDisplayMode)->Apply(ModeArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainTextEditSetText)->Arg(10000)->Arg(100000)->Arg(kPastedWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToFirstComposition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rewrap)->Arg(100000)->Arg(1000000)->Arg(kPastedWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainTextEditRelayout)->Arg(100000)->Arg(1000000)->Arg(kPastedWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteAndAccept)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainTextEditPaste)->Unit(benchmark::kMillisecond);

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF practice sheet of a 100,000-word text shown in "Cover text" at
// amount 10 (the shown view and the answer key, from the window's view to
// the file's bytes) against Qt's own QTextDocument given the same plain text
// and font and printed to a QPdfWriter. Goal: BM_PracticeSheet within 1 times
// BM_TextDocumentPrint, both in this one run.
#include "app/main_window.h"
#include "app/mode_bar.h"
#include "app/panel_host.h"
#include "app/sheet_export.h"
#include "bench_text.h"
#include "export/sheet_file.h"
#include "widgets/track_bar.h"

#include <QApplication>
#include <QBuffer>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

using versewell::DisplayMode;
using versewell::bench::MakeText;

constexpr int kWords = 100000;

// The main window in a data folder of the benchmark's own, showing the text
// in "Cover text" at amount 10.
struct CoveredWindow {
    CoveredWindow()
    {
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
        form = std::make_unique<versewell::MainWindow>();
        holder = std::make_unique<versewell::PanelHost>();
        form->SetPanelHost(holder.get());
        form->show();
        QApplication::processEvents();
        form->State().CurrentText = MakeText(kWords);
        form->RewrapCurrentText();
        form->SelectModeByIndex(static_cast<int>(DisplayMode::CoverText));
        form->Modes()->AmountBar()->SetPosition(10);
    }
    QTemporaryDir home;
    std::unique_ptr<versewell::MainWindow> form;
    std::unique_ptr<versewell::PanelHost> holder;
};

CoveredWindow& Window()
{
    static CoveredWindow window;
    return window;
}

void BM_PracticeSheet(benchmark::State& state)
{
    const versewell::MainWindow& form = *Window().form;
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = versewell::PracticeSheetPdf(versewell::SheetOfView(form));
        bytes = pdf.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations() * kWords);
}

void BM_TextDocumentPrint(benchmark::State& state)
{
    const versewell::PracticeSheet sheet = versewell::SheetOfView(*Window().form);
    const QString text = QString::fromStdU16String(MakeText(kWords));
    qsizetype bytes = 0;
    for (auto _ : state) {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setPageSize(sheet.PageSize);
            QTextDocument document;
            document.setDefaultFont(sheet.Font);
            document.setPlainText(text);
            document.print(&writer);
        }
        bytes = pdf.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations() * kWords);
}

BENCHMARK(BM_PracticeSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextDocumentPrint)->Unit(benchmark::kMillisecond);

} // namespace

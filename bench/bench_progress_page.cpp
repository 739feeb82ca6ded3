// SPDX-License-Identifier: GPL-3.0-or-later
// The progress page opened over a long text.
//
// BM_OpenProgressPage/N: the page filled for a text of N words (its lines
// and the heat of its last drills) and painted once; goal:
// BM_OpenProgressPage/100000 within 2 times BM_OpenProgressPage/1000 (a
// text 100 times as long; copying its line list is all that grows with it):
// only the lines in sight are measured and drawn.
//
// BM_TextDrillsOf/N and BM_WeakLinesAndHeat/N: among 100,000 progress rows
// of 1,000 texts, the page's choice of one text's drills: the scan of every
// drill for those of the text (ReviewBook::DrillsOf, the baseline), against
// the weak lines and the heat of its last drills, each carried through the
// line maps of the 20 edits since (ReviewBook::LastDrillsOn). N = 0: a text drilled
// throughout (the walk back stops at its fifth drill); N = 1: a text never
// drilled, edited 20 times (the walk passes every drill, as the scan does).
// Goals: BM_WeakLinesAndHeat/0 within 0.25 times BM_TextDrillsOf/0, and
// BM_WeakLinesAndHeat/1 within 1.5 times BM_TextDrillsOf/1: the carrying is
// done for one text when the page asks, never for all at start.
#include "bench_text.h"
#include "engine/utf.h"
#include "practice_panels/progress_panel.h"
#include "progress/drill_record.h"
#include "progress/progress_file.h"
#include "progress/review_book.h"
#include "progress/text_continuation.h"
#include "progress/weak_lines.h"
#include "progress/word_heat.h"

#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace versewell;

// The view lines' tokens, each followed by NUL, as the view keeps them.
std::vector<std::string> PlainLinesOf(const std::u16string& text)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(u"\r\n", start);
        if (end == std::u16string::npos)
            end = text.size();
        line.clear();
        std::size_t word = start;
        while (word < end) {
            std::size_t next = text.find(u' ', word);
            next = next == std::u16string::npos || next > end ? end : next + 1;
            line += WideToUtf8(std::u16string_view(text).substr(word, next - word));
            line += '\0';
            word = next;
        }
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

void BM_OpenProgressPage(benchmark::State& state)
{
    const std::vector<std::string> lines = PlainLinesOf(bench::MakeText(int(state.range(0))));
    ProgressFigures figures;
    for (int line = 1; line < int(lines.size()); line += 7)
        figures.Heat.Words[{line, 2}] = line % 2 ? HeatCount{1 + line % 5, 0} : HeatCount{0, 1 + line % 5};
    ProgressPanel panel;
    panel.resize(800, 560);
    QPixmap target(panel.size());
    for (auto _ : state) {
        panel.SetText(QStringLiteral("Ode"), lines);
        panel.SetFigures(figures);
        panel.render(&target);
    }
    state.counters["lines"] = double(lines.size());
}

BENCHMARK(BM_OpenProgressPage)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A data folder of 100,000 rows: drills of 1,000 texts, and text 0 (drilled
// when `drilled`) edited 20 times, a line added at its top each time. The
// book read from it, and the body text 0 has in the end.
struct EditedHistory {
    QTemporaryDir Folder;
    ReviewBook Book;
    std::string Body;
};

EditedHistory& History(bool drilled)
{
    static EditedHistory histories[2];
    EditedHistory& history = histories[drilled ? 0 : 1];
    if (history.Book.Loaded())
        return history;
    constexpr int kRows = 100000, kTexts = 1000, kEdits = 20;
    std::vector<std::string> bodies;
    for (int i = 0; i < kTexts; ++i)
        bodies.push_back(TextHash(u"Text " + QString::number(i).toStdU16String()));
    std::vector<ProgressRecord> rows;
    rows.reserve(kRows);
    unsigned state = 4321;
    const QDateTime start = QDateTime::fromString(QStringLiteral("2023-01-01T00:00:00Z"), Qt::ISODate);
    for (int r = 0; r < kRows; ++r) {
        const QDateTime when = start.addSecs(qint64(r) * 900);
        if (r % (kRows / kEdits) == kRows / kEdits - 1) {
            const std::string next = TextHash(u"Text 0, edit " + QString::number(r).toStdU16String());
            ProgressRecord edit = ContinuationRecord("Text 0", bodies[0], next, when.toSecsSinceEpoch());
            edit.LineMap = "1-30>2";
            rows.push_back(edit);
            bodies[0] = next;
            continue;
        }
        state = state * 1103515245u + 12345u;
        int text = int((state >> 8) % unsigned(kTexts));
        if (text == 0 && !drilled)
            text = 1;
        ProgressRecord drill;
        drill.Title = "Text " + std::to_string(text);
        drill.Hash = bodies[size_t(text)];
        drill.When = UtcStamp(when);
        drill.Drill = kDrillFirstLetters;
        drill.Words = 60;
        drill.Recalled = 57;
        drill.Wrong = 3;
        drill.Seconds = 90;
        drill.Lines = "3,7";
        drill.WrongWords = "3.1,7.2,7.4";
        drill.Numbering = kNumberedByText;
        rows.push_back(drill);
    }
    if (!ProgressFile(QDir(history.Folder.path()).filePath(QStringLiteral("progress.dat"))).Append(rows).Written())
        std::abort();
    history.Book.Load(history.Folder.path());
    history.Body = bodies[0];
    return history;
}

void BM_TextDrillsOf(benchmark::State& state)
{
    const EditedHistory& history = History(state.range(0) == 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(history.Book.DrillsOf(history.Body));
}

void BM_WeakLinesAndHeat(benchmark::State& state)
{
    const EditedHistory& history = History(state.range(0) == 0);
    for (auto _ : state) {
        // As FiguresOf takes them: once for both.
        const std::vector<ProgressRecord> last =
            history.Book.LastDrillsOn(history.Body, std::max(kWeakLineDrills, kHeatDrills));
        benchmark::DoNotOptimize(WeakLinesOf(last));
        benchmark::DoNotOptimize(HeatOf(last));
    }
}

BENCHMARK(BM_TextDrillsOf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeakLinesAndHeat)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

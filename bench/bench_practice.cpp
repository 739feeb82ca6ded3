// SPDX-License-Identifier: GPL-3.0-or-later
// The recall drills against the composition of the same text.
//
// BM_AlignRecall/N: "Write it out" checked for a text of N words against a
// typed copy with 5% of its words changed; goal: within 2 times
// BM_Compose/N (a composition of the same text) at 10,000 and 100,000
// words (at 27,000, the comparison alone of BM_WriteOutCheck/27000).
// BM_AlignNothingInCommon/10000: an attempt with no word of the text;
// goal: within 10 times BM_Compose/10000. Their counters: the words marked
// right as checked (right), by the exact alignment (right_exact) and by the
// quick one (right_quick), which the check takes beyond kExactAlignCells.
//
// BM_WriteOutCheck/27000: "Check" pressed in the write-out panel opened as
// the window opens it, until the result is shown, against
// QPlainTextEdit::setPlainText of the same text in the same loop; counter
// ratio = check / setPlainText, goal: at most 2.
//
// BM_DrillKey/N: one key of "Type the first letters" in the shown window,
// from the key event to the reached word painted; goal: BM_DrillKey/1000000
// within 2 times BM_DrillKey/1000.
#include "app/main_window.h"
#include "app/mode_bar.h"
#include "app/panel_host.h"
#include "bench_text.h"
#include "drill/text_lines.h"
#include "drill/write_out.h"
#include "engine/compose.h"
#include "engine/mode_handlers.h"
#include "engine/utf.h"
#include "practice_panels/drill_session.h"
#include "practice_panels/write_out_panel.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <numeric>

namespace {

using namespace versewell;
using versewell::bench::MakeText;

const std::vector<std::string>& Lines(int words)
{
    static std::map<int, std::vector<std::string>> cache;
    auto it = cache.find(words);
    if (it == cache.end()) it = cache.emplace(words, TextLinesOf(MakeText(words))).first;
    return it->second;
}

// The text as typed from memory: one word in twenty (at random) changed, or
// every word.
QString ChangedCopy(int words, bool everyWord)
{
    const WriteOutCheck text = CheckWrittenAttempt(Lines(words), {}, QString());
    QString typed;
    unsigned seed = 99;
    int line = 0;
    for (int w = 0; w < text.Words(); ++w) {
        if (text.Text.Words[static_cast<std::size_t>(w)].Line != line) {
            typed += QLatin1Char('\n');
            line = text.Text.Words[static_cast<std::size_t>(w)].Line;
        }
        seed = seed * 1103515245u + 12345u;
        typed += everyWord || (seed >> 16) % 20 == 0 ? QStringLiteral("zq%1").arg(seed % 1000) : text.Text.Shown(w);
        typed += QLatin1Char(' ');
    }
    return typed;
}

void BM_Compose(benchmark::State& state)
{
    ViewState view;
    view.TextLines = Lines(static_cast<int>(state.range(0)));
    view.Amount = 5;
    PressModeLabel(view, DisplayMode::CoverText);
    RandomGenerator random(1);
    const TokenWidth width = [](std::string_view token) { return 8 * static_cast<int>(token.size()); };
    Compose(view, true, random, width, {});
    for (auto _ : state) {
        std::u16string shown = Compose(view, true, random, width, {});
        benchmark::DoNotOptimize(shown.data());
    }
}

void Align(benchmark::State& state, bool everyWord)
{
    const int words = static_cast<int>(state.range(0));
    const std::vector<std::string>& lines = Lines(words);
    const QString typed = ChangedCopy(words, everyWord);
    int right = 0;
    // The checker keeps its memory across checks, as the window keeps its
    // word lists across compositions: time the steady state.
    AttemptChecker checker;
    checker.SetText(lines, {});
    const int exact = checker.Check(typed, AlignWay::Exact).Right;
    const int quick = checker.Check(typed, AlignWay::Quick).Right;
    checker.Check(typed);
    for (auto _ : state) {
        const WriteOutCheck& check = checker.Check(typed);
        right = check.Right;
        benchmark::DoNotOptimize(right);
    }
    state.counters["right"] = right;
    state.counters["right_exact"] = exact;
    state.counters["right_quick"] = quick;
}

void BM_AlignRecall(benchmark::State& state) { Align(state, false); }
void BM_AlignNothingInCommon(benchmark::State& state) { Align(state, true); }

struct DataHome {
    QTemporaryDir dir;
    DataHome()
    {
        qputenv("HOME", dir.path().toUtf8());
        qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
    }
};

void BM_DrillKey(benchmark::State& state)
{
    static DataHome home;
    MainWindow form;
    PanelHost holder;
    form.SetPanelHost(&holder);
    form.show();
    QApplication::processEvents();
    form.Modes()->AmountBar()->SetPosition(10);
    form.State().CurrentText = MakeText(static_cast<int>(state.range(0)));
    form.RewrapCurrentText();
    form.SelectModeByIndex(static_cast<int>(DisplayMode::CoverText));
    form.StartFirstLetterDrill();
    QApplication::processEvents();
    RichMemo* view = form.View();
    for (auto _ : state) {
        const FirstLetterDrill* drill = form.Drill().Drill();
        if (!form.Drill().Running()) {
            state.PauseTiming();
            form.StartFirstLetterDrill();
            QApplication::processEvents();
            state.ResumeTiming();
            drill = form.Drill().Drill();
        }
        const QString key = drill->Word(drill->Next()).Key;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, key);
        QApplication::sendEvent(view, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, key);
        QApplication::sendEvent(view, &release);
        QApplication::processEvents();  // the reached word's line is painted
    }
}

void BM_WriteOutCheck(benchmark::State& state)
{
    const int words = static_cast<int>(state.range(0));
    const std::u16string text = MakeText(words);
    const QString typed = ChangedCopy(words, false);
    const QFont font(QStringLiteral("Courier New"), 12);
    QWidget window;
    window.resize(900, 700);
    WriteOutPanel panel(&window);
    panel.setGeometry(0, 0, 900, 700);
    QPlainTextEdit plain(&window);
    plain.setGeometry(0, 0, 900, 700);
    plain.setFont(font);
    window.show();
    // Opened as the window opens it: the text's own lines, numbered.
    std::vector<std::string> lines = TextLinesOf(text);
    std::vector<int> numbers(lines.size());
    std::iota(numbers.begin(), numbers.end(), 1);
    panel.Open(lines, numbers, QStringLiteral("bench"), font);
    const QString whole = QString::fromStdU16String(text);
    QApplication::processEvents();
    double checkSeconds = 0, plainSeconds = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        state.PauseTiming();
        panel.Again();
        panel.Attempt()->setPlainText(typed);
        plain.clear();
        plain.show();
        QApplication::processEvents();
        state.ResumeTiming();
        const auto t0 = Clock::now();
        panel.Check();
        panel.raise();
        QApplication::processEvents();  // the result is painted
        const auto t1 = Clock::now();
        plain.setPlainText(whole);
        plain.raise();
        QApplication::processEvents();
        const auto t2 = Clock::now();
        checkSeconds += std::chrono::duration<double>(t1 - t0).count();
        plainSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["check_ms"] = 1000 * checkSeconds / static_cast<double>(state.iterations());
    state.counters["setPlainText_ms"] = 1000 * plainSeconds / static_cast<double>(state.iterations());
    state.counters["ratio"] = plainSeconds > 0 ? checkSeconds / plainSeconds : 0;
    state.counters["right"] = panel.Score().section(u' ', 0, 0).toInt();
}

BENCHMARK(BM_Compose)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlignRecall)->Arg(10000)->Arg(27000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlignNothingInCommon)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteOutCheck)->Arg(27000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrillKey)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

} // namespace

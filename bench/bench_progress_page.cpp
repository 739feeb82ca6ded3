// SPDX-License-Identifier: GPL-3.0-or-later
// The progress page opened over a long text.
//
// BM_OpenProgressPage/N: the page filled for a text of N words (its lines
// and the heat of its last drills) and painted once; goal:
// BM_OpenProgressPage/100000 within 2 times BM_OpenProgressPage/1000 (a
// text 100 times as long; copying its line list is all that grows with it):
// only the lines in sight are measured and drawn.
#include "bench_text.h"
#include "engine/utf.h"
#include "practice/progress_panel.h"

#include <QPixmap>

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

} // namespace

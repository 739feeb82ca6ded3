// SPDX-License-Identifier: GPL-3.0-or-later
// A composition of 100,000 words with the view's measure, Arabic (every word
// shaped, its width cached per distinct word) against Hebrew (letters
// summed one by one, as before Arabic joined) in the same run: the ratio
// arabic / hebrew in "Show all", and in the scramble modes, where each
// composition brings scrambled words the cache may not hold yet.
#include "engine/compose.h"
#include "engine/mode_handlers.h"
#include "engine/utf.h"
#include "widgets/rich_memo.h"
#include "widgets/text_metrics.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace versewell;

// About `words` words of `vocabulary` on lines of 5 to 12 words.
void MakeLines(int words, const std::vector<std::u16string>& vocabulary, std::vector<std::string>& lines)
{
    unsigned state = 12345;
    std::u16string line;
    int onLine = 0, lineLength = 5;
    for (int i = 0; i < words; ++i) {
        state = state * 1103515245u + 12345u;
        if (onLine == lineLength) {
            lines.push_back(WideToUtf8(line));
            line.clear();
            onLine = 0;
            lineLength = 5 + static_cast<int>((state >> 8) % 8);
        } else if (onLine > 0) {
            line += u' ';
        }
        line += vocabulary[(state >> 16) % vocabulary.size()];
        ++onLine;
    }
    lines.push_back(WideToUtf8(line));
}

const std::vector<std::u16string>& Vocabulary(bool arabic)
{
    static const std::vector<std::u16string> arabicWords = {
        u"\u0630\u0647\u0628", u"\u0627\u0644\u0637\u0627\u0644\u0628", u"\u0625\u0644\u0649",
        u"\u0627\u0644\u0645\u062F\u0631\u0633\u0629", u"\u0645\u0639", u"\u0641\u064A", u"\u0635\u0628\u0627\u062D\u0627",
        u"\u0628\u0650\u0633\u0652\u0645\u0650", u"\u0627\u0644\u0644\u0651\u064E\u0647\u0650",
        u"\u0627\u0644\u0631\u0651\u064E\u062D\u0652\u0645\u064E\u0670\u0646\u0650", u"\u0643\u062A\u0627\u0628",
        u"\u0642\u0644\u0645", u"\u062C\u0645\u064A\u0644\u0629", u"\u0627\u0644\u0628\u064A\u062A", u"2024",
        u"\u0627\u0644\u0634\u0645\u0633", u"\u0627\u0644\u0642\u0645\u0631", u"\u0646\u0648\u0631",
        u"\u0633\u0645\u0627\u0621", u"\u0628\u062D\u0631"};
    static const std::vector<std::u16string> hebrewWords = {
        u"\u05E9\u05DC\u05D5\u05DD", u"\u05E2\u05D5\u05DC\u05DD", u"\u05D8\u05D5\u05D1", u"\u05D1\u05D9\u05EA",
        u"\u05E1\u05E4\u05E8", u"\u05D9\u05DD", u"\u05E9\u05DE\u05E9", u"\u05D9\u05E8\u05D7", u"\u05D0\u05D5\u05E8",
        u"\u05E9\u05DE\u05D9\u05DD", u"\u05D0\u05E8\u05E5", u"\u05DE\u05D9\u05DD", u"\u05E2\u05E5",
        u"\u05E4\u05E8\u05D7", u"2024", u"\u05D3\u05DC\u05EA", u"\u05D7\u05DC\u05D5\u05DF",
        u"\u05D1\u05D5\u05E7\u05E8", u"\u05E2\u05E8\u05D1", u"\u05DC\u05D9\u05DC\u05D4"};
    return arabic ? arabicWords : hebrewWords;
}

void BM_ComposeMeasured(benchmark::State& bench, bool arabic, DisplayMode mode)
{
    const TextMetrics metrics(RichMemo::DefaultFont());
    ViewState state;
    MakeLines(100000, Vocabulary(arabic), state.TextLines);
    state.Amount = 10;
    PressModeLabel(state, mode);
    std::u16string wide;
    const TokenWidth width = [&](std::string_view token) {
        wide.clear();
        AppendWide(wide, token);
        return metrics.Width(QStringView(wide.data(), static_cast<qsizetype>(wide.size())));
    };
    RandomGenerator random(3);
    Compose(state, true, random, width, {});  // the first shapes every word of the vocabulary
    for (auto _ : bench)
        benchmark::DoNotOptimize(Compose(state, true, random, width, {}));
    bench.SetItemsProcessed(bench.iterations() * 100000);
}

BENCHMARK_CAPTURE(BM_ComposeMeasured, hebrew_show_all, false, DisplayMode::ShowAll)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComposeMeasured, arabic_show_all, true, DisplayMode::ShowAll)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComposeMeasured, hebrew_scramble_words, false, DisplayMode::ScrambleWords)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComposeMeasured, arabic_scramble_words, true, DisplayMode::ScrambleWords)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComposeMeasured, hebrew_scramble_inside, false, DisplayMode::ScrambleInside)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComposeMeasured, arabic_scramble_inside, true, DisplayMode::ScrambleInside)
    ->Unit(benchmark::kMillisecond);

} // namespace

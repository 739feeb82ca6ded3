// SPDX-License-Identifier: GPL-3.0-or-later
// The view engine's composition against the least any composition must do:
// copy the text and find its words.
#include "engine/byte_set.h"
#include "engine/compose.h"
#include "engine/mode_handlers.h"
#include "engine/utf.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace versewell;

// Deterministic lines of 5 to 12 words: letters, punctuation, digits and,
// unless asciiOnly, some non-ASCII letters, about `words` words in all.
std::vector<std::string> MakeLines(int words, bool asciiOnly)
{
    static const char16_t* const vocabulary[] = {
        u"It",     u"was",   u"many",     u"and",     u"a",       u"year",   u"ago",
        u"in",     u"kingdom", u"by",     u"the",     u"sea",     u"maiden", u"there",
        u"lived",  u"whom",  u"you",      u"may",     u"know",    u"don't",  u"1849",
        u"3rd",    u"Br\u00FCcke", u"\u00E9t\u00E9", u"Stra\u00DFe", u"na\u00EFve",
        u"\u0441\u043B\u043E\u0432\u043E", u"love", u"loved", u"with", u"that", u"than",
        u"winged", u"seraphs", u"Heaven", u"coveted", u"her", u"me",
    };
    // The words from "Br\u00FCcke" to "\u0441\u043B\u043E\u0432\u043E" are the non-ASCII ones.
    static const char16_t* const asciiVocabulary[] = {
        u"It",     u"was",   u"many",     u"and",     u"a",       u"year",   u"ago",
        u"in",     u"kingdom", u"by",     u"the",     u"sea",     u"maiden", u"there",
        u"lived",  u"whom",  u"you",      u"may",     u"know",    u"don't",  u"1849",
        u"3rd",    u"bridge", u"summer",  u"street",  u"naive",
        u"word",   u"love", u"loved", u"with", u"that", u"than",
        u"winged", u"seraphs", u"Heaven", u"coveted", u"her", u"me",
    };
    static_assert(sizeof(vocabulary) == sizeof(asciiVocabulary));
    const char16_t* const* words16 = asciiOnly ? asciiVocabulary : vocabulary;
    static const char* const trails[] = {" ", " ", " ", " ", " ", ", ", ". ", "; ", "! ", " - ", "? "};
    std::uint64_t seed = 0x9E3779B97F4A7C15u;
    const auto next = [&seed](std::uint32_t n) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::uint32_t>((seed >> 33) % n);
    };
    std::vector<std::string> lines;
    int written = 0;
    while (written < words) {
        const int count = std::min(5 + static_cast<int>(next(8)), words - written);
        std::string line;
        for (int i = 0; i < count; ++i) {
            AppendUtf8(line, words16[next(sizeof(vocabulary) / sizeof(vocabulary[0]))]);
            if (i + 1 < count)
                line += trails[next(sizeof(trails) / sizeof(trails[0]))];
            else
                line += next(2) ? "." : ",";
        }
        lines.push_back(std::move(line));
        written += count;
    }
    return lines;
}

const std::vector<std::string>& Lines(int words, bool asciiOnly = false)
{
    static std::map<std::pair<int, bool>, std::vector<std::string>> cache;
    auto it = cache.find({words, asciiOnly});
    if (it == cache.end()) it = cache.emplace(std::make_pair(words, asciiOnly), MakeLines(words, asciiOnly)).first;
    return it->second;
}

std::string Joined(int words, bool asciiOnly = false)
{
    std::string text;
    for (const std::string& line : Lines(words, asciiOnly)) text += line + "\n";
    return text;
}

// 8 px per UTF-16 code unit, as a fixed-pitch view would measure the token.
// The text is WideToUtf8 output (sequences of one to three bytes, each one
// code unit), so the code units are the bytes that do not continue a sequence.
int FixedPitch(std::string_view token)
{
    int units = 0;
    for (const char c : token) units += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return 8 * units;
}

// range(1): 1 for a text of ASCII words only.
void BM_Baseline(benchmark::State& state)
{
    const std::string text = Joined(static_cast<int>(state.range(0)), state.range(1) != 0);
    { const std::string warm = text; benchmark::DoNotOptimize(warm.data()); }
    for (auto _ : state) {
        std::string copy = text;
        std::size_t words = 0;
        bool inWord = false;
        for (char c : copy) {
            const bool wordByte = !WordSeparators.Contains(c) && c != '\n';
            words += wordByte && !inWord;
            inWord = wordByte;
        }
        benchmark::DoNotOptimize(words);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// range(2): 1 for a text of ASCII words only.
void BM_Compose(benchmark::State& state)
{
    const auto mode = static_cast<DisplayMode>(state.range(0));
    ViewState view;
    view.TextLines = Lines(static_cast<int>(state.range(1)), state.range(2) != 0);
    view.Amount = 5;
    PressModeLabel(view, mode);
    RandomGenerator random(1);
    const TokenWidth width = FixedPitch;
    std::size_t bytes = 0;
    for (const std::string& line : view.TextLines) bytes += line.size() + 1;
    // The window's state lives across compositions: time the steady state,
    // not the first filling of the lists.
    Compose(view, true, random, width, {});
    for (auto _ : state) {
        std::u16string shown = Compose(view, true, random, width, {});
        benchmark::DoNotOptimize(shown.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

const std::vector<std::int64_t> kSizes = {1000, 10000, 100000, 1000000};

BENCHMARK(BM_Baseline)->ArgsProduct({kSizes, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Compose)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 8, 1), kSizes, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

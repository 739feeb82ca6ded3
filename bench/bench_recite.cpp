// SPDX-License-Identifier: GPL-3.0-or-later
// Following a recitation, on six public-domain texts said by two synthetic
// voices (flite's "slt", espeak-ng's "en-us") at their own pace and a
// quarter faster, clean and with the faults a learner makes: a line left
// out, two pairs of words swapped, three words replaced.
//
// BM_Follow/text_grammar: the follower's grammar (skips, lines skipped,
// words said again, the noise unit); BM_Follow/forced_alignment: the same
// recitations against the words in order alone, the baseline. Counters:
//   not_heard_flite, not_heard_espeak  share of the words said in their place
//                                      marked not heard (goal <= 0.01 each)
//   lines_caught                       left-out lines whose every word is not heard (goal 1)
//   swaps_caught                       swapped pairs with a word not heard (goal 1)
//   replaced_caught                    replaced words not heard (goal >= 0.6)
//   unsure                             share of the said words shown while
//                                      speaking but not in the final reading
//   real_time                          decoding CPU time / audio length (goal <= 0.15)
//   real_time_ratio                    real_time / the forced alignment's in this run
//   latency_p50, latency_p90           seconds from a word's end (a forced alignment
//                                      of the clean recording as one utterance) to the
//                                      end of the 100 ms block after which it is shown
//                                      (goal p90 <= 0.6)
// BM_LongRecitation: the six texts as one text, said clean by both voices
// one after the other (some seven minutes); counter peak_rss_mb, the
// process's peak resident memory (goal <= 100 for ten minutes). Run it on
// its own (--benchmark_filter=BM_LongRecitation): after BM_Follow the
// process also holds every recording made.
//
// Run: bench_recite --benchmark_counters_tabular=true
// (VERSEWELL_RECITE_BENCH_TEXTS=1 takes the first text alone, for a quick look.)
#include "recitation_voices.h"
#include "recite_texts.h"

#include "recite/grammar_decoder.h"
#include "recite/recite_lexicon.h"
#include "recite/recite_listener.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <tuple>

namespace versewell {
namespace {

using namespace recite_test;

double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

enum class Fault { Clean, LineLeftOut, TwoSwaps, ThreeReplaced };

Recitation Make(Fault fault, const std::vector<std::string>& lines)
{
    switch (fault) {
    case Fault::Clean: return Clean(lines);
    case Fault::LineLeftOut: return LineLeftOut(lines);
    case Fault::TwoSwaps: return TwoSwaps(lines);
    case Fault::ThreeReplaced: return ThreeReplaced(lines);
    }
    return Clean(lines);
}

struct Said {
    Recitation What;
    std::vector<std::int16_t> Samples;
};

// Each recording is made once per run.
const Said& Recording(std::size_t text, Voice voice, double speed, Fault fault)
{
    static std::map<std::tuple<std::size_t, int, double, int>, Said> made;
    const auto key = std::make_tuple(text, static_cast<int>(voice), speed, static_cast<int>(fault));
    auto at = made.find(key);
    if (at == made.end()) {
        Said said;
        said.What = Make(fault, LinesOf(recite_texts::kAll[text].Body));
        QString error;
        said.Samples = Say(voice, said.What.Said, speed, error);
        if (!error.isEmpty())
            fprintf(stderr, "%s\n", qPrintable(error));
        at = made.emplace(key, std::move(said)).first;
    }
    return at->second;
}

// Where each word of the clean recording ends, in seconds: a forced
// alignment of the whole recording as one utterance.
std::vector<double> WordEnds(std::size_t text, Voice voice, double speed)
{
    static std::map<std::tuple<std::size_t, int, double>, std::vector<double>> found;
    const auto key = std::make_tuple(text, static_cast<int>(voice), speed);
    if (const auto at = found.find(key); at != found.end())
        return at->second;
    const Said& said = Recording(text, voice, speed, Fault::Clean);
    const std::vector<SpokenWord> words = SpokenWordsOf(LinesOf(recite_texts::kAll[text].Body));
    const SpeechModel model = FindSpeechModel();
    const ReciteLexicon lexicon = LookUpWords(words, model.Dictionary, {});
    std::vector<int> lines;
    std::vector<bool> sayable;
    for (std::size_t i = 0; i < words.size(); ++i) {
        lines.push_back(words[i].Line);
        sayable.push_back(!lexicon.Phones[i].empty());
    }
    GrammarWeights follow;
    follow.FollowOnly = true;
    QString error;
    std::unique_ptr<GrammarDecoder> decoder =
        GrammarDecoder::Open(model, BuildReciteGrammar(lines, sayable, follow), lexicon.Phones, follow.Power, error);
    std::vector<double> ends(words.size(), -1.0);
    if (!decoder)
        return ends;
    decoder->Start(0);
    decoder->Process(said.Samples.data(), said.Samples.size());
    decoder->End();
    for (const PathStep& step : decoder->Path())
        if (step.Says == ArcSays::Word)
            ends[static_cast<std::size_t>(step.Word)] = step.EndFrame * 0.01;
    found.emplace(key, ends);
    return ends;
}

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

double forcedRealTime = 0;

std::size_t TextCount()
{
    const int wanted = qEnvironmentVariableIntValue("VERSEWELL_RECITE_BENCH_TEXTS");
    return wanted > 0 ? std::min<std::size_t>(static_cast<std::size_t>(wanted), std::size(recite_texts::kAll))
                      : std::size(recite_texts::kAll);
}

// Weights tried by hand: VERSEWELL_RECITE_BENCH_WEIGHTS="noise skip line again power".
GrammarWeights TriedWeights()
{
    GrammarWeights weights;
    const QStringList tried = qEnvironmentVariable("VERSEWELL_RECITE_BENCH_WEIGHTS").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (tried.size() == 5) {
        weights.Power = tried[4].toDouble();
        weights.Noise = tried[0].toDouble();
        weights.SkipWord = tried[1].toDouble();
        weights.SkipLine = tried[2].toDouble();
        weights.Again = tried[3].toDouble();
    }
    return weights;
}

void BM_Follow(benchmark::State& state, bool forced)
{
    Tally flite;
    Tally espeak;
    Tally all;
    int unsure = 0;
    double cpu = 0;
    double audio = 0;
    std::vector<double> latencies;
    for (auto _ : state) {
        for (std::size_t text = 0; text < TextCount(); ++text) {
            for (const Voice voice : {Voice::Flite, Voice::Espeak}) {
                for (const double speed : {1.0, 1.25}) {
                    for (const Fault fault : {Fault::Clean, Fault::LineLeftOut, Fault::TwoSwaps, Fault::ThreeReplaced}) {
                        const Said& said = Recording(text, voice, speed, fault);
                        ReciteSetup setup;
                        setup.Lines = LinesOf(recite_texts::kAll[text].Body);
                        setup.Weights = TriedWeights();
                        setup.Weights.FollowOnly = forced;
                        const double start = ThreadSeconds();
                        const Followed followed = Follow(setup, said.Samples);
                        cpu += ThreadSeconds() - start;
                        audio += followed.Seconds;
                        if (!followed.Error.isEmpty()) {
                            state.SkipWithError(qPrintable(followed.Error));
                            return;
                        }
                        const Tally tally = TallyOf(said.What, followed.Verdicts);
                        (voice == Voice::Flite ? flite : espeak) += tally;
                        all += tally;
                        for (const int word : said.What.SaidWords)
                            unsure += followed.Verdicts[static_cast<std::size_t>(word)] == WordVerdict::Unsure ? 1 : 0;
                        if (fault == Fault::Clean) {
                            const std::vector<double> ends = WordEnds(text, voice, speed);
                            for (std::size_t w = 0; w < ends.size(); ++w)
                                if (ends[w] >= 0 && followed.ShownAfterBlock[w] >= 0)
                                    latencies.push_back((followed.ShownAfterBlock[w] + 1) * 0.1 - ends[w]);
                        }
                    }
                }
            }
        }
    }
    auto share = [](int part, int whole) { return whole > 0 ? static_cast<double>(part) / whole : 0.0; };
    state.counters["not_heard_flite"] = share(flite.SaidNotHeard, flite.Said);
    state.counters["not_heard_espeak"] = share(espeak.SaidNotHeard, espeak.Said);
    state.counters["lines_caught"] = share(all.LinesCaught, all.Lines);
    state.counters["swaps_caught"] = share(all.SwapsCaught, all.Swaps);
    state.counters["replaced_caught"] = share(all.ReplacedCaught, all.Replaced);
    state.counters["unsure"] = share(unsure, all.Said);
    const double realTime = audio > 0 ? cpu / audio : 0;
    state.counters["real_time"] = realTime;
    if (forced)
        forcedRealTime = realTime;
    state.counters["real_time_ratio"] = forcedRealTime > 0 ? realTime / forcedRealTime : 0;
    state.counters["latency_p50"] = Percentile(latencies, 0.5);
    state.counters["latency_p90"] = Percentile(latencies, 0.9);
    state.counters["said_words"] = all.Said;
}

void BM_LongRecitation(benchmark::State& state)
{
    std::vector<std::string> lines;
    std::vector<std::int16_t> samples;
    for (const Voice voice : {Voice::Flite, Voice::Espeak}) {
        for (std::size_t text = 0; text < std::size(recite_texts::kAll); ++text) {
            const std::vector<std::string> own = LinesOf(recite_texts::kAll[text].Body);
            lines.insert(lines.end(), own.begin(), own.end());
            const Said& said = Recording(text, voice, 1.0, Fault::Clean);
            samples.insert(samples.end(), said.Samples.begin(), said.Samples.end());
            samples.insert(samples.end(), 16000, 0);  // a breath between texts
        }
    }
    Tally tally;
    for (auto _ : state) {
        ReciteSetup setup;
        setup.Lines = lines;
        const Followed followed = Follow(setup, samples);
        for (std::size_t w = 0; w < followed.Verdicts.size(); ++w) {
            ++tally.Said;
            tally.SaidNotHeard += followed.Verdicts[w] == WordVerdict::NotHeard ? 1 : 0;
        }
        state.counters["audio_minutes"] = followed.Seconds / 60.0;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["not_heard"] = tally.Said > 0 ? static_cast<double>(tally.SaidNotHeard) / tally.Said : 0;
}

// The baseline runs first so that the grammar's ratio can be taken.
BENCHMARK_CAPTURE(BM_Follow, forced_alignment, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Follow, text_grammar, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_LongRecitation)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace versewell

BENCHMARK_MAIN();

// SPDX-License-Identifier: GPL-3.0-or-later
#include "recitation_voices.h"
#include "recite_texts.h"

#include "recite/recite_listener.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace versewell {
namespace {

using namespace recite_test;

TEST(ReciteListener, Debug)
{
    const std::vector<std::string> lines = LinesOf(recite_texts::kAnnabelLee.Body);
    for (Voice voice : {Voice::Flite, Voice::Espeak})
    for (auto make : {Clean, LineLeftOut, TwoSwaps, ThreeReplaced}) {
        const Recitation said = make(lines);
        QString error;
        const std::vector<std::int16_t> samples = Say(voice, said.Said, 1.0, error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        ReciteSetup setup;
        setup.Lines = lines;
        if (getenv("W_AGAIN")) setup.Weights.Again = atof(getenv("W_AGAIN"));
        if (getenv("W_SKIP")) setup.Weights.SkipWord = atof(getenv("W_SKIP"));
        if (getenv("W_NOISE")) setup.Weights.Noise = atof(getenv("W_NOISE"));
        if (getenv("W_LINE")) setup.Weights.SkipLine = atof(getenv("W_LINE"));
        if (getenv("W_FOLLOW")) setup.Weights.FollowOnly = true;
        if (getenv("ONLY_ESPEAK") && voice == Voice::Flite) continue;
        if (getenv("ONLY_CLEAN") && make != Clean) continue;
        const Followed f = Follow(setup, samples);
        const Tally t = TallyOf(said, f.Verdicts);
        std::cout << VerdictString(f.Verdicts) << " said " << t.Said << " nh " << t.SaidNotHeard << " lines " << t.LinesCaught << "/" << t.Lines << " swaps " << t.SwapsCaught << "/" << t.Swaps << " repl " << t.ReplacedCaught << "/" << t.Replaced << "\n";
    }
}

} // namespace
} // namespace versewell
namespace versewell {
TEST(ReciteListener, DebugPauses)
{
    using namespace recite_test;
    for (Voice voice : {Voice::Flite, Voice::Espeak}) {
        const std::vector<std::string> lines = LinesOf(recite_texts::kAnnabelLee.Body);
        QString error;
        const std::vector<std::int16_t> samples = Say(voice, Clean(lines).Said, 1.0, error);
        PauseDetector pauses;
        int last = 0;
        std::string out;
        for (std::size_t at = 0; at < samples.size(); at += 160) {
            pauses.Add(samples.data() + at, 160);
            const int q = pauses.QuietMilliseconds();
            if (q == 0 && last >= 100) out += std::to_string(last) + "@" + std::to_string(at / 16000.0).substr(0, 4) + " ";
            last = q;
        }
        std::cout << VoiceName(voice) << " " << samples.size() / 16000.0 << "s: " << out << "\n";
    }
}
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The follower on recitations made at test time by flite and espeak-ng.
#include "recitation_voices.h"
#include "recite_texts.h"

#include "recite/recite_follower.h"
#include "recite/recite_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QCoreApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

namespace versewell {
namespace {

using namespace recite_test;

// The first two stanzas of "Annabel Lee": short enough for a test.
std::vector<std::string> TestLines()
{
    std::vector<std::string> lines = LinesOf(recite_texts::kAnnabelLee.Body);
    lines.resize(13);
    return lines;
}

QCoreApplication& App()
{
    static int argc = 1;
    static char name[] = "recite_follow_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

struct Case {
    Voice Said;
    Recitation (*Make)(const std::vector<std::string>&);
    const char* Name;
};

class FollowRecitation : public testing::TestWithParam<Case> {};

TEST_P(FollowRecitation, MarksWhatWasLeftOutAndKeepsTheRest)
{
    const Case& c = GetParam();
    const std::vector<std::string> lines = TestLines();
    const Recitation said = c.Make(lines);
    QString error;
    const std::vector<std::int16_t> samples = Say(c.Said, said.Said, 1.0, error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ReciteSetup setup;
    setup.Lines = lines;
    const Followed followed = Follow(setup, samples);
    ASSERT_TRUE(followed.Error.isEmpty()) << followed.Error.toStdString();
    const Tally tally = TallyOf(said, followed.Verdicts);
    const std::string verdicts = VerdictString(followed.Verdicts);
    // Whatever the fault, a word said in its place is heard, but for a word
    // or two. espeak-ng's voice is harsher on the English model: it loses
    // some 10% of the words it says (bench_recite), this stretch among them.
    // Its left-out line here loses its first two words to words shown as
    // heard for a moment (unsure, counted as recalled).
    if (c.Said == Voice::Flite) {
        EXPECT_LE(tally.SaidNotHeard, 2) << verdicts;
        EXPECT_EQ(tally.LinesCaught, tally.Lines) << verdicts;
    } else {
        EXPECT_LE(tally.SaidNotHeard, tally.Said * 15 / 100) << verdicts;
        int notHeard = 0;
        for (const int word : said.LeftOutWords)
            notHeard += followed.Verdicts[static_cast<std::size_t>(word)] == WordVerdict::NotHeard ? 1 : 0;
        EXPECT_GE(notHeard * 4, static_cast<int>(said.LeftOutWords.size()) * 3) << verdicts;
    }
    EXPECT_EQ(tally.SwapsCaught, tally.Swaps) << verdicts;
    // Each word was shown while the recitation went on, never only at the end.
    for (const int word : said.SaidWords) {
        if (followed.Verdicts[static_cast<std::size_t>(word)] == WordVerdict::Heard) {
            EXPECT_GE(followed.ShownAfterBlock[static_cast<std::size_t>(word)], 0) << word;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Voices, FollowRecitation,
    testing::Values(Case{Voice::Flite, Clean, "FliteClean"}, Case{Voice::Espeak, Clean, "EspeakClean"},
                    Case{Voice::Flite, LineLeftOut, "FliteLineLeftOut"},
                    Case{Voice::Espeak, LineLeftOut, "EspeakLineLeftOut"},
                    Case{Voice::Flite, TwoSwaps, "FliteTwoSwaps"}, Case{Voice::Espeak, TwoSwaps, "EspeakTwoSwaps"},
                    Case{Voice::Flite, ThreeReplaced, "FliteThreeReplaced"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

// Waits for `done` or gives up after `ms`; true when done.
bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

TEST(ReciteFollower, OnItsThreadGivesWhatTheListenerGives)
{
    App();
    const std::vector<std::string> lines = TestLines();
    const Recitation said = LineLeftOut(lines);
    QString error;
    const std::vector<std::int16_t> samples = Say(Voice::Flite, said.Said, 1.0, error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("said.wav"));
    ASSERT_TRUE(WriteWav(wav, samples));

    ReciteSetup setup;
    setup.Lines = lines;
    const Followed direct = Follow(setup, samples);

    qputenv("VERSEWELL_RECITE_WAV", wav.toLocal8Bit());
    std::unique_ptr<ReciteSource> source = OpenReciteSource();
    qunsetenv("VERSEWELL_RECITE_WAV");
    ASSERT_NE(dynamic_cast<WavFileSource*>(source.get()), nullptr);
    ReciteFollower follower;
    std::vector<int> shown;
    std::vector<WordVerdict> verdicts;
    bool finished = false;
    bool opened = false;
    QObject::connect(&follower, &ReciteFollower::Opened, [&] { opened = true; });
    QObject::connect(&follower, &ReciteFollower::WordHeard, [&](int word) { shown.push_back(word); });
    QObject::connect(&follower, &ReciteFollower::Finished, [&](const std::vector<WordVerdict>& v) {
        verdicts = v;
        finished = true;
    });
    follower.Start(setup);
    ASSERT_TRUE(WaitFor([&] { return opened; }, 60000));
    follower.Listen(source.get());
    ASSERT_TRUE(WaitFor([&] { return finished; }, 120000));
    EXPECT_EQ(verdicts, direct.Verdicts);
    // Each word once, as the direct listener showed them.
    std::vector<int> directShown;
    for (std::size_t w = 0; w < direct.ShownAfterBlock.size(); ++w)
        if (direct.ShownAfterBlock[w] >= 0)
            directShown.push_back(static_cast<int>(w));
    std::vector<int> sorted = shown;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, directShown);
}

TEST(ReciteSources, AMissingRecordingOrMicrophoneIsToldNeverAHang)
{
    App();
    // A WAV file that is not there, or not a WAV file.
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("text.wav"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("It was many and many a year ago");
    }
    for (const QString& path : {dir.filePath(QStringLiteral("none.wav")), text}) {
        WavFileSource source(path, false);
        QString reason;
        QObject::connect(&source, &ReciteSource::Failed, [&](const QString& r) { reason = r; });
        source.Start();
        EXPECT_TRUE(WaitFor([&] { return !reason.isEmpty(); }, 5000)) << path.toStdString();
    }

    // The microphone: where there is none (or it is refused) a reason comes;
    // where there is one, sound comes. Either way within a few seconds.
    MicrophoneSource microphone;
    QString reason;
    int blocks = 0;
    QObject::connect(&microphone, &ReciteSource::Failed, [&](const QString& r) { reason = r; });
    QObject::connect(&microphone, &ReciteSource::Block, [&](const QByteArray& b) {
        EXPECT_EQ(b.size(), 3200);
        ++blocks;
    });
    microphone.Start();
    EXPECT_TRUE(WaitFor([&] { return !reason.isEmpty() || blocks >= 2; }, 10000));
    microphone.Stop();
}

TEST(ReciteSources, ARecordingAtRealTimePace)
{
    App();
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("quiet.wav"));
    ASSERT_TRUE(WriteWav(wav, std::vector<std::int16_t>(16000 / 2, 0)));  // five blocks
    for (const bool paced : {false, true}) {
        WavFileSource source(wav, paced);
        int blocks = 0;
        bool ended = false;
        QObject::connect(&source, &ReciteSource::Block, [&](const QByteArray&) { ++blocks; });
        QObject::connect(&source, &ReciteSource::Ended, [&] { ended = true; });
        QElapsedTimer timer;
        timer.start();
        source.Start();
        ASSERT_TRUE(WaitFor([&] { return ended; }, 10000));
        EXPECT_EQ(blocks, 5);
        // Paced, the fifth block comes at least four block lengths after the first.
        if (paced) {
            EXPECT_GE(timer.elapsed(), 400);
        }
    }
}

} // namespace
} // namespace versewell

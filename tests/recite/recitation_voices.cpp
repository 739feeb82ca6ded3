// SPDX-License-Identifier: GPL-3.0-or-later
#include "recitation_voices.h"

#include "recite/spoken_words.h"
#include "recite/wav_samples.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <set>

namespace versewell::recite_test {

namespace {

// Words of another sound, put in for a replaced word.
constexpr const char* kOtherWords[] = {"table", "purple", "window", "garden", "silver", "rocket"};

char LineEnd(const std::string& line)
{
    for (auto c = line.rbegin(); c != line.rend(); ++c) {
        if (*c == ' ')
            continue;
        return std::string(",.;:!?").find(*c) != std::string::npos ? *c : ',';
    }
    return ',';
}

// The said lines of the text, word by word, and what a fault changes.
struct Plan {
    std::vector<std::string> Lines;
    // The spoken words of Lines in SpokenWordsOf numbering, each carrying the index of its line.
    std::vector<SpokenWord> Words;
    std::vector<std::string> Said;  // per word what is said in its place ("" nothing)
};

// Every word starts out said as spelt; the fault makers edit Said before they hand the plan to
// Finish.
Plan PlanOf(const std::vector<std::string>& lines)
{
    Plan plan{lines, SpokenWordsOf(lines), {}};
    for (const SpokenWord& word : plan.Words)
        plan.Said.push_back(word.Spelling);
    return plan;
}

// Completes a recitation from its plan. Every word index not named in LeftOutWords, Swaps or
// Replaced goes to SaidWords. The Said text is built from plan.Said, with the words of a line
// joined by spaces and each line closed by its LineEnd mark and a newline. Empty entries are
// skipped, so a left-out line adds no text, not even an empty line.
Recitation Finish(const Plan& plan, Recitation recitation)
{
    std::set<int> changed(recitation.LeftOutWords.begin(), recitation.LeftOutWords.end());
    for (const auto& [a, b] : recitation.Swaps) {
        changed.insert(a);
        changed.insert(b);
    }
    changed.insert(recitation.Replaced.begin(), recitation.Replaced.end());
    QString said;
    // -1 means no line is open yet, so the first said word starts a line without closing one
    // before it.
    int line = -1;
    for (std::size_t i = 0; i < plan.Words.size(); ++i) {
        const int w = static_cast<int>(i);
        if (changed.count(w) == 0)
            recitation.SaidWords.push_back(w);
        if (plan.Said[i].empty())
            continue;
        if (plan.Words[i].Line != line) {
            if (line >= 0)
                said += QLatin1Char(LineEnd(plan.Lines[static_cast<std::size_t>(line)])) + QStringLiteral("\n");
            line = plan.Words[i].Line;
        } else {
            said += QLatin1Char(' ');
        }
        said += QString::fromStdString(plan.Said[i]);
    }
    // Closes the last line; when no word is said at all, Said stays empty.
    if (line >= 0)
        said += QLatin1Char(LineEnd(plan.Lines[static_cast<std::size_t>(line)])) + QStringLiteral("\n");
    recitation.Said = said;
    return recitation;
}

} // namespace

// Every voice other than Flite is named espeak-ng.
const char* VoiceName(Voice voice) { return voice == Voice::Flite ? "flite" : "espeak-ng"; }

// Splits at each '\n' without trimming. The text after the last '\n' is always pushed, so "a\nb"
// gives {"a","b"}, "a\n" gives {"a",""}, and a blank line between stanzas becomes an empty string.
std::vector<std::string> LinesOf(const char* body)
{
    std::vector<std::string> lines;
    std::string line;
    for (const char* c = body; *c != '\0'; ++c) {
        if (*c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(*c);
        }
    }
    lines.push_back(line);
    return lines;
}

Recitation Clean(const std::vector<std::string>& lines) { return Finish(PlanOf(lines), {}); }

Recitation LineLeftOut(const std::vector<std::string>& lines)
{
    Plan plan = PlanOf(lines);
    // The line of the word at the middle index: with 10 words, the line of word 5 is left out.
    const int middle = plan.Words[plan.Words.size() / 2].Line;
    Recitation recitation;
    recitation.LeftOutLines = {middle};
    for (std::size_t i = 0; i < plan.Words.size(); ++i) {
        if (plan.Words[i].Line == middle) {
            recitation.LeftOutWords.push_back(static_cast<int>(i));
            // Clearing the said form drops the word from the Said text, while LeftOutWords keeps
            // it out of SaidWords.
            plan.Said[i].clear();
        }
    }
    return Finish(plan, recitation);
}

Recitation TwoSwaps(const std::vector<std::string>& lines)
{
    Plan plan = PlanOf(lines);
    Recitation recitation;
    const std::size_t n = plan.Words.size();
    // The searches start at a third and at two thirds of the words: with 12 words, at 4 and at 8.
    // Each takes the first neighbouring pair on one line whose said forms differ, so the swap
    // changes what is said and never crosses a line end.
    for (const std::size_t from : {n / 3, 2 * n / 3}) {
        for (std::size_t i = from; i + 1 < n; ++i) {
            if (plan.Words[i].Line == plan.Words[i + 1].Line && plan.Said[i] != plan.Said[i + 1]) {
                std::swap(plan.Said[i], plan.Said[i + 1]);
                recitation.Swaps.push_back({static_cast<int>(i), static_cast<int>(i + 1)});
                // One swap per starting point; when no pair qualifies before the end, that search
                // adds none.
                break;
            }
        }
    }
    return Finish(plan, recitation);
}

Recitation ThreeReplaced(const std::vector<std::string>& lines)
{
    Plan plan = PlanOf(lines);
    Recitation recitation;
    const std::size_t n = plan.Words.size();
    int k = 0;
    // The places are a quarter, a half and three quarters of the word count: with 20 words, 5, 10
    // and 15.
    for (const std::size_t at : {n / 4, n / 2, 3 * n / 4}) {
        const char* other = kOtherWords[k++];
        // k has already moved on, so this takes the word three further in the list, and the said
        // word still changes when it already was the first choice.
        if (plan.Said[at] == other)
            other = kOtherWords[k + 2];
        plan.Said[at] = other;
        recitation.Replaced.push_back(static_cast<int>(at));
    }
    return Finish(plan, recitation);
}

// Writes the text to a temporary file, runs the voice's program on it to make a WAV in the same
// temporary folder, and reads the samples back; the folder and its files are removed when the
// function returns.
std::vector<std::int16_t> Say(Voice voice, const QString& said, double speed, QString& error)
{
    QTemporaryDir dir;
    const QString textPath = dir.filePath(QStringLiteral("said.txt"));
    const QString wavPath = dir.filePath(QStringLiteral("said.wav"));
    {
        // The inner scope closes the file before the voice program reads it.
        QFile text(textPath);
        if (!text.open(QIODevice::WriteOnly)) {
            error = text.errorString();
            return {};
        }
        text.write(said.toUtf8());
    }
    QProcess process;
    if (voice == Voice::Flite) {
        // flite stretches durations, so the stretch is the inverse of speed: speed 1.25 gives 0.8.
        process.start(QStringLiteral("flite"),
                      {QStringLiteral("-voice"), QStringLiteral("slt"), QStringLiteral("--setf"),
                       QStringLiteral("duration_stretch=%1").arg(1.0 / speed), QStringLiteral("-f"), textPath,
                       QStringLiteral("-o"), wavPath});
    } else {
        // espeak-ng takes words per minute with 160 as the base, so speed 1.25 gives 200.
        process.start(QStringLiteral("espeak-ng"),
                      {QStringLiteral("-v"), QStringLiteral("en-us"), QStringLiteral("-s"),
                       QString::number(static_cast<int>(160 * speed)), QStringLiteral("-f"), textPath,
                       QStringLiteral("-w"), wavPath});
    }
    // A wait over two minutes, a crash or a non-zero exit code all give empty samples, with
    // `error` set.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = QStringLiteral("%1 did not run: %2").arg(QString::fromLatin1(VoiceName(voice)), process.errorString());
        return {};
    }
    WavSamples wav = ReadWavSamples(wavPath);
    // The reading's own error is passed on, so an empty `error` marks success.
    error = wav.Error;
    return std::move(wav.Samples);
}

} // namespace versewell::recite_test

namespace versewell::recite_test {

// Adds field by field, so the tallies of many recitations sum into one.
Tally& Tally::operator+=(const Tally& other)
{
    Said += other.Said;
    SaidNotHeard += other.SaidNotHeard;
    Lines += other.Lines;
    LinesCaught += other.LinesCaught;
    Swaps += other.Swaps;
    SwapsCaught += other.SwapsCaught;
    Replaced += other.Replaced;
    ReplacedCaught += other.ReplacedCaught;
    return *this;
}

Tally TallyOf(const Recitation& recitation, const std::vector<WordVerdict>& verdicts)
{
    // A word is not heard only if its index lies inside verdicts and its verdict is NotHeard; an
    // index past the end counts as heard.
    auto notHeard = [&](int word) {
        return word >= 0 && static_cast<std::size_t>(word) < verdicts.size() && verdicts[word] == WordVerdict::NotHeard;
    };
    Tally tally;
    for (const int word : recitation.SaidWords) {
        ++tally.Said;
        tally.SaidNotHeard += notHeard(word) ? 1 : 0;
    }
    if (!recitation.LeftOutLines.empty()) {
        tally.Lines = static_cast<int>(recitation.LeftOutLines.size());
        bool all = true;
        for (const int word : recitation.LeftOutWords)
            all = all && notHeard(word);
        // The left-out lines are caught all together or not at all: every left-out word must be
        // not heard.
        tally.LinesCaught = all ? tally.Lines : 0;
    }
    for (const auto& [a, b] : recitation.Swaps) {
        ++tally.Swaps;
        // A swap is caught when either word of the pair is marked not heard.
        tally.SwapsCaught += notHeard(a) || notHeard(b) ? 1 : 0;
    }
    for (const int word : recitation.Replaced) {
        ++tally.Replaced;
        tally.ReplacedCaught += notHeard(word) ? 1 : 0;
    }
    return tally;
}

std::string VerdictString(const std::vector<WordVerdict>& verdicts)
{
    std::string out;
    for (const WordVerdict verdict : verdicts)
        out += verdict == WordVerdict::Heard ? 'H' : verdict == WordVerdict::Unsure ? '?' : '.';
    return out;
}

// Feeds the samples to a ReciteListener in blocks of 1600 samples, 100 ms at 16 kHz, and keeps for
// each word the last block whose news reported it heard. If Open fails, only Error is filled.
Followed Follow(const ReciteSetup& setup, const std::vector<std::int16_t>& samples)
{
    Followed followed;
    ReciteListener listener;
    if (!listener.Open(setup, followed.Error))
        return followed;
    // Every word starts at -1, never shown; a word heard again in a later block takes that block.
    followed.ShownAfterBlock.assign(listener.Words().size(), -1);
    int block = 0;
    for (std::size_t at = 0; at < samples.size(); at += 1600, ++block) {
        // The last block may be shorter: 4000 samples give blocks of 1600, 1600 and 800.
        const BlockNews news = listener.Feed(samples.data() + at, std::min<std::size_t>(1600, samples.size() - at));
        for (const int word : news.Heard)
            followed.ShownAfterBlock[static_cast<std::size_t>(word)] = block;
    }
    followed.Verdicts = listener.Finish();
    followed.Seconds = static_cast<double>(samples.size()) / 16000.0;
    return followed;
}

} // namespace versewell::recite_test

namespace versewell::recite_test {

// Builds a 44-byte header PCM WAV by hand, every number little-endian: format 1 (PCM), one
// channel, 16000 samples a second, 32000 bytes a second (16000 × 2), a block of 2 bytes and 16
// bits a sample.
bool WriteWav(const QString& path, const std::vector<std::int16_t>& samples)
{
    QByteArray out("RIFF");
    auto put = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
    // The RIFF size counts the 36 header bytes after this field plus the data: 1000 samples give
    // 2000 data bytes and a size of 2036.
    put(36 + data, 4);
    out.append("WAVEfmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(16000, 4);
    put(32000, 4);
    put(2, 2);
    put(16, 2);
    out.append("data");
    put(data, 4);
    for (const std::int16_t s : samples)
        put(static_cast<std::uint16_t>(s), 2);
    QFile file(path);
    // False when the file cannot be opened or not every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

} // namespace versewell::recite_test

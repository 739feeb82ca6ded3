// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "recite/grammar_decoder.h"
#include "recite/pause_detector.h"
#include "recite/recite_grammar.h"
#include "recite/spoken_words.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace versewell {

// What the follower makes of a word at the end.
enum class WordVerdict : std::uint8_t {
    NotHeard,  // no trace of it
    Heard,
    Unsure,    // two readings disagree: shown as heard while the learner spoke (the
               // decoder's best path then), not in the utterance's final reading.
               // Counted as recalled: a learner told that a word said is missing
               // stops trusting the drill, while a missed slip costs little.
};

// What a recitation is followed against.
struct ReciteSetup {
    std::vector<std::string> Lines;   // the text or part, UTF-8
    std::vector<int> LineNumbers;     // one per line; empty: 1, 2, ...
    QString ModelFolder;              // empty: FindSpeechModel's choice
    QString MadePronunciations;       // the file of made pronunciations (MadePronunciationsPath()); empty: none kept
    GrammarWeights Weights;
};

// What one block of samples brought.
struct BlockNews {
    std::vector<int> Heard;  // word numbers shown as heard for the first time, in text order
    double Level = 0;        // 0..1, for a level meter
    bool Done = false;       // the last word was heard and a long pause followed
};

// Follows a recitation of a text word by word: fed 16 kHz mono 16-bit
// samples in blocks (100 ms is what the follower uses), it tells after each
// block which words the decoder's best path shows for the first time, and at
// Finish gives a verdict per word. The recitation is cut into utterances at
// its pauses (0.5 s, or a quarter second after 30 s of speech, at the latest
// after 45 s), each going on where the last one ended, so the decoder's
// memory stays bounded however long the text is. Runs on the caller's thread.
//   Open({"It was many and many a year ago"}) ; Feed(a recording of it) ... ; Finish() -> 8 x Heard
class ReciteListener {
public:
    ReciteListener();
    ~ReciteListener();

    // False with `error` (in plain words, e.g. OtherLanguageMessage()) when
    // the text cannot be followed.
    bool Open(const ReciteSetup& setup, QString& error);
    const std::vector<SpokenWord>& Words() const { return words_; }

    BlockNews Feed(const std::int16_t* samples, std::size_t count);
    std::vector<WordVerdict> Finish();

    // Seconds of audio fed so far.
    double Seconds() const { return static_cast<double>(samplesFed_) / 16000.0; }
    int Utterances() const { return utterances_; }

private:
    void EndUtterance();
    void TakePath(const std::vector<PathStep>& path, bool final, std::vector<int>* news);

    std::vector<SpokenWord> words_;
    std::unique_ptr<GrammarDecoder> decoder_;
    PauseDetector pauses_;
    std::vector<std::uint8_t> shown_;  // per word: shown while speaking
    std::vector<std::uint8_t> final_;  // per word: in an utterance's final path
    int state_ = 0;                    // where the next utterance starts
    std::int64_t samplesFed_ = 0;
    std::int64_t utteranceSamples_ = 0;
    int utterances_ = 0;
    bool lastWordHeard_ = false;
};

} // namespace versewell

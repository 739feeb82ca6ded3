// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "recite/recite_grammar.h"
#include "recite/speech_model.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace versewell {

// A step of the decoder's best path: what was said and the 10 ms frame of
// the utterance at which it ended.
struct PathStep {
    ArcSays Says = ArcSays::Nothing;
    int Word = -1;
    int EndFrame = 0;
};

// pocketsphinx decoding 16 kHz mono 16-bit samples against a ReciteGrammar
// with wide beams. Each utterance may start at any place of the grammar, so a
// recitation is cut into utterances at its pauses and each goes on where
// the last one ended. Not for two threads at once.
//   Open(model, grammar of "a b", phones) ; Start(0) ; Process(...) ; Path() -> {w0 @ 31, w1 @ 62}
class GrammarDecoder {
public:
    ~GrammarDecoder();
    GrammarDecoder(const GrammarDecoder&) = delete;
    GrammarDecoder& operator=(const GrammarDecoder&) = delete;

    // `phones` holds one or more pronunciations per word of the grammar (an
    // empty list: the word is never heard as itself). Null with `error` when
    // the model cannot be loaded.
    // `power`: GrammarWeights::Power.
    static std::unique_ptr<GrammarDecoder> Open(const SpeechModel& model, const ReciteGrammar& grammar,
                                                const std::vector<std::vector<std::string>>& phones,
                                                double power, QString& error);

    void Start(int state);
    void Process(const std::int16_t* samples, std::size_t count);
    // The best path of the utterance so far; after End, its final one.
    std::vector<PathStep> Path();
    void End();
    // The frames of the current (or last) utterance.
    int Frames() const;

private:
    GrammarDecoder() = default;
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "recite/recite_listener.h"

#include "recite/recite_lexicon.h"

#include <algorithm>

namespace versewell {

namespace {
constexpr std::int64_t kRate = 16000;
constexpr std::int64_t kShortestUtterance = 2 * kRate;
// The decoder's memory grows by about 1 MB a second of an utterance under
// the wide beams, on some 40 MB for the model: 45 s stay well under 100 MB.
// Each cut costs a little accuracy at its edge, so the follower cuts at a
// long pause, and at a short one only when the utterance grows long.
constexpr std::int64_t kLongUtterance = 30 * kRate;
constexpr std::int64_t kLongestUtterance = 45 * kRate;
constexpr int kPauseMs = 500;
constexpr int kShortPauseMs = 250;
constexpr int kDonePauseMs = 2500;
constexpr std::uint8_t kSaid = 1;  // in an utterance's final reading
} // namespace

ReciteListener::ReciteListener() = default;
ReciteListener::~ReciteListener() = default;

bool ReciteListener::Open(const ReciteSetup& setup, QString& error)
{
    words_ = SpokenWordsOf(setup.Lines, setup.LineNumbers);
    const SpeechModel model = FindSpeechModel(setup.ModelFolder);
    if (!model.Error.isEmpty()) {
        error = model.Error;
        return false;
    }
    const ReciteLexicon lexicon = LookUpWords(words_, model.Dictionary, setup.MadePronunciations);
    if (!lexicon.Error.isEmpty()) {
        error = lexicon.Error;
        return false;
    }
    std::vector<int> lines;
    std::vector<bool> sayable;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        lines.push_back(words_[i].Line);
        sayable.push_back(!lexicon.Phones[i].empty());
    }
    const ReciteGrammar grammar = BuildReciteGrammar(lines, sayable, setup.Weights);
    decoder_ = GrammarDecoder::Open(model, grammar, lexicon.Phones, setup.Weights.Power, error);
    if (!decoder_)
        return false;
    shown_.assign(words_.size(), 0);
    final_.assign(words_.size(), 0);
    state_ = 0;
    samplesFed_ = utteranceSamples_ = 0;
    utterances_ = 0;
    lastWordHeard_ = false;
    return true;
}

void ReciteListener::TakePath(const std::vector<PathStep>& path, bool final, std::vector<int>* news)
{
    const PathStep* before = nullptr;
    for (const PathStep& step : path) {
        if (step.Word < 0 || static_cast<std::size_t>(step.Word) >= words_.size())
            continue;
        const std::size_t w = static_cast<std::size_t>(step.Word);
        // The noise unit standing for a word and the word said again right
        // after it: a breath or a false start, then the word itself.
        const bool afterNoise = step.Says == ArcSays::Again && before != nullptr && before->Says == ArcSays::Noise
                                && before->Word == step.Word;
        before = &step;
        if (step.Says != ArcSays::Word && !afterNoise)
            continue;
        if (final)
            final_[w] = kSaid;
        if (!shown_[w]) {
            shown_[w] = 1;
            if (news != nullptr)
                news->push_back(step.Word);
        }
        if (w + 1 == words_.size())
            lastWordHeard_ = true;
    }
}

void ReciteListener::EndUtterance()
{
    decoder_->End();
    const std::vector<PathStep> path = decoder_->Path();
    TakePath(path, true, nullptr);
    // The next utterance goes on after the furthest word said in its place:
    // a word said again, or a breath taken for one, at the end of an
    // utterance must not set the follower back.
    for (const PathStep& step : path)
        if (step.Says == ArcSays::Word || step.Says == ArcSays::Noise)
            state_ = std::max(state_, step.Word + 1);
    utteranceSamples_ = 0;
}

BlockNews ReciteListener::Feed(const std::int16_t* samples, std::size_t count)
{
    BlockNews news;
    if (!decoder_)
        return news;
    if (utteranceSamples_ == 0) {
        decoder_->Start(state_);
        ++utterances_;
    }
    decoder_->Process(samples, count);
    pauses_.Add(samples, count);
    samplesFed_ += static_cast<std::int64_t>(count);
    utteranceSamples_ += static_cast<std::int64_t>(count);
    TakePath(decoder_->Path(), false, &news.Heard);
    std::sort(news.Heard.begin(), news.Heard.end());
    news.Level = pauses_.Level();

    const int quiet = pauses_.QuietMilliseconds();
    if (((utteranceSamples_ >= kShortestUtterance && quiet >= kPauseMs)
        || (utteranceSamples_ >= kLongUtterance && quiet >= kShortPauseMs)
        || utteranceSamples_ >= kLongestUtterance))
        EndUtterance();
    news.Done = lastWordHeard_ && quiet >= kDonePauseMs;
    return news;
}

std::vector<WordVerdict> ReciteListener::Finish()
{
    if (decoder_ && utteranceSamples_ > 0)
        EndUtterance();
    std::vector<WordVerdict> verdicts(words_.size(), WordVerdict::NotHeard);
    for (std::size_t i = 0; i < words_.size(); ++i)
        verdicts[i] = final_[i] == kSaid ? WordVerdict::Heard : shown_[i] ? WordVerdict::Unsure : WordVerdict::NotHeard;
    return verdicts;
}

} // namespace versewell

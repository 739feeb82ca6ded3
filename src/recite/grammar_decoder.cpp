// SPDX-License-Identifier: GPL-3.0-or-later
#include "recite/grammar_decoder.h"

#include <QByteArray>
#include <QTemporaryFile>

#include <cmath>

extern "C" {
#include <pocketsphinx.h>
#include <sphinxbase/fsg_model.h>
}

namespace versewell {

struct GrammarDecoder::Parts {
    ps_decoder_t* Decoder = nullptr;
    fsg_model_t* Grammar = nullptr;
    bool InUtterance = false;
    ~Parts()
    {
        if (Decoder != nullptr)
            ps_free(Decoder);
        if (Grammar != nullptr)
            fsg_model_free(Grammar);
    }
};

namespace {

// The dictionary of the grammar's own entries: each word under the names of
// the arcs that say it, the noise entries by the model's noise unit.
QByteArray DictionaryText(const ReciteGrammar& grammar, const std::vector<std::vector<std::string>>& phones)
{
    QByteArray text;
    std::vector<bool> written(static_cast<std::size_t>(grammar.States) * 3, false);
    for (const GrammarArc& arc : grammar.Arcs) {
        if (arc.Says == ArcSays::Nothing || arc.Word < 0)
            continue;
        const std::size_t slot = static_cast<std::size_t>(arc.Word) * 3 + static_cast<std::size_t>(arc.Says);
        if (written[slot])
            continue;
        written[slot] = true;
        const std::string name = EntryName(arc.Says, arc.Word);
        if (arc.Says == ArcSays::Noise) {
            text += QByteArray::fromStdString(name + " +SPN+\n");
            continue;
        }
        const std::vector<std::string>& list = phones[static_cast<std::size_t>(arc.Word)];
        for (std::size_t k = 0; k < list.size(); ++k) {
            const std::string alternate = k == 0 ? name : name + "(" + std::to_string(k + 1) + ")";
            text += QByteArray::fromStdString(alternate + " " + list[k] + "\n");
        }
    }
    return text;
}

} // namespace

GrammarDecoder::~GrammarDecoder() = default;

std::unique_ptr<GrammarDecoder> GrammarDecoder::Open(const SpeechModel& model, const ReciteGrammar& grammar,
                                                     const std::vector<std::vector<std::string>>& phones,
                                                     double power, QString& error)
{
    if (!model.Error.isEmpty()) {
        error = model.Error;
        return nullptr;
    }
    QTemporaryFile dictionary;
    if (!dictionary.open()) {
        error = QStringLiteral("No room for the recitation's word list: %1").arg(dictionary.errorString());
        return nullptr;
    }
    const QByteArray text = DictionaryText(grammar, phones);
    if (dictionary.write(text) != text.size() || !dictionary.flush()) {
        error = QStringLiteral("No room for the recitation's word list: %1").arg(dictionary.errorString());
        return nullptr;
    }
    const QByteArray hmm = model.AcousticModel.toLocal8Bit();
    const QByteArray dict = dictionary.fileName().toLocal8Bit();
    // Wide beams keep the path through a left-out line alive; the pauses
    // stay in the audio so that a word's end is where it was said.
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-dict", dict.constData(),
                                   "-beam", "1e-80", "-wbeam", "1e-60", "-pbeam", "1e-80", "-remove_silence", "no",
                                   "-bestpath", "no", "-logfn", "/dev/null", nullptr);
    if (config == nullptr) {
        error = QStringLiteral("The speech decoder refused its settings.");
        return nullptr;
    }
    std::unique_ptr<GrammarDecoder> decoder(new GrammarDecoder);
    decoder->parts_ = std::make_unique<Parts>();
    Parts& parts = *decoder->parts_;
    parts.Decoder = ps_init(config);
    cmd_ln_free_r(config);
    if (parts.Decoder == nullptr) {
        error = QStringLiteral("The speech model in %1 cannot be loaded.").arg(model.AcousticModel);
        return nullptr;
    }
    logmath_t* logmath = ps_get_logmath(parts.Decoder);
    const float languageWeight = static_cast<float>(cmd_ln_float32_r(ps_get_config(parts.Decoder), "-lw"));
    // One state more than the grammar's: where every utterance ends.
    const int end = grammar.States;
    parts.Grammar = fsg_model_init("recitation", logmath, languageWeight, grammar.States + 1);
    parts.Grammar->start_state = 0;
    parts.Grammar->final_state = end;
    for (const GrammarArc& arc : grammar.Arcs) {
        // The model's arcs carry their log probability already raised to
        // the power wanted.
        const int32 logp = static_cast<int32>(logmath_log(logmath, arc.Probability) * power);
        if (arc.Says == ArcSays::Nothing) {
            fsg_model_null_trans_add(parts.Grammar, arc.From, arc.To, logp);
            continue;
        }
        if (arc.Says != ArcSays::Noise && phones[static_cast<std::size_t>(arc.Word)].empty())
            continue;
        const std::string name = EntryName(arc.Says, arc.Word);
        const int wid = fsg_model_word_add(parts.Grammar, name.c_str());
        fsg_model_trans_add(parts.Grammar, arc.From, arc.To, logp, wid);
    }
    // An utterance ends where the speaker paused, anywhere in the text: every
    // place leads at no cost to a state of its own that leads nowhere (were
    // it the text's end, a word said again there would jump the follower to
    // the end), so the final reading is the best path wherever it stops.
    for (int state = 0; state < grammar.States; ++state)
        fsg_model_null_trans_add(parts.Grammar, state, end, 0);
    if (ps_set_fsg(parts.Decoder, "recitation", parts.Grammar) != 0
        || ps_set_search(parts.Decoder, "recitation") != 0) {
        error = QStringLiteral("The speech decoder refused the text's grammar.");
        return nullptr;
    }
    return decoder;
}

void GrammarDecoder::Start(int state)
{
    Parts& parts = *parts_;
    if (parts.InUtterance)
        End();
    // The search reads the start state at the start of each utterance.
    parts.Grammar->start_state = state;
    ps_start_utt(parts.Decoder);
    parts.InUtterance = true;
}

void GrammarDecoder::Process(const std::int16_t* samples, std::size_t count)
{
    if (!parts_->InUtterance)
        Start(parts_->Grammar->start_state);
    ps_process_raw(parts_->Decoder, samples, count, FALSE, FALSE);
}

std::vector<PathStep> GrammarDecoder::Path()
{
    std::vector<PathStep> path;
    for (ps_seg_t* seg = ps_seg_iter(parts_->Decoder); seg != nullptr; seg = ps_seg_next(seg)) {
        const EntryMeaning meaning = MeaningOfEntry(ps_seg_word(seg));
        if (meaning.Says == ArcSays::Nothing)
            continue;  // silence and fillers
        int start = 0;
        int end = 0;
        ps_seg_frames(seg, &start, &end);
        path.push_back({meaning.Says, meaning.Word, end});
    }
    return path;
}

void GrammarDecoder::End()
{
    if (!parts_->InUtterance)
        return;
    ps_end_utt(parts_->Decoder);
    parts_->InUtterance = false;
}

int GrammarDecoder::Frames() const { return ps_get_n_frames(parts_->Decoder); }

} // namespace versewell

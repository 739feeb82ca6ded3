// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/first_letter_drill.h"

#include "drill/letter_key.h"
#include "engine/compose.h"

#include <algorithm>

namespace versewell {

// Every word starts Pending and unrevealed. textLineOfView holds text line numbers counted from 1,
// so subtracting 1 makes them count from 0. A view line past that map keeps its own number.
FirstLetterDrill::FirstLetterDrill(const ViewState& state, const std::vector<int>& textLineOfView)
    : words_(CollectDrillWords(state)),
      scores_(words_.size(), WordScore::Pending),
      revealed_(words_.size(), 0)
{
    tally_.Words = static_cast<int>(words_.size());
    // Places count the text's lines from 0 here; PlacesOfWords numbers them from 1.
    std::vector<int> lines;
    lines.reserve(words_.size());
    for (const DrillWord& word : words_) {
        const bool mapped = word.Line < static_cast<int>(textLineOfView.size());
        lines.push_back(mapped ? textLineOfView[static_cast<std::size_t>(word.Line)] - 1 : word.Line);
    }
    places_ = PlacesOfWords(lines);
    // This counts the words hidden on the shown list at the drill's start.
    hiddenAtStart_ = HiddenDrillWords(state, words_);
}

// Input that yields no key does nothing and returns nullopt. A key that differs from the next
// word's key scores Wrong. A matching key scores Prompted when the word shows a letter now or was
// revealed before, and Recalled otherwise. In each scored case the index of the word just reached
// is returned.
std::optional<int> FirstLetterDrill::Type(QStringView typed, const ViewState& state)
{
    if (Finished())
        return std::nullopt;
    const QString key = FirstLetterKey(typed);
    if (key.isEmpty())
        return std::nullopt;
    const DrillWord& word = words_[next_];
    const int reached = static_cast<int>(next_);
    if (key != word.Key) {
        Reach(WordScore::Wrong);
        return reached;
    }
    const std::vector<std::string>& shown = ShownLineList(state);
    const bool visible = word.Line < static_cast<int>(shown.size()) &&
                         ShowsLetter(NthEntry(shown[static_cast<std::size_t>(word.Line)], word.Token));
    Reach(visible || revealed_[next_] != 0 ? WordScore::Prompted : WordScore::Recalled);
    return reached;
}

// The counts are kept up to date here, so Caption needs no scan over the scores.
void FirstLetterDrill::Reach(WordScore score)
{
    scores_[next_] = score;
    ++next_;
    ++tally_.Reached;
    switch (score) {
    case WordScore::Recalled: ++tally_.Recalled; break;
    case WordScore::Wrong: ++tally_.Wrong; break;
    case WordScore::Prompted: ++tally_.Prompted; break;
    case WordScore::Pending:
    case WordScore::NotReached: break;
    }
}

// Only words not yet reached are marked; an index outside that range is ignored.
void FirstLetterDrill::Revealed(int word)
{
    if (word >= static_cast<int>(next_) && word < WordCount())
        revealed_[static_cast<std::size_t>(word)] = 1;
}

void FirstLetterDrill::RevealedAll(int firstLine, int lastLine)
{
    // FirstWordOfLine gives the first word on firstLine or later. Starting at next_ when that is
    // larger skips the words already reached.
    for (std::size_t i = std::max(next_, static_cast<std::size_t>(FirstWordOfLine(firstLine)));
         i < words_.size() && words_[i].Line <= lastLine; ++i)
        revealed_[i] = 1;
}

void FirstLetterDrill::RevealedShown(const ViewState& state, int firstLine, int lastLine)
{
    const std::vector<std::string>& shown = ShownLineList(state);
    // Unlike RevealedAll, this marks only words whose shown token lets a letter be seen.
    std::size_t i = std::max(next_, static_cast<std::size_t>(FirstWordOfLine(firstLine)));
    while (i < words_.size() && words_[i].Line <= lastLine) {
        // One walk over each line's entries, words in token order.
        const int line = words_[i].Line;
        const std::string_view entries =
            line < static_cast<int>(shown.size()) ? std::string_view(shown[static_cast<std::size_t>(line)]) : std::string_view();
        std::size_t at = 0;
        int token = 0;
        for (; i < words_.size() && words_[i].Line == line; ++i) {
            // `at` and `token` only move forward, which works because a line's words come in
            // rising Token order. Each line therefore costs one pass over its entries.
            for (; token < words_[i].Token && at < entries.size(); ++token) {
                const std::size_t end = entries.find('\0', at);
                at = end == std::string_view::npos ? entries.size() : end + 1;
            }
            // A word past the line's last entry stays unmarked, and `i` still moves on.
            if (at >= entries.size())
                continue;
            const std::size_t end = entries.find('\0', at);
            if (ShowsLetter(entries.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at)))
                revealed_[i] = 1;
        }
    }
}

// Every word not yet reached becomes NotReached, and next_ ends at the word count.
void FirstLetterDrill::End()
{
    for (; next_ < words_.size(); ++next_) {
        scores_[next_] = WordScore::NotReached;
        ++tally_.NotReached;
    }
}

// After a new composition the drill carries on only if the count and order of keys match. In that
// case Line and Token take the new layout, while scores and revealed marks stay tied to each
// index. On a mismatch words_ is left as it was.
bool FirstLetterDrill::Follow(const ViewState& state)
{
    std::vector<DrillWord> now = CollectDrillWords(state);
    if (now.size() != words_.size())
        return false;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i].Key != words_[i].Key)
            return false;
    words_ = std::move(now);
    return true;
}

int FirstLetterDrill::FirstWordOfLine(int line) const
{
    // The binary search relies on words_ being in line order. A line with no words yields the
    // index of the next line's first word, or WordCount past the end.
    const auto at = std::lower_bound(words_.begin(), words_.end(), line,
                                     [](const DrillWord& w, int l) { return w.Line < l; });
    return static_cast<int>(at - words_.begin());
}

QString FirstLetterDrill::Caption() const
{
    // For example, 12 words reached of 40, with 2 wrong and 3 prompted, gives "12 / 40 · 2 wrong ·
    // 3 prompted".
    return QStringLiteral("%1 / %2 \u00B7 %3 wrong \u00B7 %4 prompted")
        .arg(tally_.Reached)
        .arg(tally_.Words)
        .arg(tally_.Wrong)
        .arg(tally_.Prompted);
}

std::vector<WordPlace> FirstLetterDrill::PlacesScored(WordScore score) const
{
    // Entry i of places_ is paired with scores_[i], so the result keeps word order.
    std::vector<WordPlace> scored;
    for (std::size_t i = 0; i < places_.size(); ++i)
        if (scores_[i] == score)
            scored.push_back(places_[i]);
    return scored;
}

} // namespace versewell

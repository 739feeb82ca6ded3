// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drill/drill_words.h"
#include "drill/word_places.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace versewell {

// How a word of a drill came out. Only a word that was hidden when it was
// reached, typed right and never revealed before counts as recalled.
enum class WordScore : std::uint8_t {
    Pending,     // not reached yet
    Recalled,    // hidden when typed, right, never revealed
    Wrong,       // a wrong letter
    Prompted,    // right, but its first letter or more was visible when typed,
                 // or it was revealed before it was reached
    NotReached,  // the drill was stopped before it: not recalled, not wrong
};

struct DrillTally {
    int Words = 0;
    int Reached = 0;
    int Recalled = 0;
    int Wrong = 0;
    int Prompted = 0;
    int NotReached = 0;
    bool Memorised() const { return Words > 0 && Recalled == Words; }
};

// The first-letter drill over the words of one composition: the learner
// types the first letter or digit of each word in order, one try per word.
//
// Example, "It was" hidden: Type(u"i") -> word 0 Recalled; Type(u"x") ->
// word 1 Wrong; the drill is finished, Caption() "2 / 2 · 1 wrong · 0 prompted".
class FirstLetterDrill {
public:
    // The words of `state`'s composition. textLineOfView gives the text's
    // own line (from 1) of each view line, so that every word has its place
    // in the text (WordPlace: that line, and its place among the line's
    // words across the view lines it wraps onto); without it the view lines
    // are counted from 1.
    explicit FirstLetterDrill(const ViewState& state, const std::vector<int>& textLineOfView = {});

    // One typed character against the next word. `state` is the composition
    // the view shows now: a word whose shown form lets a letter be seen is
    // prompted when right. Returns the index of the word reached, or nothing
    // when `typed` holds no letter or digit or the drill is finished.
    std::optional<int> Type(QStringView typed, const ViewState& state);

    // The word was shown by hover or click; counts only before it is reached.
    void Revealed(int word);
    // Every word not reached yet on view lines firstLine..lastLine was shown
    // (quick reveal over the lines in sight).
    void RevealedAll(int firstLine = 0, int lastLine = std::numeric_limits<int>::max());
    // The words not reached yet on those lines that `state`'s composition
    // lets be seen (at the start, after a mode or amount changed with the
    // mouse, after a scroll) count as revealed.
    void RevealedShown(const ViewState& state, int firstLine = 0, int lastLine = std::numeric_limits<int>::max());
    // Stops the drill early: the words not reached count as NotReached.
    void End();

    // After a new composition of the same text (a re-wrap): the words' lines
    // again. False when the text's words are no longer the drill's.
    bool Follow(const ViewState& state);

    bool Finished() const { return next_ >= words_.size(); }
    int Next() const { return static_cast<int>(next_); }
    int WordCount() const { return static_cast<int>(words_.size()); }
    const DrillWord& Word(int i) const { return words_[static_cast<std::size_t>(i)]; }
    WordScore Score(int i) const { return scores_[static_cast<std::size_t>(i)]; }
    // Word i's line and place in the text.
    const WordPlace& Place(int i) const { return places_[static_cast<std::size_t>(i)]; }
    // The words whose shown form let no letter be seen when the drill began.
    int HiddenAtStart() const { return hiddenAtStart_; }
    // The first drill word of view line `line` (words of a line follow one
    // another), or WordCount() when none is on it or after it.
    int FirstWordOfLine(int line) const;

    DrillTally Tally() const { return tally_; }
    // The running count for the title strip: "57 / 240 · 2 wrong · 3 prompted".
    QString Caption() const;
    // The places of the words that came out as `score`, in text order.
    std::vector<WordPlace> PlacesScored(WordScore score) const;

private:
    void Reach(WordScore score);

    std::vector<DrillWord> words_;
    std::vector<WordPlace> places_;
    std::vector<WordScore> scores_;
    std::vector<std::uint8_t> revealed_;
    std::size_t next_ = 0;
    int hiddenAtStart_ = 0;
    DrillTally tally_;
};

} // namespace versewell

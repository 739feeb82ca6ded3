#pragma once
#include <QString>

#include <vector>

namespace versewell {

// One step of a written attempt laid against the text, in reading order.
enum class AlignKind {
    Right,    // the typed word is the text word
    Wrong,    // the typed word stands where the text word should be
    Missing,  // a text word the attempt leaves out
    Extra,    // a typed word with no text word
};

struct AlignStep {
    AlignKind Kind = AlignKind::Right;
    int TextWord = -1;   // index into the text's words; -1 for Extra
    int TypedWord = -1;  // index into the typed words; -1 for Missing
    friend bool operator==(const AlignStep&, const AlignStep&) = default;
};

// Aligns two lists of words (compared as given: fold them first with
// FoldedLetters) so that as many as possible are Right, in order, and a word
// left out or added does not shift the words after it. Between two Right
// words, left-over text and typed words pair up as Wrong in order; the rest
// are Missing or Extra.
//   text {a b c}, typed {a x c d} -> Right(0,0) Wrong(1,1) Right(2,2) Extra(-,3)
//
// Speed: words that occur once in both stretches (runs of three words first,
// then of eight, then single words) anchor the alignment and the stretches between anchors
// are aligned the same way, so a long text with a few changes costs little
// more than reading it. A stretch without such anchors is aligned exactly
// when it is small; beyond that (as diff tools do when the edit distance
// grows) its words are paired in order without looking for common ones.
std::vector<AlignStep> AlignWords(const std::vector<QString>& text, const std::vector<QString>& typed);

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <utility>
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

// Aligns two lists of words, given as numbers (WordIds: equal numbers are
// equal words), so that as many as possible are Right, in order, and a word
// left out or added does not shift the words after it. Between two Right
// words, left-over text and typed words pair up as Wrong in order; the rest
// are Missing or Extra.
//   text {a b c}, typed {a x c d} -> Right(0,0) Wrong(1,1) Right(2,2) Extra(-,3)
//
// Speed: both lists are read in step; where they differ, the nearest place
// within 32 words where six words agree again ends the difference, and
// the stretch in between is aligned exactly. Where no such place is near (a
// long passage left out), the first run of six words that occurs once in
// each of the next 4096 words does; failing that, words that occur once in
// both stretches (runs of three words, then eight, then single words)
// anchor the alignment. A
// stretch without anchors is aligned exactly when it is small; beyond that
// (as diff tools do when the edit distance grows) its words are paired in
// order without looking for common ones.
std::vector<AlignStep> AlignWords(const std::vector<std::uint32_t>& text, const std::vector<std::uint32_t>& typed);

// The same into `steps`, with `matches` as working memory: both keep their
// memory from one call to the next.
void AlignWords(const std::vector<std::uint32_t>& text, const std::vector<std::uint32_t>& typed,
                std::vector<AlignStep>& steps, std::vector<std::pair<int, int>>& matches);

} // namespace versewell

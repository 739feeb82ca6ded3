// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace versewell {

// A run of lines, both ends included, numbered as the text's own lines are
// (from 1; a line the view wraps is one line).
struct LineRange {
    int First = 1;
    int Last = 1;
    bool operator==(const LineRange&) const = default;
};

// The lines of a text the learner practises: ascending ranges that neither
// overlap nor touch. No ranges: the whole text.
//   {{9, 16}}            lines 9 to 16
//   {{2, 3}, {16, 17}}   the weak lines 3 and 17, each after its line of context
struct TextPart {
    std::vector<LineRange> Ranges;

    bool Whole() const { return Ranges.empty(); }
    int First() const { return Ranges.empty() ? 1 : Ranges.front().First; }
    int Last() const { return Ranges.empty() ? 0 : Ranges.back().Last; }
    int LineCount() const;
    bool operator==(const TextPart&) const = default;
};

// The part of the given lines (any order, repeats allowed; numbers below 1
// are dropped): {7, 3, 2, 8} -> {{2, 3}, {7, 8}}.
TextPart PartOfLines(std::vector<int> lines);

// One run of lines; the whole text when first > last or first < 1.
TextPart PartOfRange(int first, int last);

// The numbers of the part's lines of a text of lineCount lines, ascending:
// the whole text gives 1..lineCount.
std::vector<int> PartLineNumbers(const TextPart& part, int lineCount);

// True when every line of the part is a line of a text of lineCount lines.
bool PartFits(const TextPart& part, int lineCount);

// A click on line number `line`: the part from that line to the end of the
// text; a click on the part's own first line gives the whole text again.
TextPart StartedAt(const TextPart& part, int line, int lineCount);

// A Shift+click on line number `line`: the part's lines up to that line (from
// line 1 when the whole text is shown). A line before the part's first keeps
// the part as it is.
TextPart EndedAt(const TextPart& part, int line);

// The part moved by its own length (from its first line to its last) up
// (direction -1) or down (+1), stopping at the text's ends with its length
// whole. The whole text moved down gives lines 1-4.
//   {{9, 16}}, +1, 40 -> {{17, 24}};  {{33, 40}}, +1, 40 -> {{33, 40}}
//   {{5, 8}}, -1, 40 -> {{1, 4}};     {{36, 39}}, +1, 40 -> {{37, 40}}
TextPart Moved(const TextPart& part, int direction, int lineCount);

// Build-up over the text's own lines (UTF-8): it starts from line 1 up to
// the first line with more than blanks on it, and each step takes the part
// on to the next such line, with the empty lines before it, up to the whole
// text.
//   {"It was", "", "a year"}: start {{1, 1}}, then {{1, 3}}, then {{1, 3}}
TextPart BuildUpStart(const std::vector<std::string>& lines);
TextPart GrownByOneLine(const TextPart& part, const std::vector<std::string>& lines);

// What the title strip and the counter say about the part; empty for the
// whole text. Several runs are listed with ", " between them.
//   {{9, 16}}, 40            -> "lines 9-16 of 40"
//   {{9, 9}}, 40             -> "line 9 of 40"
//   {{2, 3}, {17, 17}}, 40   -> "lines 2-3, 17 of 40"
//   buildUp, {{1, 4}}, 40    -> "build-up: lines 1-4 of 40"
std::string PartCaption(const TextPart& part, int lineCount, bool buildUp = false);

// True when the part holds every line of `lines` (the text's own lines)
// with more than blanks on it: drilling it is drilling the whole text.
//   {{1, 3}}, {"It was", "", "a year", ""} -> true
bool CoversEveryLineWithWords(const TextPart& part, const std::vector<std::string>& lines);

// The view lines that show the part, as indexes into the whole text's view
// lines given the text line of each (0 for the view's empty first line,
// which only the whole text shows).
//   {{2, 2}}, {0, 1, 2, 2, 3} -> {2, 3}
std::vector<std::size_t> ViewLinesOfPart(const TextPart& part, const std::vector<int>& textLineOfView);

// The numbers a margin shows beside view lines, given the text line of
// each: a text line's number beside its first view line, 0 (no number)
// beside the lines it wraps onto and beside the view's empty first line.
//   {0, 1, 1, 2} -> {0, 1, 0, 2}
std::vector<int> MarginNumbers(const std::vector<int>& textLineOfView);

// The part as the part file stores it: "9-16", "2-3,17"; "" for the whole text.
std::string PartToText(const TextPart& part);
// Reads PartToText's form back; nothing for text that is not one (a damaged
// field). "" is the whole text.
std::optional<TextPart> PartFromText(std::string_view text);

} // namespace versewell

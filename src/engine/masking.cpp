// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/masking.h"

#include "engine/byte_set.h"
#include "engine/letters.h"
#include "engine/string_manager.h"
#include "engine/token_core.h"
#include "engine/utf.h"
#include "engine/word_rule.h"

#include <utility>
#include <vector>

namespace versewell {

namespace {

// Calls makeCore(out, core) to append the new core of `token` (whose core
// FindCore found) and appends the token with its core replaced. A token holds
// one word, which is its core; for anything else (a string with several
// words) the replacement is done as ReplaceAll(token, the token without its
// separators, newCore), which leaves such a string unchanged unless that
// happens to occur in it.
template <typename MakeCore>
void ReplaceCore(std::string& out, std::string_view token, const TokenCore& found, MakeCore&& makeCore)
{
    if (found.Empty()) {
        out.append(token);
        return;
    }
    if (found.single) {
        out.append(token.substr(0, found.begin));
        makeCore(out, token.substr(found.begin, found.end - found.begin));
        out.append(token.substr(found.end));
        return;
    }
    const std::string core = WithoutWordSeparators(token);
    std::string newCore;
    makeCore(newCore, std::string_view(core));
    out.append(TStringManager::ReplaceAll(token, core, newCore));
}

// The UTF-16 form of a core in a small stack buffer, or on the heap when long.
class WideCore {
public:
    explicit WideCore(std::string_view core)
    {
        char16_t* dst = Prepare(core.size());
        std::size_t pos = 0;
        std::size_t count = 0;
        while (pos < core.size()) {
            char16_t units[2];
            const int k = DecodeSequence(core, pos, units);
            dst[count++] = units[0];
            if (k == 2) dst[count++] = units[1];
        }
        size_ = count;
    }
    char16_t* data() { return heap_.empty() ? small_ : heap_.data(); }
    std::size_t size() const { return size_; }
    std::u16string_view View() { return {data(), size_}; }

private:
    char16_t* Prepare(std::size_t maxUnits)
    {
        if (maxUnits <= sizeof(small_) / sizeof(small_[0])) return small_;
        heap_.resize(maxUnits);
        return heap_.data();
    }
    char16_t small_[64];
    std::vector<char16_t> heap_;
    std::size_t size_ = 0;
};

// The letters of a core (letters.h): their number and where the first ends.
struct LetterCount {
    std::size_t letters = 0;
    std::size_t firstEnd = 0; // code units of the first letter
};

// The code units of a core and the bytes of its first one, for a core of
// characters below U+10000 without combining marks (each code unit a
// letter); false when the core holds a mark or a character beyond U+FFFF,
// whose letters CountLetters finds. Decided on the characters as decoded: a
// lead byte with a stray follower ("\xCEA") may well decode to a mark.
bool CountUnitsWithoutMarks(std::string_view core, std::size_t& units, std::size_t& firstBytes)
{
    std::size_t pos = 0;
    units = 0;
    while (pos < core.size()) {
        char16_t unit[2];
        const int k = DecodeSequence(core, pos, unit);
        if (k == 2 || (unit[0] >= 0xD800 && unit[0] < 0xE000) || IsCombiningMark(unit[0])) return false;
        if (units++ == 0) firstBytes = pos;
    }
    return true;
}

// The bytes of `core` that decode to its first `units` code units (never
// ending inside a sequence).
std::size_t BytesOfUnits(std::string_view core, std::size_t units)
{
    std::size_t pos = 0;
    std::size_t decoded = 0;
    while (pos < core.size() && decoded < units) {
        char16_t unit[2];
        decoded += static_cast<std::size_t>(DecodeSequence(core, pos, unit));
    }
    return pos;
}

LetterCount CountLetters(std::u16string_view w)
{
    LetterCount count;
    std::size_t i = 0;
    while (i < w.size()) {
        const std::size_t end = LetterEnd(w, i);
        if (count.letters++ == 0) count.firstEnd = end;
        i = end;
    }
    return count;
}

// A letter as a span of code units of its core.
struct LetterSpan {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
};

// The letters of a core that holds combining marks, shuffled as whole
// letters by the same 15 exchanges that shuffle the code units of any other
// core, and appended to `dst`.
// A core kept as it is keeps its bytes.
void ScrambleLetters(std::string& dst, std::string_view core, std::u16string_view w, bool whole,
                     RandomGenerator& random);

// 15 exchanges of two positions drawn independently and uniformly.
template <typename Unit>
void Shuffle15(Unit* part, std::size_t length, RandomGenerator& random)
{
    const auto len = static_cast<std::uint32_t>(length);
    for (int round = 0; round < 15; ++round) {
        std::uint32_t i, j;
        random.BelowTwice(len, i, j);
        std::swap(part[i], part[j]);
    }
}

// Every letter of an ASCII one-word token becomes "-", except the first one
// unless hideFirstLetter; the token keeps its length.
void DashAsciiCore(char* token, const TokenCore& found, bool hideFirstLetter)
{
    for (std::size_t i = found.begin + (hideFirstLetter ? 0 : 1); i < found.end; ++i) token[i] = HiddenLetter;
}

void ScrambleLetters(std::string& dst, std::string_view core, std::u16string_view w, bool whole,
                     RandomGenerator& random)
{
    std::vector<LetterSpan> letters;
    for (std::size_t i = 0; i < w.size();) {
        const std::size_t end = LetterEnd(w, i);
        letters.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(end - i)});
        i = end;
    }
    const std::size_t n = letters.size();
    if (!whole && n < 4) {
        dst.append(core);
        return;
    }
    if (whole)
        Shuffle15(letters.data(), n, random);
    else
        Shuffle15(letters.data() + 1, n - 2, random);
    for (const LetterSpan& letter : letters) AppendUtf8(dst, w.substr(letter.start, letter.length));
}

} // namespace

bool DashLettersInPlace(char* token, std::size_t size, bool hideFirstLetter)
{
    const TokenCore found = FindCore(std::string_view(token, size));
    if (found.Empty()) return true;
    if (!found.single || !found.ascii) return false;
    DashAsciiCore(token, found, hideFirstLetter);
    return true;
}

void AppendLetterMask(std::string& out, std::string_view token, bool blanks, bool selected,
                      bool hideFirstLetter)
{
    if (blanks && !selected) {
        out.append(token);
        return;
    }
    // An ASCII token with one word is written in one go: one byte per letter.
    const TokenCore found = FindCore(token);
    if (!found.Empty() && found.single && found.ascii) {
        if (blanks) {
            const std::size_t start = out.size();
            out.append(token);
            DashAsciiCore(out.data() + start, found, hideFirstLetter);
        } else {
            // The separators, the first letter and the separators after the
            // word, written into room made by one append.
            const std::size_t tail = token.size() - found.end;
            const std::size_t start = out.size();
            out.append(found.begin + 1 + tail, HiddenLetter);
            char* dst = out.data() + start;
            for (std::size_t i = 0; i <= found.begin; ++i) dst[i] = token[i];
            for (std::size_t i = 0; i < tail; ++i) dst[found.begin + 1 + i] = token[found.end + i];
        }
        return;
    }
    ReplaceCore(out, token, found, [&](std::string& dst, std::string_view core) {
        std::size_t unitCount = 0;
        std::size_t firstBytes = 0;
        if (CountUnitsWithoutMarks(core, unitCount, firstBytes)) {
            // Every code unit is a letter.
            if (!blanks || !hideFirstLetter)
                dst.append(core.substr(0, firstBytes));
            else
                dst.push_back(HiddenLetter);
            if (blanks) dst.append(unitCount - 1, HiddenLetter);
            return;
        }
        WideCore w(core);
        const std::u16string_view units = w.View();
        // The first letter is shown whole: a character beyond U+FFFF with
        // the marks after it, though its two code units count as two letters.
        std::size_t firstEnd = LetterEnd(units, 0);
        if (firstEnd == 1 && units.size() > 1 && units[0] >= 0xD800 && units[0] < 0xDC00 && units[1] >= 0xDC00 &&
            units[1] < 0xE000)
            firstEnd = LetterEnd(units, 1);
        const std::size_t rest = CountLetters(units.substr(firstEnd)).letters;
        if (blanks && hideFirstLetter) {
            dst.append(CountLetters(units.substr(0, firstEnd)).letters + rest, HiddenLetter);
            return;
        }
        dst.append(core.substr(0, BytesOfUnits(core, firstEnd)));
        if (blanks) dst.append(rest, HiddenLetter);
    });
}

std::string LetterMask(std::string_view token, bool blanks, bool selected, bool hideFirstLetter)
{
    std::string out;
    AppendLetterMask(out, token, blanks, selected, hideFirstLetter);
    return out;
}

void AppendCover(std::string& out, std::string_view token, bool selected)
{
    if (!selected) {
        out.append(token);
        return;
    }
    ReplaceCore(out, token, FindCore(token), [](std::string& dst, std::string_view core) {
        dst.push_back(CoverMark);
        dst.append(core);
        dst.push_back(CoverMark);
    });
}

std::string Cover(std::string_view token, bool selected)
{
    std::string out;
    AppendCover(out, token, selected);
    return out;
}

void AppendScramble(std::string& out, std::string_view token, bool whole, bool selected,
                    RandomGenerator& random)
{
    if (!selected) {
        out.append(token);
        return;
    }
    // An ASCII token with one word is copied whole and shuffled in place.
    const TokenCore found = FindCore(token);
    if (!found.Empty() && found.single && found.ascii) {
        const std::size_t start = out.size();
        out.append(token);
        const std::size_t length = found.end - found.begin;
        if (found.digit || (!whole && length < 4)) return;
        char* core = out.data() + start + found.begin;
        if (whole)
            Shuffle15(core, length, random);
        else
            Shuffle15(core + 1, length - 2, random);
        return;
    }
    ReplaceCore(out, token, found, [&](std::string& dst, std::string_view core) {
        if (TStringManager::HasDigit(core)) {
            dst.append(core);
            return;
        }
        if (IsAscii(core)) {
            // One code unit per byte: shuffle the bytes in place.
            const std::size_t n = core.size();
            if (!whole && n < 4) {
                dst.append(core);
                return;
            }
            const std::size_t start = dst.size();
            dst.append(core);
            char* w = dst.data() + start;
            if (whole)
                Shuffle15(w, n, random);
            else
                Shuffle15(w + 1, n - 2, random);
            return;
        }
        WideCore w(core);
        if (HasCombiningMark(w.View())) {
            ScrambleLetters(dst, core, w.View(), whole, random);
            return;
        }
        const std::size_t n = w.size();
        if (!whole && n < 4) {
            dst.append(core);
            return;
        }
        if (whole)
            Shuffle15(w.data(), n, random);
        else
            Shuffle15(w.data() + 1, n - 2, random);
        AppendUtf8(dst, std::u16string_view(w.data(), n));
    });
}

std::string Scramble(std::string_view token, bool whole, bool selected, RandomGenerator& random)
{
    std::string out;
    AppendScramble(out, token, whole, selected, random);
    return out;
}

} // namespace versewell

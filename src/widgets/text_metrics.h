// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QStringList>
#include <QStringView>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace versewell {

// The one source of character widths for a text view: the view measures,
// wraps and draws with the same advances, so a width measured here is the
// width that is drawn.
//
// Widths are whole pixels, the sum of the per-character advances (no kerning,
// no ligatures), but for the letters of the joining scripts (Arabic, Syriac,
// N'Ko, Mongolian...): each joining run (engine/joining.h: a stretch of
// letters that join, inside one word) is as wide as the shaper lays it out
// in the view's font, which is how the painter draws it. Special characters:
//   - character 3 (the cover mark) and the other control characters take no
//     width and are not drawn;
//   - a combining mark that sits on its letter (Mn, Me) and the direction
//     marks U+200E and U+200F take no width, so a letter with its marks is
//     as wide as the letter;
//   - a tab takes the width of four blanks;
//   - a surrogate pair is measured as one character.
//
// The view's font falls back, for a character it lacks, to fonts that cover
// Arabic, Hebrew, Chinese and Japanese at the view's size (FallbackFamilies),
// in measuring and in drawing alike.
// Example with a 13-pixel "Courier New" (8 pixels a character):
//   Width(u"It was") == 48, Width(u"\x03was\x03") == 24,
//   Width(u"\u0643\u062A\u0627\u0628 ") == ShapedWidth(u"\u0643\u062A\u0627\u0628") + 8.
//
// Advances are cached per character on first use, so measuring 100,000
// tokens costs one table look-up per character; shaped widths are cached per
// distinct string, so a text's Arabic words are shaped once each.
class TextMetrics {
public:
    explicit TextMetrics(const QFont& font);

    // The families tried, in this order, for a character the view's font lacks.
    static QStringList FallbackFamilies();

    const QFont& Font() const { return font_; }
    // The font digits are drawn in: the view's font without bold and italic.
    const QFont& DigitFont() const { return digitFont_; }

    int LineHeight() const { return lineHeight_; }
    int Ascent() const { return ascent_; }

    // Advance of one UTF-16 unit; a lone surrogate half measures 0.
    int Advance(char16_t c) const;
    // Advance of a character outside the Basic Multilingual Plane.
    int Advance(char32_t ucs4) const;
    int Width(QStringView s) const;
    // The advance of s laid out by the shaper as one run in the view's font
    // (letters joined, marks on their letters), rounded to whole pixels. It
    // is what Width gives a joining run, and what the painter uses to place
    // a shaped run in its measured width.
    int ShapedWidth(QStringView s) const;
    // engine/joining.h's JoiningRunEnd with the per-character look-ups
    // cached: one past the joining run that starts at `start`, or `start`.
    qsizetype JoiningRunEnd(QStringView s, qsizetype start) const;
    // Width of Latin-1 text: each byte is the character U+0000..U+00FF of the
    // same value, so the result is Width of the text widened byte by byte. An
    // ASCII token in UTF-8 is such text and needs no decoding.
    //   WidthLatin1("It was") == Width(u"It was")
    int WidthLatin1(std::string_view latin1) const;

    // Glyph of c in the view's font; 0 when the font has none and the
    // character must be drawn with font fallback.
    quint32 Glyph(char16_t c) const;
    // Glyph of a digit '0'..'9' in DigitFont().
    quint32 DigitGlyph(char16_t digit) const { return digitGlyphs_[digit - u'0']; }
    const QRawFont& RawFont() const { return rawFont_; }
    const QRawFont& DigitRawFont() const { return digitRawFont_; }

    static bool IsCoverMark(QChar c) { return c.unicode() == 3; }
    static bool IsDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

private:
    struct Page {
        std::array<qint16, 256> advance;
        std::array<quint32, 256> glyph;
        std::array<bool, 256> mayJoin;  // may start a joining run (engine/joining.h)
    };
    struct UnitsHash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view s) const { return std::hash<std::u16string_view>{}(s); }
    };
    const Page& PageOf(char16_t c) const;
    bool MayJoin(char16_t c) const;

    QFont font_;
    QFont digitFont_;
    QRawFont rawFont_;
    QRawFont digitRawFont_;
    std::array<quint32, 10> digitGlyphs_{};
    int lineHeight_ = 0;
    int ascent_ = 0;
    mutable std::array<std::unique_ptr<Page>, 256> pages_;
    mutable QHash<char32_t, int> wideAdvances_;
    mutable std::unordered_map<std::u16string, int, UnitsHash, std::equal_to<>> shapedWidths_;
};

} // namespace versewell

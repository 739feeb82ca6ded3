// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/text_metrics.h"

#include "engine/joining.h"
#include "engine/letters.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QString>

namespace versewell {

namespace {

constexpr int kTabBlanks = 4;

// Beyond this many distinct shaped strings the cache starts again: the words
// of one text fit many times over, and scrambled words, new at every
// composition, do not pile up.
constexpr std::size_t kShapedCacheLimit = 1 << 17;

std::u16string_view Units(QStringView s)
{
    return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())};
}

// Control characters, the direction marks, and combining marks that sit on
// the letter before them (a spacing mark such as a Devanagari vowel sign
// takes its own room).
bool TakesNoWidth(char32_t c)
{
    if (c < 0x300)
        return (c < 32 && c != u'\t') || c == 127;
    if (c == 0x200E || c == 0x200F)
        return true;
    return IsNonSpacingMark(c);
}

} // namespace

QStringList TextMetrics::FallbackFamilies()
{
    // Debian: fonts-noto-ui-core (Arabic drawn to the height of a Latin
    // line), fonts-dejavu-core (Hebrew with its points), fonts-wqy-microhei
    // (Chinese, Japanese kana).
    return {QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("DejaVu Sans"),
            QStringLiteral("WenQuanYi Micro Hei")};
}

TextMetrics::TextMetrics(const QFont& font)
    : font_(font), digitFont_(font)
{
    // The face the font resolves to comes right after the name asked for: a
    // name fontconfig maps to another face ("Courier New" to Liberation Mono)
    // would otherwise lose to the first fallback that exists by its own name.
    QStringList families{font.family()};
    const QString resolved = QFontInfo(font).family();
    if (!families.contains(resolved))
        families.append(resolved);
    for (const QString& fallback : FallbackFamilies())
        if (!families.contains(fallback))
            families.append(fallback);
    font_.setFamilies(families);
    digitFont_.setFamilies(families);
    // Measured advances are summed character by character, so the shaper must
    // not move characters relative to each other when drawing.
    font_.setKerning(false);
    digitFont_.setKerning(false);
    digitFont_.setBold(false);
    digitFont_.setItalic(false);
    digitFont_.setUnderline(false);
    digitFont_.setStrikeOut(false);
    rawFont_ = QRawFont::fromFont(font_);
    digitRawFont_ = QRawFont::fromFont(digitFont_);
    if (digitRawFont_.isValid()) {
        const QList<quint32> glyphs = digitRawFont_.glyphIndexesForString(QStringLiteral("0123456789"));
        for (qsizetype i = 0; i < glyphs.size() && i < 10; ++i)
            digitGlyphs_[static_cast<size_t>(i)] = glyphs[i];
    }
    const QFontMetrics fm(font_);
    lineHeight_ = fm.lineSpacing();
    ascent_ = fm.ascent();
}

const TextMetrics::Page& TextMetrics::PageOf(char16_t c) const
{
    auto& page = pages_[c >> 8];
    if (!page) {
        page = std::make_unique<Page>();
        page->advance.fill(-1);
        page->glyph.fill(0);
        page->mayJoin.fill(false);
    }
    return *page;
}

int TextMetrics::Advance(char16_t c) const
{
    const Page& page = PageOf(c);
    const int slot = c & 0xff;
    if (page.advance[slot] >= 0)
        return page.advance[slot];

    auto& mutablePage = const_cast<Page&>(page);
    int advance = 0;
    quint32 glyph = 0;
    const QChar ch(c);
    if (ch.isSurrogate() || TakesNoWidth(c)) {
        advance = 0;
    } else if (c == u'\t') {
        advance = kTabBlanks * Advance(u' ');
    } else {
        advance = QFontMetrics(font_).horizontalAdvance(ch);
        if (rawFont_.isValid() && rawFont_.supportsCharacter(ch)) {
            const QList<quint32> glyphs = rawFont_.glyphIndexesForString(QString(ch));
            if (!glyphs.isEmpty())
                glyph = glyphs.front();
        }
    }
    mutablePage.advance[slot] = static_cast<qint16>(advance);
    mutablePage.glyph[slot] = glyph;
    // A high surrogate may start a run of a joining script beyond the Basic
    // Multilingual Plane (Adlam, Sogdian...): the pair decides.
    mutablePage.mayJoin[slot] = ch.isHighSurrogate() || MayStartJoiningRun(c);
    return advance;
}

int TextMetrics::Advance(char32_t ucs4) const
{
    if (ucs4 < 0x10000)
        return Advance(static_cast<char16_t>(ucs4));
    auto it = wideAdvances_.constFind(ucs4);
    if (it != wideAdvances_.cend())
        return *it;
    if (TakesNoWidth(ucs4)) {
        wideAdvances_.insert(ucs4, 0);
        return 0;
    }
    const char32_t units[1] = {ucs4};
    const int advance = QFontMetrics(font_).horizontalAdvance(QString::fromUcs4(units, 1));
    wideAdvances_.insert(ucs4, advance);
    return advance;
}

quint32 TextMetrics::Glyph(char16_t c) const
{
    Advance(c); // fills the cache slot
    return PageOf(c).glyph[c & 0xff];
}

int TextMetrics::Width(QStringView s) const
{
    int width = 0;
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = s[i];
        if (c.unicode() >= 0x0620) {
            const qsizetype end = JoiningRunEnd(s, i);
            if (end > i) {
                width += ShapedWidth(s.mid(i, end - i));
                i = end - 1;
                continue;
            }
        }
        if (c.isHighSurrogate() && i + 1 < n && s[i + 1].isLowSurrogate()) {
            width += Advance(static_cast<char32_t>(QChar::surrogateToUcs4(c, s[i + 1])));
            ++i;
        } else {
            width += Advance(c.unicode());
        }
    }
    return width;
}

qsizetype TextMetrics::JoiningRunEnd(QStringView s, qsizetype start) const
{
    if (start >= s.size() || s[start].unicode() < 0x0620 || !MayJoin(s[start].unicode()))
        return start;
    return static_cast<qsizetype>(versewell::JoiningRunEnd(Units(s), static_cast<std::size_t>(start)));
}

bool TextMetrics::MayJoin(char16_t c) const
{
    const Page& page = PageOf(c);
    if (page.advance[c & 0xff] < 0)
        Advance(c); // fills the cache slot
    return page.mayJoin[c & 0xff];
}

int TextMetrics::ShapedWidth(QStringView s) const
{
    const std::u16string_view key = Units(s);
    const auto it = shapedWidths_.find(key);
    if (it != shapedWidths_.end())
        return it->second;
    if (shapedWidths_.size() >= kShapedCacheLimit)
        shapedWidths_.clear();
    const int width = QFontMetrics(font_).horizontalAdvance(s.toString());
    shapedWidths_.emplace(std::u16string(key), width);
    return width;
}

int TextMetrics::WidthLatin1(std::string_view latin1) const
{
    // One page holds every Latin-1 character: read its slots directly and
    // fall back to Advance only for a slot not measured yet.
    const Page& page = PageOf(0);
    int width = 0;
    for (const char c : latin1) {
        const auto b = static_cast<unsigned char>(c);
        const int advance = page.advance[b];
        width += advance >= 0 ? advance : Advance(static_cast<char16_t>(b));
    }
    return width;
}

} // namespace versewell

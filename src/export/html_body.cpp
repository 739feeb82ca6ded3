// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/html_body.h"

#include "export/html_text.h"

#include "engine/letters.h"

#include <algorithm>
#include <array>
#include <vector>

namespace versewell {

namespace {

// The cover toggle. IsStyleSwitch also accepts it, so HtmlBodyLines flips the cover state on it
// and then writes nothing for it.
constexpr char16_t CoverMark = 3;

// The style one character should be written in. StyleStack looks at Bold and Italic only as in
// force or not, but compares both colours field by field.
struct CharStyle {
    bool Bold = false;
    bool Italic = false;
    QColor Color;       // invalid: not set
    QColor Background;  // invalid: not set
};

// In the order tags of one change are opened.
enum class Tag { Bold, Italic, Colour };
// ChangeTo walks this list to open missing tags, so after a full reopen the stack reads bold,
// italic, colour from bottom to top.
constexpr std::array<Tag, 3> OpeningOrder{Tag::Bold, Tag::Italic, Tag::Colour};

// Colour is one tag whether the text colour, the background or both are set, so a single FONT
// carries both.
bool InForce(Tag tag, const CharStyle& style)
{
    switch (tag) {
    case Tag::Bold:
        return style.Bold;
    case Tag::Italic:
        return style.Italic;
    case Tag::Colour:
        return style.Color.isValid() || style.Background.isValid();
    }
    return false;
}

QString OpeningTag(Tag tag, const CharStyle& style)
{
    switch (tag) {
    case Tag::Bold:
        return QStringLiteral("<B>");
    case Tag::Italic:
        return QStringLiteral("<I>");
    case Tag::Colour: {
        // ChangeTo opens Colour only when InForce found a valid colour, so the style attribute is
        // never empty.
        QStringList parts;
        if (style.Color.isValid())
            parts << QStringLiteral("color: ") + HtmlColour(style.Color);
        if (style.Background.isValid())
            parts << QStringLiteral("background-color: ") + HtmlColour(style.Background);
        return QStringLiteral("<FONT STYLE=\"") + parts.join(QStringLiteral("; ")) + QStringLiteral("\">");
    }
    }
    return {};
}

QString ClosingTag(Tag tag)
{
    switch (tag) {
    case Tag::Bold:
        return QStringLiteral("</B>");
    case Tag::Italic:
        return QStringLiteral("</I>");
    case Tag::Colour:
        return QStringLiteral("</FONT>");
    }
    return {};
}

// The tags open at a point of the page.
class StyleStack {
public:
    // Appends the tags that take the page from the style in force to `next`.
    void ChangeTo(const CharStyle& next, QString& out)
    {
        const auto firstEnding = std::find_if(open_.begin(), open_.end(),
                                              [&](Tag tag) { return Ends(tag, next); });
        CloseFrom(firstEnding, out);
        for (Tag tag : OpeningOrder) {
            // Only tags in force that are not still open get opened; tags kept below the cut stay
            // as they are.
            if (InForce(tag, next) && std::find(open_.begin(), open_.end(), tag) == open_.end()) {
                out += OpeningTag(tag, next);
                open_.push_back(tag);
            }
        }
        // Kept so that Ends can tell a changed colour from one that stays.
        current_ = next;
    }

    // Empties the stack but leaves current_ alone, so the next ChangeTo reopens everything in
    // force.
    void CloseAll(QString& out) { CloseFrom(open_.begin(), out); }

private:
    bool Ends(Tag tag, const CharStyle& next) const
    {
        if (!InForce(tag, next))
            return true;
        // A colour tag also ends when either colour differs, because its attributes are fixed once
        // written; bold and italic carry none.
        return tag == Tag::Colour
               && (next.Color != current_.Color || next.Background != current_.Background);
    }

    void CloseFrom(std::vector<Tag>::iterator first, QString& out)
    {
        // Closes from the top of the stack down to `first`, newest tag first, then drops those
        // tags.
        for (auto it = open_.end(); it != first;)
            out += ClosingTag(*--it);
        open_.erase(first, open_.end());
    }

    std::vector<Tag> open_;
    CharStyle current_;
};

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A digit under DigitKeywords takes only the digit colour, with no bold or italic. Other covered
// characters take the cover text colour. The cover background applies to both.
CharStyle StyleAt(QChar c, bool covered, const HtmlPageStyle& style)
{
    CharStyle result;
    if (style.DigitKeywords && IsDigit(c)) {
        result.Color = style.DigitColor;
    } else {
        result.Bold = style.Bold;
        result.Italic = style.Italic;
        if (covered)
            result.Color = style.CoverTextColor;
    }
    if (covered)
        result.Background = style.CoverBackColor;
    return result;
}

// The paragraphs of the text, as the view counts its lines.
std::vector<QStringView> Paragraphs(QStringView text)
{
    std::vector<QStringView> paragraphs;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        paragraphs.push_back(text.sliced(start, i - start));
        // CR LF counts as one break. A lone CR or LF also ends a paragraph, and two breaks in a
        // row give an empty paragraph.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last break is a paragraph; empty text gives no paragraphs at all.
    if (start < text.size())
        paragraphs.push_back(text.sliced(start));
    return paragraphs;
}

} // namespace

QStringList HtmlBodyLines(QStringView viewText, const HtmlPageStyle& style)
{
    QStringList lines;
    StyleStack tags;
    bool covered = false;  // cover marks toggle across paragraph ends, as in the view
    for (QStringView paragraph : Paragraphs(viewText)) {
        QString line;
        // Direction is decided separately for each paragraph from its own first strong character.
        const bool rightToLeft = FirstStrongIsRightToLeft(
            std::u16string_view(reinterpret_cast<const char16_t*>(paragraph.utf16()),
                                static_cast<std::size_t>(paragraph.size())));
        if (rightToLeft) {
            // The block holds its own tags, so that it nests cleanly.
            tags.CloseAll(line);
            line += QStringLiteral("<DIV dir=\"rtl\">");
        }
        for (qsizetype i = 0; i < paragraph.size(); ++i) {
            const QChar c = paragraph[i];
            // The toggle flips before the switch is skipped below, so the mark itself is never
            // styled or written.
            if (c == CoverMark)
                covered = !covered;
            if (IsStyleSwitch(c))
                continue;
            tags.ChangeTo(StyleAt(c, covered, style), line);
            // The whole paragraph is passed so that a space can look ahead past style switches.
            AppendHtmlCharacter(line, paragraph, i, style.TabWidth);
        }
        // Settling the style before the break closes a digit colour here, not inside the next
        // paragraph.
        tags.ChangeTo(StyleAt(u'\n', covered, style), line);
        if (rightToLeft) {
            tags.CloseAll(line);
            line += QStringLiteral("</DIV>");
        } else {
            line += QStringLiteral("<BR>");
        }
        lines << line;
    }
    // The closing line is always appended, even when it is empty, for example after a
    // right-to-left last paragraph.
    QString closing;
    tags.CloseAll(closing);
    lines << closing;
    return lines;
}

} // namespace versewell

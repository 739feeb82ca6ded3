// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/right_to_left_layout.h"

#include "engine/letters.h"
#include "engine/word_rule.h"
#include "widgets/text_metrics.h"

#include <string_view>

namespace versewell {

namespace {

std::u16string_view Units(QStringView text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

struct Cluster {
    int start = 0;
    int length = 0;
    CharDirection direction = CharDirection::Neutral;
    bool separator = false;  // a word separator: tokens end after a run of them
    bool coverMark = false;
};

char32_t CodePoint(std::u16string_view text, std::size_t i)
{
    const char16_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
        return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
    return c;
}

// The letters of the line, a surrogate pair kept whole, with their classes.
std::vector<Cluster> Clusters(std::u16string_view text)
{
    std::vector<Cluster> clusters;
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = CodePoint(text, i);
        std::size_t end = i + (c > 0xFFFF ? 2 : 1);
        while (end < text.size() && text[end] >= 0x300 && IsCombiningMark(CodePoint(text, end)))
            end += CodePoint(text, end) > 0xFFFF ? 2 : 1;
        Cluster cluster;
        cluster.start = static_cast<int>(i);
        cluster.length = static_cast<int>(end - i);
        cluster.coverMark = TextMetrics::IsCoverMark(QChar(text[i]));
        cluster.separator = IsWordSeparatorChar(c);
        cluster.direction = DirectionOf(c);
        clusters.push_back(cluster);
        i = end;
    }
    // The dashes that stand for the hidden letters of a left-to-right word
    // ("h----" in "First letter & blanks") follow its first letter.
    for (std::size_t k = 1; k < clusters.size(); ++k) {
        if (clusters[k - 1].direction == CharDirection::LeftToRight && !clusters[k].coverMark
            && text[static_cast<std::size_t>(clusters[k].start)] == u'-')
            clusters[k].direction = CharDirection::LeftToRight;
    }
    // Word characters between two left-to-right ones join them ("don't").
    for (std::size_t k = 1; k < clusters.size(); ++k) {
        if (clusters[k].direction != CharDirection::Neutral || clusters[k].separator || clusters[k].coverMark
            || clusters[k - 1].direction != CharDirection::LeftToRight)
            continue;
        std::size_t next = k;
        while (next < clusters.size() && clusters[next].direction == CharDirection::Neutral
               && !clusters[next].separator && !clusters[next].coverMark)
            ++next;
        if (next < clusters.size() && clusters[next].direction == CharDirection::LeftToRight) {
            for (std::size_t m = k; m < next; ++m) clusters[m].direction = CharDirection::LeftToRight;
        }
        k = next;
    }
    return clusters;
}

} // namespace

bool IsRightToLeftLine(QStringView line)
{
    return FirstStrongIsRightToLeft(Units(line));
}

std::vector<LinePiece> LayOutRightToLeft(QStringView line, const TextMetrics& metrics, bool covered)
{
    const std::u16string_view text = Units(line);
    std::vector<LinePiece> pieces;
    bool afterSeparator = false;
    for (const Cluster& cluster : Clusters(text)) {
        if (cluster.coverMark) {
            covered = !covered;
            continue;
        }
        const bool rightToLeft = cluster.direction != CharDirection::LeftToRight;
        const bool newToken = afterSeparator && !cluster.separator;
        afterSeparator = cluster.separator;
        const int width = metrics.Width(line.mid(cluster.start, cluster.length));
        LinePiece* last = pieces.empty() ? nullptr : &pieces.back();
        if (last != nullptr && !newToken && last->rightToLeft == rightToLeft && last->covered == covered
            && last->start + last->length == cluster.start) {
            last->length += cluster.length;
            last->width += width;
            continue;
        }
        pieces.push_back({cluster.start, cluster.length, 0, width, rightToLeft, covered});
    }
    // From the right edge: a right-to-left piece takes its width leftwards; a
    // run of left-to-right pieces takes its whole width and runs rightwards
    // inside it.
    int right = metrics.Width(line);
    for (std::size_t k = 0; k < pieces.size();) {
        if (pieces[k].rightToLeft) {
            right -= pieces[k].width;
            pieces[k].x = right;
            ++k;
            continue;
        }
        std::size_t end = k;
        int runWidth = 0;
        while (end < pieces.size() && !pieces[end].rightToLeft) runWidth += pieces[end++].width;
        int x = right - runWidth;
        for (; k < end; ++k) {
            pieces[k].x = x;
            x += pieces[k].width;
        }
        right -= runWidth;
    }
    return pieces;
}

} // namespace versewell

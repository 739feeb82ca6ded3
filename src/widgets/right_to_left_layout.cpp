// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/right_to_left_layout.h"

#include "engine/letters.h"
#include "engine/line_order.h"
#include "engine/utf.h"
#include "engine/word_rule.h"
#include "widgets/text_metrics.h"

#include <algorithm>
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
    bool separator = false;  // a word separator: a word starts after a run of them
    bool coverMark = false;
};

// The letters of the line, a surrogate pair and a letter's marks kept whole.
std::vector<Cluster> Clusters(std::u16string_view text)
{
    std::vector<Cluster> clusters;
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = CodePointAt(text, i);
        std::size_t end = i + (c > 0xFFFF ? 2 : 1);
        while (end < text.size() && text[end] >= 0x300 && IsCombiningMark(CodePointAt(text, end)))
            end += CodePointAt(text, end) > 0xFFFF ? 2 : 1;
        Cluster cluster;
        cluster.start = static_cast<int>(i);
        cluster.length = static_cast<int>(end - i);
        cluster.coverMark = TextMetrics::IsCoverMark(QChar(text[i]));
        cluster.separator = IsWordSeparatorChar(c);
        clusters.push_back(cluster);
        i = end;
    }
    return clusters;
}

} // namespace

bool IsRightToLeftLine(QStringView line)
{
    return FirstStrongIsRightToLeft(Units(line));
}

LineOrder OrderOf(QStringView line)
{
    return {IsRightToLeftLine(line), {}};
}

bool DrawnAsStored(QStringView line, const LineOrder& order)
{
    // A masked line may have lost every letter that turns, but its levels
    // still put its words in their places.
    if (order.Levels.size() == static_cast<std::size_t>(line.size())
        && std::any_of(order.Levels.begin(), order.Levels.end(), [](std::uint8_t level) { return level != 0; }))
        return false;
    return !MayNeedReordering(Units(line), order.RightToLeft);
}

std::vector<LinePiece> LayOutLine(QStringView line, const TextMetrics& metrics, bool covered, const LineOrder& order)
{
    const std::u16string_view text = Units(line);
    std::vector<std::uint8_t> own;
    std::span<const std::uint8_t> levels = order.Levels;
    if (levels.size() != text.size()) {
        own = BidiLevels(text, order.RightToLeft);
        levels = own;
    }
    // The pieces in the order of the text.
    std::vector<LinePiece> pieces;
    std::vector<std::uint8_t> pieceLevels;
    bool afterSeparator = false;
    for (const Cluster& cluster : Clusters(text)) {
        if (cluster.coverMark) {
            covered = !covered;
            continue;
        }
        const std::uint8_t level = levels[static_cast<std::size_t>(cluster.start)];
        const bool rightToLeft = (level & 1) != 0;
        const bool newWord = afterSeparator && !cluster.separator;
        afterSeparator = cluster.separator;
        LinePiece* last = pieces.empty() ? nullptr : &pieces.back();
        if (last != nullptr && pieceLevels.back() == level && !(newWord && rightToLeft) && last->covered == covered
            && last->start + last->length == cluster.start) {
            last->length += cluster.length;
            continue;
        }
        pieces.push_back({cluster.start, cluster.length, 0, 0, rightToLeft, covered});
        pieceLevels.push_back(level);
    }
    // A piece is measured whole: joined letters take the width they are drawn in.
    for (LinePiece& piece : pieces)
        piece.width = metrics.Width(line.mid(piece.start, piece.length));
    std::vector<LinePiece> placed;
    placed.reserve(pieces.size());
    int x = 0;
    for (const int k : VisualOrder(pieceLevels)) {
        LinePiece piece = pieces[static_cast<std::size_t>(k)];
        piece.x = x;
        x += piece.width;
        placed.push_back(piece);
    }
    return placed;
}

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/sheet_builder.h"

#include "export/sheet_pages.h"
#include "engine/line_order.h"
#include "widgets/right_to_left_layout.h"
#include "widgets/memo_layout.h"
#include "widgets/memo_painter.h"
#include "widgets/text_metrics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace versewell {

namespace {

// Applied on all four sides. The writer's width and height used below are the area inside these
// margins.
constexpr qreal kMarginMm = 15;
constexpr int kHeaderRows = 2;   // header text, then the rule and a gap
constexpr int kHeadingRows = 2;  // "Answer key", then a gap

QColor NumberColor() { return QColor(128, 128, 128); }

// A sheet font as many device pixels high as its points ask for at the
// writer's resolution, so measuring and drawing agree on the page.
QFont PageFont(const QFont& sheetFont, int dotsPerInch)
{
    QFont font = sheetFont;
    const qreal points = sheetFont.pointSizeF() > 0 ? sheetFont.pointSizeF() : 10;
    // Example: 10 pt at 1200 dpi gives 10 * 1200 / 72 = 166.67, rounded to 167 pixels. A font
    // sized in pixels has no point size and counts as 10 pt.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * dotsPerInch / 72.0))));
    return font;
}

class SheetLayout {
public:
    SheetLayout(QPdfWriter& writer, QPainter& painter, const PracticeSheet& sheet)
        : writer_(writer), painter_(painter), sheet_(sheet),
          metrics_(PageFont(sheet.Font, writer.resolution())),
          rows_(metrics_, Qt::black), numbers_(metrics_, NumberColor(), false)
    {
        rows_.SetSolidCover(true);
        // A quarter line between rows keeps the cover boxes of neighbouring
        // rows apart on paper.
        rowHeight_ = std::max(1, metrics_.LineHeight() * 5 / 4);
        // Body rows per page after the two header rows; at least one so a tiny page still
        // advances. Example: height 12000, row height 200 gives 60 - 2 = 58.
        rowsPerPage_ = std::max(1, writer.height() / rowHeight_ - kHeaderRows);
        headerFont_ = metrics_.Font();
        headerFont_.setBold(true);
    }

    void Section(const QList<SheetLine>& lines, const QString& heading);

private:
    void StartPage();
    void DrawHeader();
    void DrawHeading(const QString& heading);
    void NextRow();
    qreal RowTop() const { return static_cast<qreal>(row_) * rowHeight_; }

    QPdfWriter& writer_;
    QPainter& painter_;
    const PracticeSheet& sheet_;
    TextMetrics metrics_;
    MemoPainter rows_;
    MemoPainter numbers_;
    QFont headerFont_;
    int rowHeight_ = 1;  // a line of the font and the gap under it
    int rowsPerPage_ = 1;
    // Row index from the page top, header rows included; drawing multiplies it by rowHeight_.
    int row_ = 0;
    // False until the first page starts, so the first StartPage draws on the page the writer
    // already has instead of adding a blank one.
    bool anyPage_ = false;
};

void SheetLayout::StartPage()
{
    if (anyPage_)
        writer_.newPage();
    anyPage_ = true;
    DrawHeader();
    row_ = kHeaderRows;
}

void SheetLayout::DrawHeader()
{
    const qreal width = writer_.width();
    painter_.setFont(headerFont_);
    painter_.setPen(Qt::black);
    const QFontMetricsF fm(headerFont_, &writer_);
    const qreal dateWidth = fm.horizontalAdvance(sheet_.Date);
    const qreal gap = fm.horizontalAdvance(QStringLiteral("  "));
    // The title is cut with an ellipsis to leave room for the date and a two-space gap; the date
    // itself is never cut.
    const QString title = fm.elidedText(sheet_.Title, Qt::ElideRight, std::max<qreal>(0, width - dateWidth - gap));
    painter_.drawText(QPointF(0, metrics_.Ascent()), title);
    painter_.drawText(QPointF(width - dateWidth, metrics_.Ascent()), sheet_.Date);
    // The rule sits 1.3 rows down, inside the second header row, under the header text.
    const qreal ruleY = rowHeight_ * 1.3;
    // Half a point thick at any resolution (resolution / 144 pixels), never under one pixel.
    painter_.setPen(QPen(Qt::black, std::max(1.0, writer_.resolution() / 144.0)));
    painter_.drawLine(QPointF(0, ruleY), QPointF(width, ruleY));
    painter_.setFont(metrics_.Font());
}

void SheetLayout::DrawHeading(const QString& heading)
{
    painter_.setFont(headerFont_);
    painter_.setPen(Qt::black);
    painter_.drawText(QPointF(0, RowTop() + metrics_.Ascent()), heading);
    painter_.setFont(metrics_.Font());
    row_ += kHeadingRows;
}

void SheetLayout::NextRow()
{
    ++row_;
    // Passing the last body row opens a new page with its header. With rowsPerPage_ 58, reaching
    // row 60 starts a page.
    if (row_ >= kHeaderRows + rowsPerPage_)
        StartPage();
}

void SheetLayout::Section(const QList<SheetLine>& lines, const QString& heading)
{
    // The widest number sets the gutter for the whole section, so every text starts at the same x.
    // Starting at 1 keeps a one-digit gutter when no line is numbered.
    int largest = 1;
    for (const SheetLine& line : lines)
        largest = std::max(largest, line.Number);
    const int numberWidth = metrics_.Width(QString::number(largest));
    const int textLeft = numberWidth + 2 * metrics_.Advance(u' ');
    const int wrapWidth = std::max(1, writer_.width() - textLeft);

    std::vector<std::vector<QStringView>> pieces;
    pieces.reserve(static_cast<size_t>(lines.size()));
    QList<int> lineRows;
    lineRows.reserve(lines.size());
    for (const SheetLine& line : lines) {
        // An empty line still takes one row, so blank lines keep their place on paper.
        pieces.push_back(line.Text.isEmpty() ? std::vector<QStringView>{QStringView()}
                                             : WrapText(line.Text, metrics_, wrapWidth));
        lineRows.append(static_cast<int>(pieces.back().size()));
    }
    // The heading's rows are passed only when there is a heading, since the shown section has
    // none.
    const QList<int> starts =
        SheetPageStarts(lineRows, rowsPerPage_, heading.isEmpty() ? 0 : kHeadingRows);

    // Each section starts on a fresh page, so the answer key never shares a page with the shown
    // lines.
    StartPage();
    if (!heading.isEmpty())
        DrawHeading(heading);
    painter_.setFont(metrics_.Font());
    // The section's first page is opened above, so only entries from index 1 on start new pages.
    qsizetype nextStart = 1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (nextStart < starts.size() && starts[nextStart] == i) {
            StartPage();
            ++nextStart;
        }
        const QString number = lines[i].Number > 0 ? QString::number(lines[i].Number) : QString();
        // Numbers are right-aligned to the gutter's edge: x is the gutter width minus this
        // number's width. An unnumbered line draws an empty string.
        numbers_.DrawLine(painter_, numberWidth - metrics_.Width(number), row_ * rowHeight_, number, false);
        // Cover state starts off for each line and carries from one wrapped row to the next, since
        // a cover may span a wrap.
        bool covered = false;
        const auto& rows = pieces[static_cast<size_t>(i)];
        // Rows are ordered by the levels of their whole line and keep its
        // direction, as the wrapped lines of the view do.
        const QString& text = lines[i].Text;
        const bool rightToLeft = IsRightToLeftLine(text);
        const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()),
                                        static_cast<std::size_t>(text.size()));
        std::vector<std::uint8_t> levels = lines[i].Levels;
        // Given levels are used only when they match the text unit for unit. Otherwise they are
        // worked out from the text, or left empty when it needs no reordering.
        if (levels.size() != units.size())
            levels = MayNeedReordering(units, rightToLeft) ? BidiLevels(units, rightToLeft)
                                                           : std::vector<std::uint8_t>();
        for (size_t r = 0; r < rows.size(); ++r) {
            if (r > 0)
                NextRow();
            LineOrder order{rightToLeft, {}};
            if (!levels.empty())
                order.Levels = std::span<const std::uint8_t>(levels).subspan(
                    static_cast<std::size_t>(rows[r].data() - text.data()), static_cast<std::size_t>(rows[r].size()));
            // Right-to-left rows end flush with the right edge of the wrap width.
            const int x = rightToLeft ? textLeft + wrapWidth - metrics_.Width(rows[r]) : textLeft;
            rows_.DrawLine(painter_, x, row_ * rowHeight_, rows[r], covered, {}, order);
            // An odd count of cover marks in a row flips the state for the next row. Example: one
            // mark opens a cover that carries on below.
            covered = covered != (rows[r].count(QChar(3)) % 2 == 1);
        }
        ++row_;  // the next line's page start, if any, comes from the list above
    }
}

} // namespace

void BuildPracticeSheet(QPdfWriter& writer, const PracticeSheet& sheet)
{
    writer.setPageSize(sheet.PageSize);
    writer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    writer.setTitle(sheet.Title);
    writer.setCreator(QStringLiteral("Versewell"));
    // The painter begins on the writer's first page; SheetLayout adds later pages with newPage.
    QPainter painter(&writer);
    SheetLayout layout(writer, painter, sheet);
    layout.Section(sheet.Shown, QString());
    layout.Section(sheet.Answers, QStringLiteral("Answer key"));
}

} // namespace versewell

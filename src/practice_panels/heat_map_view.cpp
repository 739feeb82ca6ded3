// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_panels/heat_map_view.h"

#include "drill/drill_words.h"
#include "drill/letter_key.h"
#include "engine/letters.h"
#include "engine/line_order.h"
#include "engine/utf.h"
#include "widgets/flat_scroll_bar.h"
#include "widgets/panel_look.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace versewell {

namespace {
// Line numbers are right-aligned within this width, and the text starts Padding further in.
constexpr int Gutter = 44;     // line numbers
constexpr int Padding = 6;
constexpr int WheelLines = 3;

QString Decoded(std::string_view utf8)
{
    // Cover marks are removed before decoding, so tokens hold only the text's own characters.
    const std::u16string wide = Utf8ToWide(WithoutCoverMarks(utf8));
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

std::vector<QString> Tokens(const std::string& line)
{
    std::vector<QString> tokens;
    std::size_t start = 0;
    // Tokens in a stored line are separated by '\0': "a\0b" gives "a" and "b". A trailing
    // separator adds no empty token, a leading one does, and an empty line gives none.
    while (start < line.size()) {
        std::size_t end = line.find('\0', start);
        if (end == std::string::npos)
            end = line.size();
        tokens.push_back(Decoded(std::string_view(line).substr(start, end - start)));
        start = end + 1;
    }
    return tokens;
}
// A piece of a token drawn in one direction: a whole token where the line
// needs no reordering, else each stretch of one bidirectional level, so
// that the blank after a word stands where the view has it.
struct Piece {
    QString Text;
    std::size_t Token = 0;
    bool RightToLeft = false;
};

// The pieces of a line's tokens, from left to right as they are drawn.
std::vector<Piece> PiecesFromLeft(const std::vector<QString>& tokens, bool rightToLeft)
{
    std::u16string units;
    for (const QString& token : tokens)
        units += token.toStdU16String();
    std::vector<Piece> pieces;
    // Without reordering, each token is one piece. For a right-to-left line the tokens are listed
    // in reverse so they still run from the left.
    if (!MayNeedReordering(units, rightToLeft)) {
        for (std::size_t k = 0; k < tokens.size(); ++k)
            pieces.push_back({tokens[rightToLeft ? tokens.size() - 1 - k : k], rightToLeft ? tokens.size() - 1 - k : k,
                              rightToLeft});
        return pieces;
    }
    // The levels cover the UTF-16 units of all tokens joined together; `at` is where token k
    // starts among them.
    const std::vector<std::uint8_t> levels = BidiLevels(units, rightToLeft);
    std::vector<std::uint8_t> pieceLevels;
    std::size_t at = 0;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const auto size = static_cast<std::size_t>(tokens[k].size());
        // A token splits into runs of equal level. A token whose units have levels 1, 1, 0 gives a
        // right-to-left piece of two units, then a left-to-right piece of one.
        for (std::size_t u = 0; u < size;) {
            std::size_t end = u + 1;
            while (end < size && levels[at + end] == levels[at + u])
                ++end;
            pieces.push_back({tokens[k].mid(qsizetype(u), qsizetype(end - u)), k, (levels[at + u] & 1) != 0});
            pieceLevels.push_back(levels[at + u]);
            u = end;
        }
        at += size;
    }
    std::vector<Piece> ordered;
    ordered.reserve(pieces.size());
    // VisualOrder arranges the pieces by their levels into drawing order. An odd level marks a
    // piece as right to left.
    for (const int i : VisualOrder(pieceLevels))
        ordered.push_back(std::move(pieces[std::size_t(i)]));
    return ordered;
}
} // namespace

QStringList HeatMapView::TokensFromLeft(int line) const
{
    // at() throws on a line out of range, before the unchecked index below is reached.
    const std::vector<QString> tokens = Tokens(lines_.at(std::size_t(line)));
    QStringList fromLeft;
    for (const Piece& piece :
         PiecesFromLeft(tokens, FirstStrongIsRightToLeft(std::string_view(lines_[std::size_t(line)]))))
        fromLeft.append(piece.Text);
    return fromLeft;
}

HeatMapView::HeatMapView(QWidget* parent) : QWidget(parent), bar_(new FlatScrollBar(this))
{
    setObjectName(QStringLiteral("HeatMap"));
    setAccessibleName(QStringLiteral("The text, tinted where it did not hold"));
    setFont(PixelFont(QStringLiteral("Courier New"), 13));
    SetPanelColours(this, Grey(55), Grey(192));
    setAutoFillBackground(true);
    bar_->setAccessibleName(QStringLiteral("Scroll the text"));
    connect(bar_, &FlatScrollBar::Scrolled, this, [this] { update(); });
}

void HeatMapView::SetText(std::vector<std::string> lines, std::vector<int> textLines)
{
    lines_ = std::move(lines);
    // The numbers are kept only when there is one for each view line. Otherwise they are dropped
    // and lines are numbered by position.
    numbers_ = textLines.size() == lines_.size() ? std::move(textLines) : std::vector<int>();
    // Only the lines a wrapped line continues on need their words counted.
    firstWords_.clear();
    for (std::size_t line = 1; line < numbers_.size(); ++line) {
        if (numbers_[line] == 0 || numbers_[line] != numbers_[line - 1])
            continue;
        if (firstWords_.empty())
            firstWords_.assign(lines_.size(), 0);
        int words = 0;
        for (const QString& token : Tokens(lines_[line - 1]))
            words += FirstLetterKey(token).isEmpty() ? 0 : 1;
        firstWords_[line] = firstWords_[line - 1] + words;
    }
    FitScrollBar();
    // New text always starts at the top.
    bar_->SetPosition(0);
    update();
}

void HeatMapView::SetHeat(WordHeat heat)
{
    heat_ = std::move(heat);
    update();
}

int HeatMapView::FirstLine() const { return bar_->Position(); }

void HeatMapView::SetFirstLine(int line) { bar_->SetPosition(line); }

int HeatMapView::MaxFirstLine() const { return std::max(0, LineCount() - VisibleLines()); }

namespace {
// Wrong wins: one wrong drill makes the hue red; the strength counts all.
QColor Tint(const HeatCount& count, int baseAlpha, int stepAlpha)
{
    // With no drills the colour is invalid, and callers then paint no tint.
    if (count.Drills() <= 0)
        return QColor();
    // Strength is capped at kHeatDrills steps. With 3 drills a word's alpha is 50 + 40 × 3 = 170,
    // and a line's is 18 + 12 × 3 = 54.
    const int steps = std::min(count.Drills(), kHeatDrills);
    // Any wrong drill makes the hue red; only prompts alone give blue.
    QColor hue = count.Wrong > 0 ? QColor(210, 60, 40) : QColor(50, 100, 240);
    hue.setAlpha(baseAlpha + stepAlpha * steps);
    return hue;
}
} // namespace

QColor HeatMapView::WordTint(const HeatCount& count) { return Tint(count, 50, 40); }

QColor HeatMapView::LineTint(const HeatCount& count) { return Tint(count, 18, 12); }

int HeatMapView::LineHeight() const { return QFontMetrics(font()).lineSpacing() + 2; }

// At least one line counts as visible, even in a view too short for one.
int HeatMapView::VisibleLines() const { return std::max(1, (height() - 2 * Padding) / LineHeight()); }

void HeatMapView::FitScrollBar()
{
    const int last = MaxFirstLine();
    bar_->SetMinimum(0);
    bar_->SetMaximum(last);
    bar_->SetPageStep(VisibleLines());
    // The thumb shows the share of the lines in sight.
    const int track = std::max(0, height() - 2 * FlatScrollBar::ArrowSize());
    // The thumb's length follows the share of lines in sight, at least 16 pixels: a 200-pixel
    // track with 10 of 40 lines visible gives 50. The product is taken in 64 bits.
    bar_->SetThumbLength(std::max(16, int(qint64(track) * VisibleLines() / std::max(1, LineCount()))));
    // When all lines fit, the bar hides, and paintEvent then uses the full width for text.
    bar_->setVisible(last > 0);
}

void HeatMapView::resizeEvent(QResizeEvent*)
{
    const int w = bar_->sizeHint().width();
    bar_->setGeometry(width() - w, 0, w, height());
    FitScrollBar();
}

void HeatMapView::wheelEvent(QWheelEvent* event)
{
    // One notch is 120 units and moves three lines; scrolling up (positive) moves back. A delta
    // under one notch moves nothing.
    const int steps = event->angleDelta().y() / 120;
    bar_->SetPosition(bar_->Position() - steps * WheelLines);
    event->accept();
}

void HeatMapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const int right = (bar_->isVisible() ? bar_->x() : width()) - Padding;
    const int first = FirstLine();
    // The +1 also draws the line cut by the lower edge.
    const int last = std::min(LineCount(), first + VisibleLines() + 1);
    for (int line = first; line < last; ++line)
        PaintLine(painter, line, Padding + (line - first) * LineHeight(), Gutter + Padding, right);
}

void HeatMapView::PaintLine(QPainter& painter, int line, int top, int left, int right) const
{
    const QFontMetrics metrics(font());
    const int height = LineHeight();
    // The text's own line, numbered on its first view line only.
    const int number = numbers_.empty() ? line + 1 : numbers_[std::size_t(line)];
    // A view line with the same number as the one before continues it, so it is drawn without a
    // number.
    const bool continued = !numbers_.empty() && line > 0 && numbers_[std::size_t(line - 1)] == number;
    painter.setPen(Grey(128));
    painter.setLayoutDirection(Qt::LeftToRight);  // the line before may have run right to left
    if (number > 0 && !continued)
        painter.drawText(QRect(0, top, Gutter, height), Qt::AlignRight | Qt::AlignVCenter, QString::number(number));

    const std::vector<QString> tokens = Tokens(lines_[std::size_t(line)]);
    int lineWidth = 0;
    std::vector<int> widths;
    widths.reserve(tokens.size());
    for (const QString& token : tokens) {
        widths.push_back(metrics.horizontalAdvance(token));
        lineWidth += widths.back();
    }
    const bool rightToLeft = FirstStrongIsRightToLeft(std::string_view(lines_[std::size_t(line)]));
    if (const QColor band = LineTint(heat_.LineCount(number)); band.isValid()) {
        // The band is no wider than the drawing area, and it is anchored to the right edge for a
        // right-to-left line.
        const int width = std::min(lineWidth, right - left);
        painter.fillRect(QRect(rightToLeft ? right - width : left, top, width, height), band);
    }
    // Each token's word number, in the text's order.
    std::vector<int> wordOf(tokens.size(), 0);
    // Numbering continues from the earlier parts of a wrapped line. Tokens without a key keep 0
    // and are never tinted.
    int word = firstWords_.empty() ? 0 : firstWords_[std::size_t(line)];
    for (std::size_t k = 0; k < tokens.size(); ++k)
        if (!FirstLetterKey(tokens[k]).isEmpty())
            wordOf[k] = ++word;
    // The tokens in the order the bidirectional algorithm gives the line (as
    // the view shows it), each piece in its own direction.
    int x = rightToLeft ? right - lineWidth : left;
    for (const Piece& piece : PiecesFromLeft(tokens, rightToLeft)) {
        // A whole token reuses its measured width; a split piece is measured on its own.
        const int w = piece.Text.size() == tokens[piece.Token].size() ? widths[piece.Token]
                                                                       : metrics.horizontalAdvance(piece.Text);
        const QRect box(x, top, w, height);
        x += w;
        const bool lettered = std::any_of(piece.Text.begin(), piece.Text.end(),
                                          [](QChar c) { return c.isLetterOrNumber(); });
        // A split word is tinted only on its pieces with a letter or digit, so a blank or
        // punctuation piece of it stays plain. A token drawn whole is tinted whole.
        if (wordOf[piece.Token] > 0 && (lettered || piece.Text.size() == tokens[piece.Token].size()))
            if (const QColor tint = WordTint(heat_.WordCount(number, wordOf[piece.Token])); tint.isValid())
                painter.fillRect(box.adjusted(0, 1, 0, -1), tint);
        painter.setPen(Grey(220));
        painter.setLayoutDirection(piece.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        painter.drawText(box, Qt::AlignVCenter | (piece.RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::TextSingleLine,
                         piece.Text);
    }
}

} // namespace versewell

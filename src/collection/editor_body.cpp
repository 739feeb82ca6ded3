// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/editor_body.h"

#include "widgets/scroll_bar_fit.h"
#include "widgets/flat_scroll_bar.h"

#include <QScrollBar>
#include <QTextBlock>

namespace versewell {

namespace {
constexpr int EchoMark = 1;
}

EditorBody::EditorBody(FlatScrollBar* bar, QWidget* parent) : QPlainTextEdit(parent), bar_(bar)
{
    setObjectName(QStringLiteral("EditorBody"));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { SyncBar(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int line) { BodyScrolled(line); });
    // Keeping the cursor in sight (typing, a paste, the arrows) scrolls the
    // body without a word from its scroll bar; its repaint tells.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect&, int dy) {
        if (dy != 0 && FirstVisibleLine() != bar_->Position())
            BodyScrolled(FirstVisibleLine());
    });
    connect(bar_, &FlatScrollBar::Scrolled, this, [this](int position) { BarScrolled(position); });
}

std::u16string EditorBody::BodyText() const
{
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text.toStdU16String();
}

void EditorBody::SetBodyText(const std::u16string& text)
{
    setPlainText(QString::fromStdU16String(text));
}

int EditorBody::FirstVisibleLine() const { return verticalScrollBar()->value(); }

void EditorBody::SetFirstVisibleLine(int line) { verticalScrollBar()->setValue(line); }

int EditorBody::DisplayLineCount() const
{
    // The plain-text layout counts lines of the blocks it has laid out and one
    // for each of the others; lay every block out so the count is exact.
    int lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        document()->documentLayout()->blockBoundingRect(block);
        lines += std::max(1, block.lineCount());
    }
    return lines;
}

void EditorBody::SyncBar()
{
    const int lineHeight = fontMetrics().lineSpacing();
    const ScrollBarFit fit = FitScrollBar(DisplayLineCount(), viewport()->height(), lineHeight, bar_->height());
    bar_->SetMinimum(0);
    bar_->SetMaximum(fit.Maximum);
    bar_->SetThumbLength(fit.ThumbLength);
    bar_->setVisible(fit.Visible);
    bar_->SetTag(0);
}

void EditorBody::BodyScrolled(int line)
{
    bar_->SetTag(EchoMark);
    const int before = bar_->Position();
    bar_->SetPosition(line);
    if (bar_->Position() == before)
        bar_->SetTag(0);  // no notification came to consume the mark
}

void EditorBody::BarScrolled(int position)
{
    if (bar_->Tag() == EchoMark) {
        bar_->SetTag(0);
        setFocus();
        return;
    }
    SetFirstVisibleLine(position);
    setFocus();
}

void EditorBody::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    SyncBar();
}

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/write_out_panel.h"

#include "widgets/flat_button.h"
#include "widgets/panel_look.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBrowser>

namespace versewell {

namespace {
// Pixels around the panel's contents and its body.
constexpr int Margin = 10;

// Each word is escaped before being wrapped, so a "<" in a word stays text.
QString Red(const QString& word) { return QStringLiteral("<span style=\"color:#d00000\">%1</span>").arg(word.toHtmlEscaped()); }
QString Struck(const QString& word) { return QStringLiteral("<s>%1</s>").arg(word.toHtmlEscaped()); }
} // namespace

// One HTML line per text line, in text order, joined with <br>: right words plain, missed ones
// red, typed mistakes struck through.
QString WriteOutHtml(const WriteOutCheck& check)
{
    QStringList lines;
    // Index of the last line begun; -1 before the first step.
    int line = -1;
    const auto lineOf = [&](const AlignStep& step) {
        if (step.TextWord >= 0)
            return check.Text.Words[static_cast<std::size_t>(step.TextWord)].Line;
        // An extra word before any text word goes on the first line.
        return line < 0 ? 0 : line;  // an extra word stays on the line it follows
    };
    for (const AlignStep& step : check.Steps) {
        const int at = lineOf(step);
        while (line < at) {
            lines.append(QString());
            ++line;
        }
        QString& out = lines.last();
        if (!out.isEmpty())
            out += QLatin1Char(' ');
        const QString text = step.TextWord >= 0 ? check.Text.Shown(step.TextWord) : QString();
        const QString typed = step.TypedWord >= 0 ? check.Typed.Shown(step.TypedWord) : QString();
        switch (step.Kind) {
        case AlignKind::Right: out += text.toHtmlEscaped(); break;
        case AlignKind::Missing: out += Red(text); break;
        // A wrong word shows the text's word in red, then what was typed, struck.
        case AlignKind::Wrong: out += Red(text) + QLatin1Char(' ') + Struck(typed); break;
        case AlignKind::Extra: out += Struck(typed); break;
        }
    }
    return lines.join(QStringLiteral("<br>"));
}

WriteOutPanel::WriteOutPanel(QWidget* parent)
    : QWidget(parent),
      heading_(new QLabel(QStringLiteral("Write it out: type or paste the text from memory"), this)),
      score_(new QLabel(this)),
      grading_(new QLabel(this)),
      attempt_(new QPlainTextEdit(this)),
      result_(new QTextBrowser(this)),
      check_(new FlatButton(QStringLiteral("Check"), this)),
      close_(new FlatButton(QStringLiteral("Close"), this))
{
    setObjectName(QStringLiteral("WriteOutPanel"));
    SetPanelColours(this, Grey(70), Grey(192));
    setAutoFillBackground(true);
    hide();
    // Plain text, so a label never reads its text as markup.
    for (QLabel* label : {heading_, score_, grading_}) {
        label->setFont(PixelFont(QStringLiteral("Arial"), 13));
        label->setTextFormat(Qt::PlainText);
        SetPanelColours(label, Grey(70), Qt::white);
    }
    attempt_->setFrameShape(QFrame::NoFrame);
    attempt_->setAccessibleName(QStringLiteral("Your attempt"));
    // The filter catches Ctrl+Enter in the attempt; see eventFilter.
    attempt_->installEventFilter(this);
    result_->setFrameShape(QFrame::NoFrame);
    result_->setAccessibleName(QStringLiteral("Result"));
    // The result is plain HTML from WriteOutHtml; clicks in it open nothing.
    result_->setOpenLinks(false);
    SetPanelColours(attempt_, Qt::white, Qt::black);
    SetPanelColours(attempt_->viewport(), Qt::white, Qt::black);
    SetPanelColours(result_, Qt::white, Qt::black);
    SetPanelColours(result_->viewport(), Qt::white, Qt::black);
    for (FlatButton* button : {check_, close_}) {
        button->SetColor(Grey(55));
        button->setFocusPolicy(Qt::StrongFocus);
        button->resize(74, 25);
    }
    check_->setToolTip(QString());
    // One button serves both states: Check while editing, Again after a check, which returns to
    // the same attempt for changes.
    connect(check_, &FlatButton::clicked, this, [this] {
        if (checked_)
            ShowAttempt(true);  // back to the attempt to change it
        else
            Check();
    });
    // Closing keeps the attempt text; Open decides whether it comes back.
    connect(close_, &FlatButton::clicked, this, [this] { hide(); emit Closed(); });
}

void WriteOutPanel::Open(std::vector<std::string> textLines, const QFont& viewFont)
{
    // An attempt closed before its check is the learner's work: it comes
    // back for the same text. A checked one, or another text, starts anew.
    if (checked_ || textLines != textLines_)
        attempt_->clear();
    textLines_ = std::move(textLines);
    attempt_->setFont(viewFont);
    result_->setFont(viewFont);
    ShowAttempt(true);
    show();
    raise();
    attempt_->setFocus();
}

void WriteOutPanel::ShowAttempt(bool editing)
{
    // checked_ mirrors what is shown; Place runs after it because the body's top depends on it.
    checked_ = !editing;
    attempt_->setVisible(editing);
    result_->setVisible(!editing);
    score_->setVisible(!editing);
    grading_->setVisible(!editing);
    Place();
    check_->setText(editing ? QStringLiteral("Check") : QStringLiteral("Again"));
    if (editing)
        attempt_->setFocus();
}

void WriteOutPanel::Check()
{
    // Each check starts from nothing: CheckWrittenAttempt keeps no memory between calls.
    const WriteOutCheck check = CheckWrittenAttempt(textLines_, attempt_->toPlainText());
    result_->setHtml(WriteOutHtml(check));
    // For example "27 / 31 words right".
    score_->setText(QStringLiteral("%1 / %2 words right").arg(check.Right).arg(check.Words()));
    // Cleared before AttemptChecked, so a receiver's SetGradingLine fills it for this check and
    // the last check's line never lingers.
    grading_->clear();
    ShowAttempt(false);
    check_->setFocus();
    // Emitted last, with the result already shown, so receivers see the panel in its checked
    // state.
    emit AttemptChecked(check);
}

QString WriteOutPanel::Score() const { return score_->text(); }

void WriteOutPanel::SetGradingLine(const QString& line) { grading_->setText(line); }

QString WriteOutPanel::Grading() const { return grading_->text(); }

bool WriteOutPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == attempt_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Return and the keypad Enter with Ctrl check; a plain Enter still types a line break.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (key->modifiers() & Qt::ControlModifier)) {
            Check();
            // Consumed, so the attempt gets no line break from the shortcut.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WriteOutPanel::resizeEvent(QResizeEvent*) { Place(); }

// A fixed layout: heading row, buttons at Margin + 24, the score right of them at x = 180, the
// grading row at Margin + 56.
void WriteOutPanel::Place()
{
    heading_->setGeometry(Margin, Margin, width() - 2 * Margin, 18);
    check_->move(Margin, Margin + 24);
    close_->move(Margin + 84, Margin + 24);
    score_->setGeometry(Margin + 170, Margin + 28, std::max(0, width() - 180 - Margin), 18);
    grading_->setGeometry(Margin, Margin + 56, width() - 2 * Margin, 18);
    // The grading line takes a row of its own above the result.
    const int top = checked_ ? Margin + 80 : Margin + 58;
    // Held at 0 so a panel smaller than its margins gives no negative height.
    const QRect body(Margin, top, width() - 2 * Margin, std::max(0, height() - top - Margin));
    attempt_->setGeometry(body);
    result_->setGeometry(body);
}

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_panels/write_out_panel.h"

#include "widgets/flat_button.h"
#include "widgets/marked_text_view.h"
#include "widgets/panel_look.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace versewell {

namespace {
constexpr int Margin = 10;
} // namespace

// Each shown mark becomes a span. A struck mark gets an invalid colour and the struck flag; any
// other mark gets the missed-word red.
void ShowCheckIn(MarkedTextView& view, const ShownCheck& shown)
{
    std::vector<MarkedSpan> marks;
    marks.reserve(shown.Marks.size());
    for (const ShownMark& mark : shown.Marks)
        marks.push_back({mark.Start, mark.Length, mark.Struck ? QColor() : MissedWordColour(), mark.Struck});
    view.SetText(shown.Text, std::move(marks));
}

// The panel starts hidden. The one "Check" button serves both roles, chosen by checked_ when it is
// clicked.
WriteOutPanel::WriteOutPanel(QWidget* parent)
    : QWidget(parent),
      heading_(new QLabel(QStringLiteral("Write it out: type or paste the text from memory"), this)),
      score_(new QLabel(this)),
      grading_(new QLabel(this)),
      attempt_(new QPlainTextEdit(this)),
      result_(new MarkedTextView(this)),
      check_(new FlatButton(QStringLiteral("Check"), this)),
      close_(new FlatButton(QStringLiteral("Close"), this))
{
    setObjectName(QStringLiteral("WriteOutPanel"));
    SetPanelColours(this, Grey(70), Grey(192));
    setAutoFillBackground(true);
    hide();
    for (QLabel* label : {heading_, score_, grading_}) {
        label->setFont(PixelFont(QStringLiteral("Arial"), 13));
        label->setTextFormat(Qt::PlainText);
        SetPanelColours(label, Grey(70), Qt::white);
    }
    attempt_->setFrameShape(QFrame::NoFrame);
    attempt_->setAccessibleName(QStringLiteral("Your attempt"));
    // The filter sees the attempt box's keys before the box does, so Ctrl+Enter can check instead
    // of inserting a newline.
    attempt_->installEventFilter(this);
    result_->setFrameShape(QFrame::NoFrame);
    result_->setAccessibleName(QStringLiteral("Result"));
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
    connect(check_, &FlatButton::clicked, this, [this] {
        if (checked_)
            Again();
        else
            Check();
    });
    connect(close_, &FlatButton::clicked, this, [this] { Close(); });
}

void WriteOutPanel::Open(std::vector<std::string> textLines, std::vector<int> lineNumbers, QString draftKey,
                         const QFont& viewFont)
{
    // The key is stored before the draft is read, so the read and every later KeepDraft use the
    // new text's key.
    checker_.SetText(std::move(textLines), std::move(lineNumbers));
    draftKey_ = std::move(draftKey);
    // An attempt closed before its check is the learner's work: it comes
    // back for the same key. A checked one, or another text, starts anew.
    attempt_->setPlainText(drafts_.Draft(draftKey_));
    // The cursor goes to the end, so typing continues a restored draft.
    attempt_->moveCursor(QTextCursor::End);
    attempt_->setFont(viewFont);
    result_->SetViewFont(viewFont);
    // checked_ is reset here, so every Open starts in editing, even after a checked attempt.
    ShowAttempt(true);
    show();
    raise();
    attempt_->setFocus();
}

void WriteOutPanel::Close()
{
    const QString attempt = attempt_->toPlainText();
    // A checked or blank attempt keeps an empty string, which removes the draft; any other text is
    // kept under the current key.
    KeepDraft(checked_ || NothingWritten(attempt) ? QString() : attempt);
    hide();
    emit Closed();
}

void WriteOutPanel::KeepDraft(const QString& attempt)
{
    // The signal is the only step taken on an error; the panel still hides and closes.
    const QString error = drafts_.Keep(draftKey_, attempt);
    if (!error.isEmpty())
        emit DraftNotWritten(error);
}

void WriteOutPanel::ShowAttempt(bool editing)
{
    // checked_ is set before Place, because Place reads it to pick the body's top.
    checked_ = !editing;
    attempt_->setVisible(editing);
    result_->setVisible(!editing);
    score_->setVisible(!editing);
    // The score is cleared at every switch, so Check must set its text after calling ShowAttempt.
    score_->clear();
    grading_->setVisible(!editing);
    Place();
    check_->setText(editing ? QStringLiteral("Check") : QStringLiteral("Again"));
    if (editing)
        attempt_->setFocus();
}

void WriteOutPanel::Check()
{
    if (checked_)
        return;  // an attempt is checked and recorded once
    const QString attempt = attempt_->toPlainText();
    // The score label carries the message and is shown even while editing. checked_ stays false,
    // and nothing is recorded or sent.
    if (NothingWritten(attempt)) {
        score_->setText(QStringLiteral("No word is typed yet, so there is nothing to check: type the text from memory first."));
        score_->show();
        attempt_->setFocus();
        return;
    }
    const WriteOutCheck& check = checker_.Check(attempt);
    ShowCheckIn(*result_, ShowCheck(check));
    // The draft is removed at the check, so a checked attempt never comes back at the next Open.
    KeepDraft(QString());
    // The grading line is cleared before AttemptChecked, so a receiver can set the new line
    // through SetGradingLine.
    grading_->clear();
    ShowAttempt(false);
    // For example, "17 / 20 words right": right words over the words of the text.
    score_->setText(QStringLiteral("%1 / %2 words right").arg(check.Right).arg(check.Words()));
    check_->setFocus();
    emit AttemptChecked(check);
}

void WriteOutPanel::Again()
{
    attempt_->clear();
    ShowAttempt(true);
    emit AttemptStarted();
}

QString WriteOutPanel::Score() const { return score_->text(); }

void WriteOutPanel::SetGradingLine(const QString& line) { grading_->setText(line); }

QString WriteOutPanel::Grading() const { return grading_->text(); }

bool WriteOutPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == attempt_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Either Return or the keypad Enter counts, but only with Ctrl held. The key is then
        // consumed; a plain Enter still reaches the box as a newline.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (key->modifiers() & Qt::ControlModifier)) {
            Check();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WriteOutPanel::resizeEvent(QResizeEvent*) { Place(); }

void WriteOutPanel::Place()
{
    heading_->setGeometry(Margin, Margin, width() - 2 * Margin, 18);
    check_->move(Margin, Margin + 24);
    close_->move(Margin + 84, Margin + 24);
    // The score starts right of the two buttons: "Close" ends at 10 + 84 + 74 = 168, so the score
    // sits at 180.
    score_->setGeometry(Margin + 170, Margin + 28, std::max(0, width() - 180 - Margin), 18);
    grading_->setGeometry(Margin, Margin + 56, width() - 2 * Margin, 18);
    // The grading line takes a row of its own above the result.
    const int top = checked_ ? Margin + 80 : Margin + 58;
    // The attempt and the result share one rectangle; ShowAttempt keeps only one of them visible.
    const QRect body(Margin, top, width() - 2 * Margin, std::max(0, height() - top - Margin));
    attempt_->setGeometry(body);
    result_->setGeometry(body);
}

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_panels/drill_result_panel.h"

#include "widgets/flat_button.h"
#include "widgets/panel_look.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

namespace versewell {

namespace {
// The outer gap on every side; resizeEvent also subtracts it twice from the width and once below
// the list.
constexpr int Margin = 10;

QString Duration(int seconds)
{
    // Minutes are unpadded and seconds are padded to two digits: 312 seconds gives "5:12", 65
    // gives "1:05".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void AppendWords(QString& out, const QString& heading, const std::vector<ScoredWord>& words)
{
    // An empty group adds nothing, not even its heading, so a drill with no wrong words shows only
    // the "Prompted:" group.
    if (words.empty())
        return;
    // A blank line separates this group from what is already there: the stopped line, which ends
    // in its own newline, or the group before.
    if (!out.isEmpty())
        out += QLatin1Char('\n');
    out += heading + QLatin1Char('\n');
    for (const ScoredWord& w : words)
        out += QStringLiteral("  line %1: %2\n").arg(w.Line).arg(w.Word);
}
} // namespace

QString DrillSummaryLine(const DrillTally& tally, int seconds)
{
    // The fixed parts come first; with 230 of 240 recalled, 2 wrong, 8 prompted and 312 seconds,
    // the result is "230 of 240 recalled · 2 wrong · 8 prompted · 5:12".
    QString line = QStringLiteral("%1 of %2 recalled \u00B7 %3 wrong \u00B7 %4 prompted \u00B7 ")
                       .arg(tally.Recalled)
                       .arg(tally.Words)
                       .arg(tally.Wrong)
                       .arg(tally.Prompted);
    // The not-reached count appears only when it is positive, and always before the time.
    if (tally.NotReached > 0)
        line += QStringLiteral("%1 not reached \u00B7 ").arg(tally.NotReached);
    line += Duration(seconds);
    return tally.Memorised() ? QStringLiteral("Memorised \u00B7 ") + line : line;
}

DrillResultPanel::DrillResultPanel(QWidget* parent)
    : QWidget(parent),
      heading_(new QLabel(this)),
      summary_(new QLabel(this)),
      grading_(new QLabel(this)),
      list_(new QPlainTextEdit(this)),
      again_(new FlatButton(QStringLiteral("Again"), this)),
      close_(new FlatButton(QStringLiteral("Close"), this))
{
    setObjectName(QStringLiteral("DrillResultPanel"));
    SetPanelColours(this, Grey(70), Grey(192));
    setAutoFillBackground(true);
    // The panel starts hidden; only ShowResult shows it.
    hide();
    heading_->setFont(PixelFont(QStringLiteral("Arial"), 15));
    summary_->setFont(PixelFont(QStringLiteral("Arial"), 13));
    grading_->setFont(PixelFont(QStringLiteral("Arial"), 13));
    for (QLabel* label : {heading_, summary_, grading_}) {
        // Plain text, so a title holding markup characters is shown literally.
        label->setTextFormat(Qt::PlainText);
        SetPanelColours(label, Grey(70), Qt::white);
    }
    list_->setReadOnly(true);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setFont(PixelFont(QStringLiteral("Courier New"), 13));
    list_->setAccessibleName(QStringLiteral("Wrong and prompted words"));
    SetPanelColours(list_, Grey(55), Grey(192));
    SetPanelColours(list_->viewport(), Grey(55), Grey(192));
    for (FlatButton* button : {again_, close_}) {
        button->SetColor(Grey(55));
        button->setFocusPolicy(Qt::StrongFocus);
        button->resize(74, 25);
    }
    // Tab goes from Again to Close to the list.
    setTabOrder(again_, close_);
    setTabOrder(close_, list_);
    // Both buttons hide the panel before emitting, so any handler already sees it hidden.
    connect(again_, &FlatButton::clicked, this, [this] { hide(); emit Again(); });
    connect(close_, &FlatButton::clicked, this, [this] { hide(); emit Closed(); });
}

void DrillResultPanel::ShowResult(const DrillResult& result)
{
    heading_->setText(QStringLiteral("Type the first letters: ") + result.Title);
    summary_->setText(DrillSummaryLine(result.Tally, result.Seconds));
    // Clearing here stops the last drill's grading line from lingering; the caller sets the new
    // one afterwards through SetGradingLine.
    grading_->clear();
    QString words;
    // The stopped line goes first. It ends in a newline, so the first non-empty group after it
    // gets a blank line before its heading.
    if (result.StoppedAt)
        words = QStringLiteral("Stopped at line %1, word %2: the words from there on were not reached.\n")
                    .arg(result.StoppedAt->Line)
                    .arg(result.StoppedAt->Word);
    AppendWords(words, QStringLiteral("Wrong:"), result.Wrong);
    AppendWords(words, QStringLiteral("Prompted:"), result.Prompted);
    list_->setPlainText(words);
    show();
    // The panel is raised above its siblings over the view area, and Again takes focus so that
    // Enter starts another drill.
    raise();
    again_->setFocus();
}

QString DrillResultPanel::Summary() const { return summary_->text(); }

void DrillResultPanel::SetGradingLine(const QString& line) { grading_->setText(line); }

QString DrillResultPanel::Grading() const { return grading_->text(); }

QString DrillResultPanel::WordList() const { return list_->toPlainText(); }

void DrillResultPanel::resizeEvent(QResizeEvent*)
{
    // A fixed stack from the top: heading at 10, summary at 34, grading at 54, the 25-pixel
    // buttons at 78, and the list from 114.
    heading_->setGeometry(Margin, Margin, width() - 2 * Margin, 20);
    summary_->setGeometry(Margin, Margin + 24, width() - 2 * Margin, 18);
    grading_->setGeometry(Margin, Margin + 44, width() - 2 * Margin, 18);
    again_->move(Margin, Margin + 68);
    close_->move(Margin + 84, Margin + 68);
    const int top = Margin + 104;
    // The height is clamped at zero so that a panel shorter than the stack gives the list no
    // negative size.
    list_->setGeometry(Margin, top, width() - 2 * Margin, std::max(0, height() - top - Margin));
}

void DrillResultPanel::keyPressEvent(QKeyEvent* event)
{
    // When the helper takes the key, the base class never sees it.
    if (!PressFocusedButtonOnEnter(*this, *event))
        QWidget::keyPressEvent(event);
}

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drill/drill_summary.h"
#include "drill/word_places.h"

#include <optional>

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace versewell {

class FlatButton;

// What the result panel shows of a finished or ended first-letter drill.
struct DrillResult {
    QString Title;
    DrillTally Tally;
    int Seconds = 0;
    std::vector<ScoredWord> Wrong;
    std::vector<ScoredWord> Prompted;
    // The first word not reached when the drill was stopped early.
    std::optional<WordPlace> StoppedAt;
};

// The result of a first-letter drill over the view area: the score, the
// time taken, whether it graded the schedule, the wrong and prompted words with their line numbers, and
// "Again" and "Close". Tab moves between the list and the buttons; Enter or
// Space presses the focused button.
class DrillResultPanel : public QWidget {
    Q_OBJECT
public:
    explicit DrillResultPanel(QWidget* parent = nullptr);

    // Fills the panel and shows it where it stands, "Again" focused.
    void ShowResult(const DrillResult& result);
    // The line under the score: "Graded Good: next review on 23 Dec 2026"
    // (see GradingLine). ShowResult clears it.
    void SetGradingLine(const QString& line);

    QString Summary() const;            // the score line as shown
    QString Grading() const;            // the grading line as shown
    QString WordList() const;           // the list as shown
    FlatButton* AgainButton() const { return again_; }
    FlatButton* CloseButton() const { return close_; }

signals:
    void Again();
    void Closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* heading_;
    QLabel* summary_;
    QLabel* grading_;
    QPlainTextEdit* list_;
    FlatButton* again_;
    FlatButton* close_;
};

// "230 of 240 recalled · 2 wrong · 8 prompted · 5:12"; "Memorised" leads
// when every word was recalled; a stopped drill adds "· 191 not reached"
// before the time.
QString DrillSummaryLine(const DrillTally& tally, int seconds);

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "practice/write_out.h"

#include <QFont>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QTextBrowser;

namespace versewell {

class FlatButton;

// "Write it out": an overlay over the view area where the learner types or
// pastes the text from memory. "Check" (or Ctrl+Enter) compares the attempt
// with the text and shows the result in the view's font: right words plain,
// missing words red, a wrong word red followed by the typed word struck
// through, extra typed words struck through, and the score (right words /
// words of the text) with the line that says whether it graded the schedule.
// "Close" (or Esc, through the window) closes it.
class WriteOutPanel : public QWidget {
    Q_OBJECT
public:
    explicit WriteOutPanel(QWidget* parent = nullptr);

    // Opens where it stands, for the view lines of the loaded text: empty,
    // or with the attempt left unchecked at the last closing for the same lines.
    void Open(std::vector<std::string> textLines, const QFont& viewFont);
    void Check();
    bool Checked() const { return checked_; }

    QPlainTextEdit* Attempt() const { return attempt_; }
    QTextBrowser* Result() const { return result_; }
    QString Score() const;
    // The line under the score after a check: "Graded Good: next review on
    // 23 Dec 2026" (see GradingLine). Each check clears it first.
    void SetGradingLine(const QString& line);
    QString Grading() const;
    FlatButton* CheckButton() const { return check_; }
    FlatButton* CloseButton() const { return close_; }

signals:
    // After each "Check", with what it found.
    void AttemptChecked(const WriteOutCheck& check);
    void Closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowAttempt(bool editing);
    void Place();

    std::vector<std::string> textLines_;
    QLabel* heading_;
    QLabel* score_;
    QLabel* grading_;
    QPlainTextEdit* attempt_;
    QTextBrowser* result_;
    FlatButton* check_;
    FlatButton* close_;
    bool checked_ = false;
};

// The result as HTML lines (one per text line, plus a last one for extra
// words typed after the end): right words plain, missing red, wrong red then
// the typed word struck through, extra struck through.
QString WriteOutHtml(const WriteOutCheck& check);

} // namespace versewell

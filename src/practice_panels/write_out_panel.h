// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drill/write_out.h"
#include "drill/write_out_drafts.h"

#include <QColor>
#include <QFont>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace versewell {

class FlatButton;
class MarkedTextView;

// "Write it out": an overlay over the view area where the learner types or
// pastes the text from memory. "Check" (or Ctrl+Enter) compares the attempt
// with the text and shows the result in the view's font: right words plain,
// missing words red, a wrong word red followed by the typed word struck
// through, extra typed words struck through, and the score (right words /
// words of the text) with the line that says whether it graded the schedule.
// With nothing typed, "Check" only says so. A checked attempt is checked
// once: the button then reads "Again" and starts a new, empty attempt.
// "Close" (or Esc, through the window) closes it.
class WriteOutPanel : public QWidget {
    Q_OBJECT
public:
    explicit WriteOutPanel(QWidget* parent = nullptr);

    // Opens where it stands for a text's own lines, numbered `lineNumbers`
    // in the whole text (1, 2, ... for a whole text): empty, or with the
    // attempt left unchecked at the last closing under the same `draftKey`.
    //   Open({"It was many", "a year ago"}, {1, 2}, "Annabel Lee|<hash>", font)
    void Open(std::vector<std::string> textLines, std::vector<int> lineNumbers, QString draftKey, const QFont& viewFont);
    // The unchecked attempts, kept at each closing and removed at a check;
    // in memory until the window gives them a file.
    WriteOutDrafts& Drafts() { return drafts_; }
    void Check();  // nothing on a checked attempt or when nothing is typed
    void Again();  // a new, empty attempt
    bool Checked() const { return checked_; }

    QPlainTextEdit* Attempt() const { return attempt_; }
    MarkedTextView* Result() const { return result_; }
    QString Score() const;  // the score, or why nothing was checked
    // The line under the score after a check: "Graded Good: next review on
    // 23 Dec 2026" (see GradingLine). Each check clears it first.
    void SetGradingLine(const QString& line);
    QString Grading() const;
    FlatButton* CheckButton() const { return check_; }
    FlatButton* CloseButton() const { return close_; }

signals:
    // After each check of an attempt, with what it found.
    void AttemptChecked(const WriteOutCheck& check);
    // "Again": a new, empty attempt begins.
    void AttemptStarted();
    void Closed();
    // A draft could not be written to its file (why); it stays for this run.
    void DraftNotWritten(const QString& error);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowAttempt(bool editing);
    void Close();
    void Place();
    void KeepDraft(const QString& attempt);  // empty: removes the draft

    AttemptChecker checker_;
    QString draftKey_;
    WriteOutDrafts drafts_;  // unchecked attempts by their key
    QLabel* heading_;
    QLabel* score_;
    QLabel* grading_;
    QPlainTextEdit* attempt_;
    MarkedTextView* result_;
    FlatButton* check_;
    FlatButton* close_;
    bool checked_ = false;
};

// Shows `shown` in `view`: its text with its marks, red or struck through.
void ShowCheckIn(MarkedTextView& view, const ShownCheck& shown);

// The red of a missing or wrong word.
inline QColor MissedWordColour() { return QColor(0xd0, 0x00, 0x00); }

} // namespace versewell

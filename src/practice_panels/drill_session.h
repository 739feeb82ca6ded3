// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drill/first_letter_drill.h"
#include "practice_panels/drill_result_panel.h"
#include "progress/drill_record.h"

#include <QColor>
#include <QMetaObject>

#include <memory>
#include <vector>

namespace versewell {

class RichMemo;

// The running first-letter drill on the text view: the one object that holds
// it. It keeps what it captured at its start (title, body hash, part, the
// text line of every view line, mode and amount) and makes its record from
// that alone. While it runs, cover boxes are solid, and each reached word is
// drawn in full on its line, in the view's colour when right and in red when
// wrong. A key changes only the reached word's line: nothing is composed or
// laid out again.
class DrillSession {
public:
    DrillSession(RichMemo& view, const ViewState& state);
    ~DrillSession();

    // Starts on the current composition; textLineOfView gives the text's own
    // line of each view line (0 for the view's empty first line). False (and
    // nothing starts) when the text has no words.
    bool Start(DrillStart start, const std::vector<int>& textLineOfView);
    bool Running() const { return running_; }
    // Marks on the view: from the start until Clear, also after the end.
    bool Marking() const { return drill_ != nullptr; }

    // A typed text. True when it reached a word; Finished() tells whether
    // that was the last one.
    bool Type(QStringView text);
    bool Finished() const { return drill_ && drill_->Finished(); }

    // The reveal box showed token `token` of view line `line` (or, with
    // wholeLine, every token of the line).
    void RevealedAt(int line, int token, bool wholeLine);
    // The whole text was shown (quick reveal): the words on the lines in
    // sight have been seen, and those scrolled into sight while it lasts.
    void RevealedAll();

    // After a new composition: the marks follow the words to their new
    // lines. False when the words are no longer the drill's (another text).
    bool Recomposed();

    // Ends the drill and gives its record; when stopped before the last
    // word, the words not reached count as such. The marks stay until Clear.
    ProgressRecord End(const QDateTime& ended);
    DrillResult Result(const QDateTime& ended) const;
    void Clear();

    const FirstLetterDrill* Drill() const { return drill_.get(); }
    const DrillStart& Started() const { return start_; }
    QString Caption() const { return drill_ ? drill_->Caption() : QString(); }

    static QColor WrongColour() { return QColor(220, 0, 0); }

private:
    // The words on the lines in sight that the learner can see now: those
    // the composition shows, or every one during a quick reveal. Follows
    // every scroll of the view while the drill runs.
    void SeenInView();
    void DrawLine(int line);
    void KeepLineInView(int line);

    RichMemo& view_;
    const ViewState& state_;
    std::unique_ptr<FirstLetterDrill> drill_;
    DrillStart start_;
    bool running_ = false;
    QMetaObject::Connection scrolled_;
};

} // namespace versewell

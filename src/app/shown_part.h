// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "collection/wrap.h"
#include "part/text_part.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace versewell {

class PartFile;
class ReviewBook;
struct ViewState;

// What the shown part asks of the window around it.
struct ShownPartHooks {
    // True while a drill reads the keys or a panel lies over the view: a
    // click in the gutter keeps the part then.
    std::function<bool()> Locked;
    // Before other lines take the view: a running drill is recorded where it
    // stands and the practice panels close.
    std::function<void()> StopPractice;
    // The lines shown changed: the view is composed anew from its first line.
    std::function<void()> Recompose;
    // The gutter numbers the lines now shown (GutterNumbers).
    std::function<void()> RenumberGutter;
    // The title strip's words about the part; empty for the whole text.
    std::function<void(const QString&)> ShowCaption;
    // A message for the learner, shown once the view stands on the screen.
    std::function<void(const QString&)> Tell;
    // Every drill of the data folder, for the weak lines.
    std::function<ReviewBook&()> Reviews;
};

// The part of the loaded text the view shows: chosen in the gutter and with
// [ ] \, the weak lines, build-up, and the part each text was last practised
// in (parts.dat). It owns the whole text's wrapped lines while a part is
// shown and puts the part's lines into the view state's TextLines.
//   A text of 40 lines wrapped to 42 view lines, MovePart(+1) from the whole
//   text: Part() {{1, 4}}, TextLines the view lines of lines 1-4, the caption
//   "lines 1-4 of 40", the gutter numbering 1 to 4, and parts.dat holding
//   "1-4" for the text.
class ShownPart {
public:
    ShownPart(ViewState& state, ShownPartHooks hooks);
    ~ShownPart();
    ShownPart(const ShownPart&) = delete;
    ShownPart& operator=(const ShownPart&) = delete;

    // The part shown instead of the whole text; empty ranges: the whole text.
    const TextPart& Part() const { return part_; }
    bool BuildingUp() const { return buildUp_; }
    // The text's own line (from 1) of each line the view shows; 0 for the
    // view's empty first line. A line the view wraps gives several.
    const std::vector<int>& ShownTextLines() const { return shownTextLines_; }
    // The text's own lines, as the part and the title strip count them.
    int TextLineCount() const { return textLineCount_; }
    // The text line of the view's line viewLine (from 0); 0 for none.
    int TextLineOfShown(int viewLine) const;
    // A part's margin numbers beside the view's lines; empty: the view's own.
    const std::vector<int>& GutterNumbers() const { return gutterNumbers_; }
    // The last trouble with parts.dat told to the learner.
    QString Message() const { return message_; }
    // The counter's words after the mask counts: "· lines 9-16 of 40";
    // empty for the whole text.
    QString CountsTail() const;

    // Another text is loaded: its stored part is read, and the lines shown
    // of the text before are dropped.
    void Load(const std::u16string& title);
    // The wrapped lines of the whole text go to TextLines, or the part's
    // lines do and the whole is kept here; a part that no longer fits the
    // text gives way to the whole text.
    void SetWholeLines(WrappedText wrapped);

    void GutterClick(int viewLine, bool shift);
    void Move(int direction);  // [ (-1) and ] (+1)
    void ShowWholeText();      // \ or a click on the part's first number
    // The weak lines of the loaded text, each after its line of context.
    // False (and the part kept) when the text has no weak lines.
    bool PractiseWeakLines();
    // The part is line 1, and every first-letter drill with every word
    // recalled adds the next line.
    void StartBuildUp();
    // A first-letter drill ended: with every word recalled during build-up
    // the next line is taken by GrowPendingBuildUp, once the result closes.
    void DrillEnded(bool memorised);
    void GrowPendingBuildUp();

private:
    void Choose(TextPart part, bool buildUp);
    WrappedText TakeWholeLines();
    void Store();
    void TellTrouble(const QString& message);  // once per trouble
    void ShowCaption();
    PartFile& File();

    ViewState& state_;
    ShownPartHooks hooks_;
    TextPart part_;
    bool buildUp_ = false;
    bool growPending_ = false;             // grows when the drill's result closes
    std::vector<std::string> wholeLines_;  // only while a part is shown
    std::vector<int> textLineOfView_;      // the whole text's view lines' text lines
    std::vector<int> shownTextLines_;      // the same for the lines shown
    std::vector<int> gutterNumbers_;       // a part's margin numbers; empty: the view's own
    int textLineCount_ = 0;
    std::string title_;                    // the loaded text's title, UTF-8
    std::unique_ptr<PartFile> file_;
    QString message_;
};

} // namespace versewell

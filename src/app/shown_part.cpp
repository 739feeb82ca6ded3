// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shown_part.h"

#include "drill/text_lines.h"
#include "engine/view_state.h"
#include "part/part_file.h"
#include "progress/drill_record.h"
#include "progress/review_book.h"
#include "progress/weak_lines.h"

#include <algorithm>
#include <utility>

namespace versewell {

ShownPart::ShownPart(ViewState& state, ShownPartHooks hooks) : state_(state), hooks_(std::move(hooks)) {}

ShownPart::~ShownPart() = default;

int ShownPart::TextLineOfShown(int viewLine) const
{
    if (viewLine < 0 || viewLine >= static_cast<int>(shownTextLines_.size()))
        return 0;
    return shownTextLines_[static_cast<std::size_t>(viewLine)];
}

QString ShownPart::CountsTail() const
{
    if (part_.Whole())
        return {};
    return QStringLiteral("· ") + QString::fromStdString(PartCaption(part_, textLineCount_, buildUp_));
}

void ShownPart::GutterClick(int viewLine, bool shift)
{
    // As [ ] and \ do, a click keeps the part while a drill reads the keys
    // (its words are those lines) or a panel lies over the view.
    if (hooks_.Locked())
        return;
    if (viewLine < 0 || viewLine >= static_cast<int>(state_.TextLines.size()))
        return;
    // The view's empty first line stands before line 1.
    const int number = std::max(1, TextLineOfShown(viewLine));
    Choose(shift ? EndedAt(part_, number) : StartedAt(part_, number, textLineCount_), false);
}

void ShownPart::Move(int direction) { Choose(Moved(part_, direction, textLineCount_), false); }

void ShownPart::ShowWholeText() { Choose({}, false); }

bool ShownPart::PractiseWeakLines()
{
    if (title_.empty())
        return false;
    const TextPart weak = WeakLinesPart(
        WeakLinesOf(hooks_.Reviews().LastDrillsOn(TextHash(state_.CurrentText), kWeakLineDrills)), textLineCount_);
    if (weak.Whole())
        return false;
    Choose(weak, false);
    return true;
}

void ShownPart::StartBuildUp()
{
    const TextPart start = BuildUpStart(TextLinesOf(state_.CurrentText));
    if (!start.Whole())
        Choose(start, true);
}

void ShownPart::DrillEnded(bool memorised) { growPending_ = buildUp_ && memorised; }

void ShownPart::GrowPendingBuildUp()
{
    if (!growPending_)
        return;
    growPending_ = false;
    if (buildUp_)
        Choose(GrownByOneLine(part_, TextLinesOf(state_.CurrentText)), true);
}

void ShownPart::Choose(TextPart part, bool buildUp)
{
    // A drill never moves to other lines: it is recorded where it stands.
    hooks_.StopPractice();
    WrappedText whole = TakeWholeLines();
    part_ = std::move(part);
    buildUp_ = buildUp && !part_.Whole();
    growPending_ = false;
    SetWholeLines(std::move(whole));
    Store();
    hooks_.Recompose();
}

WrappedText ShownPart::TakeWholeLines()
{
    WrappedText whole;
    whole.Lines = part_.Whole() ? std::move(state_.TextLines) : std::move(wholeLines_);
    whole.TextLines = std::move(textLineOfView_);
    return whole;
}

void ShownPart::SetWholeLines(WrappedText wrapped)
{
    textLineCount_ = wrapped.TextLineCount();
    // A part the text became shorter than (edited) gives way to the whole
    // text; so does one that holds every line with words (grown by build-up,
    // chosen so, or read so from parts.dat): its drills are drills of the
    // whole text and grade the schedule. The stored part stays until another
    // part is chosen.
    if (!part_.Whole() &&
        (!PartFits(part_, textLineCount_) || CoversEveryLineWithWords(part_, TextLinesOf(state_.CurrentText)))) {
        part_ = {};
        buildUp_ = false;
    }
    if (part_.Whole()) {
        state_.TextLines = std::move(wrapped.Lines);
        shownTextLines_ = wrapped.TextLines;
        gutterNumbers_.clear();  // the view's own numbering
        wholeLines_.clear();
    } else {
        const std::vector<std::size_t> shown = ViewLinesOfPart(part_, wrapped.TextLines);
        state_.TextLines.clear();
        state_.TextLines.reserve(shown.size());
        shownTextLines_.clear();
        shownTextLines_.reserve(shown.size());
        for (const std::size_t line : shown) {
            state_.TextLines.push_back(wrapped.Lines[line]);
            shownTextLines_.push_back(wrapped.TextLines[line]);
        }
        // Beside a part the gutter numbers the text's own lines, as the
        // title strip does.
        gutterNumbers_ = MarginNumbers(shownTextLines_);
        wholeLines_ = std::move(wrapped.Lines);
    }
    textLineOfView_ = std::move(wrapped.TextLines);
    ShowCaption();
    hooks_.RenumberGutter();  // the gutter numbers the lines now shown
}

void ShownPart::Load(const std::u16string& title)
{
    title_ = QString::fromStdU16String(title).toStdString();
    const PartsRead read = File().Read();
    const auto stored = read.Parts.find(title_);
    part_ = stored == read.Parts.end() ? TextPart{} : stored->second.Part;
    buildUp_ = stored != read.Parts.end() && stored->second.BuildUp;
    if (!read.Problem.isEmpty())
        TellTrouble(read.Problem + QStringLiteral(" The parts read before the damage are kept."));
    growPending_ = false;
    // The lines shown still belong to the text before: none of them is kept.
    state_.TextLines.clear();
    wholeLines_.clear();
    textLineOfView_.clear();
    shownTextLines_.clear();
    gutterNumbers_.clear();
}

PartFile& ShownPart::File()
{
    if (!file_)
        file_ = std::make_unique<PartFile>(PartsPath());
    return *file_;
}

void ShownPart::Store()
{
    if (title_.empty())
        return;
    const QString error = File().Store(title_, {part_, buildUp_});
    if (!error.isEmpty())
        TellTrouble(error);
}

void ShownPart::TellTrouble(const QString& message)
{
    if (message == message_)
        return;  // the same trouble is told once
    message_ = message;
    hooks_.Tell(message);
}

void ShownPart::ShowCaption()
{
    hooks_.ShowCaption(QString::fromStdString(PartCaption(part_, textLineCount_, buildUp_)));
}

} // namespace versewell

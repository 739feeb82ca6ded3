// SPDX-License-Identifier: GPL-3.0-or-later
// A part of the text: chosen in the gutter and with [ ] \, the weak lines,
// build-up, and the part each text was last practised in.
#include "app/main_window.h"
#include "app/title_strip.h"
#include "engine/mask_counts.h"
#include "interaction/gutter_clicks.h"
#include "interaction/key_commands.h"
#include "interaction/reveal_box.h"
#include "progress/drill_record.h"
#include "drill/text_lines.h"
#include "part/part_file.h"
#include "progress/review_book.h"
#include "progress/weak_lines.h"
#include "storage/data_folder.h"
#include "widgets/rich_memo.h"

#include <QTimer>

#include <algorithm>

namespace versewell {

void MainWindow::ConnectGutter()
{
    new GutterClicks(*gutter_, *view_, [this](int viewLine, bool shift) { GutterClick(viewLine, shift); });
}

int MainWindow::TextLineOfShown(int viewLine) const
{
    if (viewLine < 0 || viewLine >= static_cast<int>(shownTextLines_.size()))
        return 0;
    return shownTextLines_[static_cast<std::size_t>(viewLine)];
}

void MainWindow::GutterClick(int viewLine, bool shift)
{
    // As [ ] and \ do, a click keeps the part while a drill reads the keys
    // (its words are those lines) or a panel lies over the view.
    const KeyContext context = KeysContext();
    if (context.DrillRunning || context.PracticeShown || context.EditorShown || context.CollectionShown)
        return;
    if (viewLine < 0 || viewLine >= static_cast<int>(state_.TextLines.size()))
        return;
    // The view's empty first line stands before line 1.
    const int number = std::max(1, TextLineOfShown(viewLine));
    ChoosePart(shift ? EndedAt(part_, number) : StartedAt(part_, number, textLineCount_), false);
}

void MainWindow::MovePart(int direction) { ChoosePart(Moved(part_, direction, textLineCount_), false); }

void MainWindow::ShowWholeText() { ChoosePart({}, false); }

bool MainWindow::PractiseWeakLines()
{
    if (partTitle_.empty())
        return false;
    const TextPart weak =
        WeakLinesPart(WeakLinesOf(Reviews().LastDrillsOn(TextHash(state_.CurrentText), kWeakLineDrills)), textLineCount_);
    if (weak.Whole())
        return false;
    ChoosePart(weak, false);
    return true;
}

void MainWindow::StartBuildUp()
{
    const TextPart start = BuildUpStart(TextLinesOf(state_.CurrentText));
    if (!start.Whole())
        ChoosePart(start, true);
}

void MainWindow::GrowBuildUp()
{
    buildUpGrowPending_ = false;
    if (buildUp_)
        ChoosePart(GrownByOneLine(part_, TextLinesOf(state_.CurrentText)), true);
}

void MainWindow::ChoosePart(TextPart part, bool buildUp)
{
    // A drill never moves to other lines: it is recorded where it stands.
    StopPractice();
    WrappedText whole = TakeWholeLines();
    part_ = std::move(part);
    buildUp_ = buildUp && !part_.Whole();
    buildUpGrowPending_ = false;
    SetWholeLines(std::move(whole));
    StorePart();
    revealBox_->hide();
    ApplyDisplayMode(true);
    view_->SetFirstVisibleLine(0);
    UpdateLineNumbers();
}

WrappedText MainWindow::TakeWholeLines()
{
    WrappedText whole;
    whole.Lines = part_.Whole() ? std::move(state_.TextLines) : std::move(wholeLines_);
    whole.TextLines = std::move(textLineOfView_);
    return whole;
}

void MainWindow::SetWholeLines(WrappedText wrapped)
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
    ShowPartCaption();
    UpdateLineNumbers();  // the gutter numbers the lines now shown
}

void MainWindow::LoadStoredPart(const std::u16string& title)
{
    partTitle_ = QString::fromStdU16String(title).toStdString();
    if (!partFile_)
        partFile_ = std::make_unique<PartFile>(PartsPath());
    const PartsRead read = partFile_->Read();
    const auto stored = read.Parts.find(partTitle_);
    part_ = stored == read.Parts.end() ? TextPart{} : stored->second.Part;
    buildUp_ = stored != read.Parts.end() && stored->second.BuildUp;
    if (!read.Problem.isEmpty())
        TellPartTrouble(read.Problem + QStringLiteral(" The parts read before the damage are kept."));
    buildUpGrowPending_ = false;
    // The lines shown still belong to the text before: none of them is kept.
    state_.TextLines.clear();
    wholeLines_.clear();
    textLineOfView_.clear();
    shownTextLines_.clear();
    gutterNumbers_.clear();
}

void MainWindow::StorePart()
{
    if (partTitle_.empty())
        return;
    if (!partFile_)
        partFile_ = std::make_unique<PartFile>(PartsPath());
    const QString error = partFile_->Store(partTitle_, {part_, buildUp_});
    if (!error.isEmpty())
        TellPartTrouble(error);
}

void MainWindow::TellPartTrouble(const QString& message)
{
    if (message == partMessage_)
        return;  // the same trouble is told once
    partMessage_ = message;
    // Once the view stands on the screen.
    QTimer::singleShot(0, this, [this, message] { ShowMessageBox(message, QStringLiteral("Ok")); });
}

void MainWindow::ShowPartCaption()
{
    titleStrip_->SetPartCaption(QString::fromStdString(PartCaption(part_, textLineCount_, buildUp_)));
}

QString MainWindow::CountsCaption() const
{
    QString caption = QString::fromStdString(MaskCountsCaption(state_));
    if (!part_.Whole())
        caption += QStringLiteral("· ") + QString::fromStdString(PartCaption(part_, textLineCount_, buildUp_));
    return caption;
}

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
// A part of the text: chosen in the gutter and with [ ] \, the weak lines,
// build-up, and the part each text was last practised in.
#include "app/tform1.h"
#include "app/title_strip.h"
#include "engine/mask_counts.h"
#include "interaction/gutter_clicks.h"
#include "interaction/key_commands.h"
#include "interaction/reveal_box.h"
#include "practice/drill_record.h"
#include "practice/part_file.h"
#include "practice/review_book.h"
#include "practice/weak_lines.h"
#include "storage/data_folder.h"
#include "widgets/rich_memo.h"

#include <QTimer>

namespace versewell {

void TForm1::ConnectGutter()
{
    new GutterClicks(*richMemo2_, *richMemo1_, [this](int viewLine, bool shift) { GutterClick(viewLine, shift); });
}

std::vector<int> TForm1::ShownLineNumbers() const
{
    return part_.Whole() ? PartLineNumbers(part_, WholeLineCount()) : shownNumbers_;
}

int TForm1::WholeLineCount() const
{
    return static_cast<int>(part_.Whole() ? state_.TextLines.size() : wholeLines_.size());
}

int TForm1::WholeLineNumber(int shownLine) const
{
    if (part_.Whole() || shownLine < 1 || shownLine > static_cast<int>(shownNumbers_.size()))
        return shownLine;
    return shownNumbers_[static_cast<std::size_t>(shownLine - 1)];
}

void TForm1::GutterClick(int viewLine, bool shift)
{
    // As [ ] and \ do, a click keeps the part while a drill reads the keys
    // (its words are those lines) or a panel lies over the view.
    const KeyContext context = KeysContext();
    if (context.DrillRunning || context.PracticeShown || context.EditorShown || context.CollectionShown)
        return;
    if (viewLine < 0 || viewLine >= static_cast<int>(state_.TextLines.size()))
        return;
    const int number = WholeLineNumber(viewLine + 1);
    ChoosePart(shift ? EndedAt(part_, number) : StartedAt(part_, number, WholeLineCount()), false);
}

void TForm1::MovePart(int direction) { ChoosePart(Moved(part_, direction, WholeLineCount()), false); }

void TForm1::ShowWholeText() { ChoosePart({}, false); }

bool TForm1::PractiseWeakLines()
{
    if (partTitle_.empty())
        return false;
    const TextPart weak = WeakLinesPart(WeakLinesOf(Reviews().LastDrillsOn(TextHash(state_.CurrentText), kWeakLineDrills)), WholeLineCount());
    if (weak.Whole())
        return false;
    ChoosePart(weak, false);
    return true;
}

void TForm1::StartBuildUp()
{
    const TextPart start = BuildUpStart(part_.Whole() ? state_.TextLines : wholeLines_);
    if (!start.Whole())
        ChoosePart(start, true);
}

void TForm1::GrowBuildUp()
{
    buildUpGrowPending_ = false;
    if (buildUp_)
        ChoosePart(GrownByOneLine(part_, part_.Whole() ? state_.TextLines : wholeLines_), true);
}

void TForm1::ChoosePart(TextPart part, bool buildUp)
{
    std::vector<std::string> whole = TakeWholeLines();
    part_ = std::move(part);
    buildUp_ = buildUp && !part_.Whole();
    buildUpGrowPending_ = false;
    SetWholeLines(std::move(whole));
    StorePart();
    borderPanel1_->hide();
    ApplyDisplayMode(true);
    richMemo1_->SetFirstVisibleLine(0);
    UpdateLineNumbers();
}

std::vector<std::string> TForm1::TakeWholeLines()
{
    return part_.Whole() ? std::move(state_.TextLines) : std::move(wholeLines_);
}

void TForm1::SetWholeLines(std::vector<std::string> lines)
{
    const int count = static_cast<int>(lines.size());
    if (!PartFits(part_, count)) {
        // The text became shorter than its part (edited, or wrapped wider):
        // the whole text is shown. The stored part is kept, for a window
        // made narrow again; choosing another part replaces it.
        part_ = {};
        buildUp_ = false;
    }
    if (part_.Whole()) {
        state_.TextLines = std::move(lines);
        wholeLines_.clear();
        shownNumbers_.clear();
    } else {
        shownNumbers_ = PartLineNumbers(part_, count);
        state_.TextLines.clear();
        state_.TextLines.reserve(shownNumbers_.size());
        for (const int number : shownNumbers_)
            state_.TextLines.push_back(lines[static_cast<std::size_t>(number - 1)]);
        wholeLines_ = std::move(lines);
    }
    ShowPartCaption();
    UpdateLineNumbers();  // the gutter numbers the lines now shown
}

void TForm1::LoadStoredPart(const std::u16string& title)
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
    shownNumbers_.clear();
}

void TForm1::StorePart()
{
    if (partTitle_.empty())
        return;
    if (!partFile_)
        partFile_ = std::make_unique<PartFile>(PartsPath());
    const QString error = partFile_->Store(partTitle_, {part_, buildUp_});
    if (!error.isEmpty())
        TellPartTrouble(error);
}

void TForm1::TellPartTrouble(const QString& message)
{
    if (message == partMessage_)
        return;  // the same trouble is told once
    partMessage_ = message;
    // Once the view stands on the screen.
    QTimer::singleShot(0, this, [this, message] { ShowMessageBox(message, QStringLiteral("Ok")); });
}

void TForm1::ShowPartCaption()
{
    widePanel1_->SetPartCaption(QString::fromStdString(PartCaption(part_, WholeLineCount(), buildUp_)));
}

QString TForm1::CountsCaption() const
{
    QString caption = QString::fromStdString(MaskCountsCaption(state_));
    if (!part_.Whole())
        caption += QStringLiteral("· ") + QString::fromStdString(PartCaption(part_, WholeLineCount(), buildUp_));
    return caption;
}

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
// The recall drills: "Type the first letters" on the view, "Write it out"
// over it, and their records in this machine's progress file; the menu of the
// recall image.
#include "app/frame_image.h"
#include "app/review_reader.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "app/title_strip.h"
#include "app/view_area_panel.h"
#include "collection/collection_panel.h"
#include "collection/editor_panel.h"
#include "engine/letters.h"
#include "engine/mask_counts.h"
#include "engine/utf.h"
#include "interaction/key_codes.h"
#include "interaction/reveal_box.h"
#include "interaction/reveal_hit.h"
#include "interaction/view_caret.h"
#include "practice/drill_record.h"
#include "practice/drill_result_panel.h"
#include "practice/drill_session.h"
#include "practice/grading_line.h"
#include "practice/machine_progress.h"
#include "practice/practice_clock.h"
#include "practice/progress_file.h"
#include "practice/progress_file_name.h"
#include "practice/progress_panel.h"
#include "practice/retention_option.h"
#include "practice/review_grade.h"
#include "practice/text_part.h"
#include "practice/review_book.h"
#include "practice/text_continuation.h"
#include "practice/text_lines.h"
#include "storage/data_folder.h"
#include "practice/write_out_drafts.h"
#include "practice/write_out_panel.h"
#include "widgets/flat_button.h"
#include "widgets/rich_memo.h"

#include <QDir>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace versewell {

namespace {
std::u16string LoadedTitle(const TitleStrip& strip)
{
    return strip.LoadedTitle().toStdU16String();
}
} // namespace

void TForm1::CreateDrillControls()
{
    drillSession_ = std::make_unique<DrillSession>(*richMemo1_, state_);
    recallMenu_ = new QMenu(this);
    recallMenu_->setObjectName(QStringLiteral("RecallMenu"));
    recallMenu_->setTitle(QStringLiteral("Check your recall"));
    recallMenu_->setAccessibleName(recallMenu_->title());
    recallMenu_->setStyleSheet(QStringLiteral(
        "QMenu { background: rgb(55,55,55); color: rgb(192,192,192); border: 1px solid rgb(128,128,128); "
        "font: 11px \"Courier New\"; } QMenu::item { padding: 3px 12px; } "
        "QMenu::item:selected { background: rgb(90,90,90); color: white; }"));
    recallMenu_->addAction(QStringLiteral("Type the first letters   [ T ]"), this, [this] { StartFirstLetterDrill(); });
    recallMenu_->addAction(QStringLiteral("Write it out   [ R ]"), this, [this] { OpenWriteOut(); });
    recallMenu_->addSeparator();
    recallMenu_->addAction(QStringLiteral("Progress   [ P ]"), this, [this] { OpenProgressPage(); });
    connect(widePanel1_->RecallImage(), &FrameImage::Clicked, this, &TForm1::Image15Click);
}

void TForm1::ConnectPracticePanels()
{
    DrillResultPanel* result = form2_->DrillResult();
    connect(result, &DrillResultPanel::Again, this, [this] { StartFirstLetterDrill(); });
    connect(result, &DrillResultPanel::Closed, this, [this] {
        drillSession_->Clear();
        widePanel1_->SetCount(CountsCaption());
        richMemo1_->setFocus();
        if (buildUpGrowPending_)
            GrowBuildUp();
    });
    WriteOutPanel* writeOut = form2_->WriteOut();
    connect(writeOut, &WriteOutPanel::AttemptChecked, this, [this](const WriteOutCheck& check) {
        // The attempt belongs to the text and part the panel was opened for.
        ProgressRecord record = RecordOf(writeOutStart_, kDrillWriteOut, PracticeNow());
        record.Words = check.Words();
        record.Recalled = check.Right;
        record.Wrong = check.Missed();
        record.Lines = check.Lines;
        record.WrongWords = FormatWordPlaces(check.MissedWords);
        record.Hidden = record.Words;  // written from memory: nothing shown
        record.Grading = GradingOf(writeOutStart_.Part.empty(), record.Hidden, record.Words);
        AppendProgress(record);
        form2_->WriteOut()->SetGradingLine(GradingLineOf(record));
    });
    // An attempt is timed from its own start.
    connect(writeOut, &WriteOutPanel::AttemptStarted, this, [this] { writeOutStart_.Started = PracticeNow(); });
    connect(writeOut, &WriteOutPanel::Closed, this, [this] {
        richMemo1_->setFocus();
        QTimer::singleShot(0, this, [this] { TellHeldOutsideNotes(); });
    });
    // An unchecked attempt outlives the program in the data folder.
    writeOut->Drafts().SetPath(DraftsPath());
    connect(writeOut, &WriteOutPanel::DraftNotWritten, this, [this](const QString& error) {
        TellProgressTrouble(QStringLiteral("The unchecked attempt could not be kept in \"%1\" (%2). It comes back "
                                           "while the program runs.")
                                .arg(QDir::toNativeSeparators(form2_->WriteOut()->Drafts().Path()), error));
    });
    ConnectProgressPage();
}

void TForm1::Image15Click()
{
    const FrameImage* image = widePanel1_->RecallImage();
    recallMenu_->popup(image->mapToGlobal(QPoint(0, image->height())));
}

bool TForm1::PracticeShown() const
{
    return form2_ && (form2_->DrillResult()->isVisible() || form2_->WriteOut()->isVisible() ||
                      form2_->Progress()->isVisible());
}

void TForm1::PlacePracticePanels()
{
    if (!form2_)
        return;
    for (QWidget* panel : {static_cast<QWidget*>(form2_->DrillResult()), static_cast<QWidget*>(form2_->WriteOut()),
                           static_cast<QWidget*>(form2_->Progress())}) {
        if (panel->parentWidget() != panel1_) {
            panel->setParent(panel1_);
            panel->hide();
        }
    }
    // The result leaves the marked words above it in sight; the write-out
    // panel and the progress page cover the view below the title strip, as
    // the editor does.
    const int below = panel1_->height() - TitleStrip::Height;
    const int resultHeight = std::min(below, std::max(200, below / 2));
    form2_->DrillResult()->setGeometry(0, panel1_->height() - resultHeight, panel1_->width(), resultHeight);
    form2_->WriteOut()->setGeometry(0, TitleStrip::Height, panel1_->width(), below);
    form2_->Progress()->setGeometry(0, TitleStrip::Height, panel1_->width(), below);
}

void TForm1::StartFirstLetterDrill()
{
    if (drillSession_->Running() || state_.QuickRevealActive || !form2_ || form2_->Editor()->isVisible() || form2_->Collection()->isVisible())
        return;
    ClosePracticePanel();
    HideRevealBox();
    if (!drillSession_->Start(CaptureDrillStart(), shownTextLines_))
        return;
    caretGuard_->AllowInputMethod(true);
    richMemo1_->setFocus();
    ShowDrillCaption();
}

void TForm1::OpenWriteOut()
{
    if (drillSession_->Running() || !form2_ || form2_->Editor()->isVisible() || form2_->Collection()->isVisible())
        return;
    ClosePracticePanel();
    PlacePracticePanels();
    writeOutStart_ = CaptureDrillStart();
    // The text's own lines, or the part's, by their numbers; a draft belongs
    // to its text and part.
    std::vector<std::string> lines = TextLinesOf(state_.CurrentText);
    std::vector<int> numbers = PartLineNumbers(part_, static_cast<int>(lines.size()));
    std::vector<std::string> shown;
    shown.reserve(numbers.size());
    for (const int number : numbers)
        shown.push_back(std::move(lines[static_cast<std::size_t>(number - 1)]));
    const QString draftKey = QString::fromStdU16String(writeOutStart_.Title) + QLatin1Char('|') +
                             QString::fromStdString(writeOutStart_.Hash) + QLatin1Char('|') +
                             QString::fromStdString(writeOutStart_.Part);
    form2_->WriteOut()->Open(std::move(shown), std::move(numbers), draftKey, richMemo1_->ViewFont());
}

DrillStart TForm1::CaptureDrillStart() const
{
    // The view shows the loaded text without style marks: its hash is the
    // stored text's StoredTextHash.
    return {LoadedTitle(*widePanel1_), TextHash(state_.CurrentText), state_.CurrentMode, state_.Amount,
            PracticeNow(), PartToText(part_)};
}

void TForm1::StopPractice()
{
    if (drillSession_ && drillSession_->Running()) {
        const ProgressRecord record = drillSession_->End(PracticeNow());
        caretGuard_->AllowInputMethod(false);
        drillSession_->Clear();
        widePanel1_->SetCount(CountsCaption());
        AppendProgress(record);
    }
    // An unchecked attempt stays with the write-out panel as its text's draft.
    ClosePracticePanel();
    QTimer::singleShot(0, this, [this] { TellHeldOutsideNotes(); });
}

void TForm1::EndDrill()
{
    if (!drillSession_->Running())
        return;
    const QDateTime ended = PracticeNow();
    const ProgressRecord record = drillSession_->End(ended);
    caretGuard_->AllowInputMethod(false);
    ShowDrillCaption();
    // Build-up takes the next line once the result is closed, so that the
    // marked words stay in sight under it.
    const DrillTally tally = drillSession_->Drill()->Tally();
    buildUpGrowPending_ = buildUp_ && tally.Memorised();
    if (form2_) {
        PlacePracticePanels();
        form2_->DrillResult()->ShowResult(drillSession_->Result(ended));
    }
    AppendProgress(record);
    if (form2_)
        form2_->DrillResult()->SetGradingLine(GradingLineOf(record));
    if (!form2_ && buildUpGrowPending_)
        GrowBuildUp();
    // Once the result stands on the screen.
    QTimer::singleShot(0, this, [this] { TellHeldOutsideNotes(); });
}

void TForm1::ClosePracticePanel()
{
    if (!form2_)
        return;
    if (form2_->WriteOut()->isVisible())
        form2_->WriteOut()->CloseButton()->click();
    if (form2_->DrillResult()->isVisible())
        form2_->DrillResult()->CloseButton()->click();
    if (form2_->Progress()->isVisible())
        form2_->Progress()->CloseButton()->click();
}

bool TForm1::DrillTakesTyping() const
{
    // The editor and the collection panel keep their keys over a drill.
    return drillSession_ && drillSession_->Running() &&
           !(form2_ && (form2_->Editor()->isVisible() || form2_->Collection()->isVisible()));
}

bool TForm1::DrillTyped(int key, const QString& text, bool autoRepeat)
{
    if (key == KeyEscape || !DrillTakesTyping())
        return false;
    // A held key answers one word: its repeats (the T that started the
    // drill among them) are taken and do nothing.
    if (!autoRepeat)
        TypeInDrill(text);
    return true;  // every other key is the drill's while it runs
}

bool TForm1::DrillCommitted(const QString& text)
{
    if (!DrillTakesTyping())
        return false;
    // An input method commits a phrase at once: each letter of it answers
    // one word, until the drill ends.
    const std::u16string units = text.toStdU16String();
    for (std::size_t at = 0; at < units.size() && drillSession_->Running();) {
        const std::size_t end = LetterEnd(units, at);
        TypeInDrill(QString::fromStdU16String(units.substr(at, end - at)));
        at = end;
    }
    return true;
}

void TForm1::TypeInDrill(const QString& letter)
{
    if (!drillSession_->Type(letter))
        return;
    ShowDrillCaption();
    if (drillSession_->Finished())
        EndDrill();
}

void TForm1::DrillRecomposed()
{
    if (!drillSession_ || !drillSession_->Marking())
        return;
    if (drillSession_->Recomposed()) {
        ShowDrillCaption();
        return;
    }
    // Another text came into the view: the drill ends where it stood.
    const bool running = drillSession_->Running();
    const ProgressRecord record = drillSession_->End(PracticeNow());
    drillSession_->Clear();
    ClosePracticePanel();
    if (running)
        AppendProgress(record);
}

void TForm1::DrillRevealed(QPoint pos)
{
    Q_UNUSED(pos);
    if (!drillSession_ || !drillSession_->Running() || !borderPanel1_->isVisible())
        return;
    // What the box shows, in whatever direction its line runs.
    const RevealHit& hit = borderPanel1_->Shown();
    if (!hit.Text.empty())
        drillSession_->RevealedAt(hit.Line, hit.Token, hit.Token < 0);
}

void TForm1::ShowDrillCaption()
{
    if (drillSession_->Marking())
        widePanel1_->SetCount(drillSession_->Caption());
}

ReviewBook& TForm1::Reviews()
{
    if (!reviews_)
        InstallReviews(reviewReader_->Take(DataFolder()));
    return *reviews_;
}

void TForm1::StartReviewRead()
{
    if (!reviews_)
        reviewReader_->Start(DataFolder());
}

void TForm1::InstallReviews(ReviewRead read)
{
    reviews_ = std::move(read.Book);
    // Drills not written yet are the learner's all the same.
    if (!pendingRecords_.Empty())
        reviews_->Add(pendingRecords_.Records());
    // A progress file that cannot be read whole (another computer's, half
    // synced) counts with what was read of it: the learner is told.
    QStringList problems = reviews_->Problems();
    if (!read.RetentionProblem.isEmpty())
        problems.prepend(read.RetentionProblem);
    if (!problems.isEmpty()) {
        progressMessage_ = problems.join(QStringLiteral("\n\n"));
        QTimer::singleShot(0, this, [this, message = progressMessage_] { ShowMessageBox(message, QStringLiteral("Ok")); });
    }
}

void TForm1::ReviewsArrived()
{
    Reviews();  // taken now unless something needed it before
    reviewMarks_.ForgetStates();
    // Before the first paint the paint shows the count.
    if (!dueCountPending_)
        ShowDueCount();
}

QString TForm1::GradingLineOf(const ProgressRecord& record)
{
    return GradingLine(record, Reviews().StateOf(record.Hash), PracticeToday(), textLineCount_);
}

void TForm1::AppendProgress(const ProgressRecord& record) { AppendRecords({record}); }

void TForm1::AppendRecords(const std::vector<ProgressRecord>& records)
{
    if (records.empty())
        return;
    // The read of the progress files ends first: a read that met this write
    // would count the new records twice.
    Reviews();
    if (!progress_)
        progress_ = std::make_unique<MachineProgress>(DataFolder(), ThisMachineProgressFileName());
    // Records that could not be written before go first, in the same write.
    const ProgressAppend append = pendingRecords_.Append(*progress_, records);
    // A record kept for a later write counts in the schedule at once: the
    // learner did the drill, and it is written later or offered at close.
    reviews_->Add(records);
    reviewMarks_.ForgetStates();
    if (form2_ && form2_->Collection()->isVisible())
        form2_->Collection()->RefreshMarks();
    QStringList messages;
    if (!append.Problem.isEmpty())
        messages.append(append.Problem);
    if (!append.Written())
        messages.append((IsContinuation(records.front())
                             ? QStringLiteral("The change of the text could not be recorded in \"%1\" (%2). It is "
                                              "kept and will be written there with the next drill that can be "
                                              "recorded; at close a copy of it can be saved.")
                             : QStringLiteral("The drill could not be recorded in \"%1\" (%2). It is kept and will "
                                              "be written there later, with the next drill that can be recorded; at "
                                              "close a copy of it can be saved. The drills recorded before are kept."))
                            .arg(QDir::toNativeSeparators(progress_->Path()), append.WriteError));
    if (!messages.isEmpty())
        TellProgressTrouble(messages.join(QStringLiteral("\n\n")));
}

void TForm1::TellProgressTrouble(const QString& message)
{
    progressMessage_ = message;
    // Once the result stands on the screen; at close the offer of a copy
    // tells it instead.
    QTimer::singleShot(0, this, [this, message] {
        if (!closing_)
            ShowMessageBox(message, QStringLiteral("Ok"));
    });
}

void TForm1::WriteProgressBeforeClose()
{
    closing_ = true;
    // The folder may take the files again (space freed, a sync ended).
    if (!pendingRecords_.Empty() && progress_) {
        const ProgressAppend append = pendingRecords_.Append(*progress_, {});
        if (!append.Written())
            progressCopy_.OfferAtClose(*this, pendingRecords_, progress_->Path(), append.WriteError);
    }
    if (form2_ && form2_->WriteOut()->Drafts().Unwritten()) {
        WriteOutDrafts& drafts = form2_->WriteOut()->Drafts();
        const QString error = drafts.WriteAgain();
        if (!error.isEmpty())
            draftsCopy_.OfferAtClose(*this, drafts, error);
    }
}

} // namespace versewell

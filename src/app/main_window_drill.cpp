// SPDX-License-Identifier: GPL-3.0-or-later
// The recall drills: "Type the first letters" on the view, "Write it out"
// over it, and their records in this machine's progress file; the menu of the
// recall image.
#include "app/frame_image.h"
#include "app/main_window.h"
#include "app/panel_host.h"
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
#include "progress/drill_record.h"
#include "practice_panels/drill_result_panel.h"
#include "practice_panels/drill_session.h"
#include "progress/grading_line.h"
#include "progress/machine_progress.h"
#include "progress/practice_clock.h"
#include "progress/progress_file.h"
#include "progress/progress_file_name.h"
#include "practice_panels/progress_panel.h"
#include "progress/retention_option.h"
#include "progress/review_grade.h"
#include "part/text_part.h"
#include "progress/review_book.h"
#include "progress/text_continuation.h"
#include "drill/text_lines.h"
#include "storage/data_folder.h"
#include "drill/write_out_drafts.h"
#include "practice_panels/write_out_panel.h"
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

void MainWindow::CreateDrillControls()
{
    drillSession_ = std::make_unique<DrillSession>(*view_, state_);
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
    connect(titleStrip_->RecallImage(), &FrameImage::Clicked, this, &MainWindow::ShowRecallMenu);
}

void MainWindow::ConnectPracticePanels()
{
    DrillResultPanel* result = panelHost_->DrillResult();
    connect(result, &DrillResultPanel::Again, this, [this] { StartFirstLetterDrill(); });
    connect(result, &DrillResultPanel::Closed, this, [this] {
        drillSession_->Clear();
        titleStrip_->SetCount(CountsCaption());
        view_->setFocus();
        shownPart_.GrowPendingBuildUp();
    });
    WriteOutPanel* writeOut = panelHost_->WriteOut();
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
        panelHost_->WriteOut()->SetGradingLine(GradingLineOf(record));
    });
    // An attempt is timed from its own start.
    connect(writeOut, &WriteOutPanel::AttemptStarted, this, [this] { writeOutStart_.Started = PracticeNow(); });
    connect(writeOut, &WriteOutPanel::Closed, this, [this] {
        view_->setFocus();
        QTimer::singleShot(0, this, [this] { TellHeldOutsideNotes(); });
    });
    // An unchecked attempt outlives the program in the data folder.
    writeOut->Drafts().SetPath(DraftsPath());
    connect(writeOut, &WriteOutPanel::DraftNotWritten, this, [this](const QString& error) {
        TellProgressTrouble(QStringLiteral("The unchecked attempt could not be kept in \"%1\" (%2). It comes back "
                                           "while the program runs.")
                                .arg(QDir::toNativeSeparators(panelHost_->WriteOut()->Drafts().Path()), error));
    });
    ConnectProgressPage();
}

void MainWindow::ShowRecallMenu()
{
    const FrameImage* image = titleStrip_->RecallImage();
    recallMenu_->popup(image->mapToGlobal(QPoint(0, image->height())));
}

bool MainWindow::PracticeShown() const
{
    return panelHost_ && (panelHost_->DrillResult()->isVisible() || panelHost_->WriteOut()->isVisible() ||
                      panelHost_->Progress()->isVisible());
}

void MainWindow::PlacePracticePanels()
{
    if (!panelHost_)
        return;
    for (QWidget* panel : {static_cast<QWidget*>(panelHost_->DrillResult()), static_cast<QWidget*>(panelHost_->WriteOut()),
                           static_cast<QWidget*>(panelHost_->Progress())}) {
        if (panel->parentWidget() != viewArea_) {
            panel->setParent(viewArea_);
            panel->hide();
        }
    }
    // The result leaves the marked words above it in sight; the write-out
    // panel and the progress page cover the view below the title strip, as
    // the editor does.
    const int below = viewArea_->height() - TitleStrip::Height;
    const int resultHeight = std::min(below, std::max(200, below / 2));
    panelHost_->DrillResult()->setGeometry(0, viewArea_->height() - resultHeight, viewArea_->width(), resultHeight);
    panelHost_->WriteOut()->setGeometry(0, TitleStrip::Height, viewArea_->width(), below);
    panelHost_->Progress()->setGeometry(0, TitleStrip::Height, viewArea_->width(), below);
}

void MainWindow::StartFirstLetterDrill()
{
    if (drillSession_->Running() || state_.QuickRevealActive || !panelHost_ || panelHost_->Editor()->isVisible() || panelHost_->Collection()->isVisible())
        return;
    ClosePracticePanel();
    HideRevealBox();
    if (!drillSession_->Start(CaptureDrillStart(), ShownTextLines()))
        return;
    caretGuard_->AllowInputMethod(true);
    view_->setFocus();
    ShowDrillCaption();
}

void MainWindow::OpenWriteOut()
{
    if (drillSession_->Running() || !panelHost_ || panelHost_->Editor()->isVisible() || panelHost_->Collection()->isVisible())
        return;
    ClosePracticePanel();
    PlacePracticePanels();
    writeOutStart_ = CaptureDrillStart();
    // The text's own lines, or the part's, by their numbers; a draft belongs
    // to its text and part.
    std::vector<std::string> lines = TextLinesOf(state_.CurrentText);
    std::vector<int> numbers = PartLineNumbers(Part(), static_cast<int>(lines.size()));
    std::vector<std::string> shown;
    shown.reserve(numbers.size());
    for (const int number : numbers)
        shown.push_back(std::move(lines[static_cast<std::size_t>(number - 1)]));
    const QString draftKey = QString::fromStdU16String(writeOutStart_.Title) + QLatin1Char('|') +
                             QString::fromStdString(writeOutStart_.Hash) + QLatin1Char('|') +
                             QString::fromStdString(writeOutStart_.Part);
    panelHost_->WriteOut()->Open(std::move(shown), std::move(numbers), draftKey, view_->ViewFont());
}

DrillStart MainWindow::CaptureDrillStart() const
{
    // The view shows the loaded text without style marks: its hash is the
    // stored text's StoredTextHash.
    return {LoadedTitle(*titleStrip_), TextHash(state_.CurrentText), state_.CurrentMode, state_.Amount,
            PracticeNow(), PartToText(Part())};
}

void MainWindow::StopPractice()
{
    if (drillSession_ && drillSession_->Running()) {
        const ProgressRecord record = drillSession_->End(PracticeNow());
        caretGuard_->AllowInputMethod(false);
        drillSession_->Clear();
        titleStrip_->SetCount(CountsCaption());
        AppendProgress(record);
    }
    // An unchecked attempt stays with the write-out panel as its text's draft.
    ClosePracticePanel();
    QTimer::singleShot(0, this, [this] { TellHeldOutsideNotes(); });
}

void MainWindow::EndDrill()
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
    shownPart_.DrillEnded(tally.Memorised());
    if (panelHost_) {
        PlacePracticePanels();
        panelHost_->DrillResult()->ShowResult(drillSession_->Result(ended));
    }
    AppendProgress(record);
    if (panelHost_)
        panelHost_->DrillResult()->SetGradingLine(GradingLineOf(record));
    if (!panelHost_)
        shownPart_.GrowPendingBuildUp();
    // Once the result stands on the screen.
    QTimer::singleShot(0, this, [this] { TellHeldOutsideNotes(); });
}

void MainWindow::ClosePracticePanel()
{
    if (!panelHost_)
        return;
    if (panelHost_->WriteOut()->isVisible())
        panelHost_->WriteOut()->CloseButton()->click();
    if (panelHost_->DrillResult()->isVisible())
        panelHost_->DrillResult()->CloseButton()->click();
    if (panelHost_->Progress()->isVisible())
        panelHost_->Progress()->CloseButton()->click();
}

bool MainWindow::DrillTakesTyping() const
{
    // The editor and the collection panel keep their keys over a drill.
    return drillSession_ && drillSession_->Running() &&
           !(panelHost_ && (panelHost_->Editor()->isVisible() || panelHost_->Collection()->isVisible()));
}

bool MainWindow::DrillTyped(int key, const QString& text, bool autoRepeat)
{
    if (key == KeyEscape || !DrillTakesTyping())
        return false;
    // A held key answers one word: its repeats (the T that started the
    // drill among them) are taken and do nothing.
    if (!autoRepeat)
        TypeInDrill(text);
    return true;  // every other key is the drill's while it runs
}

bool MainWindow::DrillCommitted(const QString& text)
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

void MainWindow::TypeInDrill(const QString& letter)
{
    if (!drillSession_->Type(letter))
        return;
    ShowDrillCaption();
    if (drillSession_->Finished())
        EndDrill();
}

void MainWindow::DrillRecomposed()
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

void MainWindow::DrillRevealed(QPoint pos)
{
    Q_UNUSED(pos);
    if (!drillSession_ || !drillSession_->Running() || !revealBox_->isVisible())
        return;
    // What the box shows, in whatever direction its line runs.
    const RevealHit& hit = revealBox_->Shown();
    if (!hit.Text.empty())
        drillSession_->RevealedAt(hit.Line, hit.Token, hit.Token < 0);
}

void MainWindow::ShowDrillCaption()
{
    if (drillSession_->Marking())
        titleStrip_->SetCount(drillSession_->Caption());
}

QString MainWindow::GradingLineOf(const ProgressRecord& record)
{
    return GradingLine(record, Reviews().StateOf(record.Hash), PracticeToday(), TextLineCount());
}

void MainWindow::AppendProgress(const ProgressRecord& record) { AppendRecords({record}); }

void MainWindow::AppendRecords(const std::vector<ProgressRecord>& records)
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
    reviewRoom_->Add(records);
    if (panelHost_ && panelHost_->Collection()->isVisible())
        panelHost_->Collection()->RefreshMarks();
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

void MainWindow::TellProgressTrouble(const QString& message)
{
    progressMessage_ = message;
    // Once the result stands on the screen; at close the offer of a copy
    // tells it instead.
    QTimer::singleShot(0, this, [this, message] {
        if (!closing_)
            ShowMessageBox(message, QStringLiteral("Ok"));
    });
}

void MainWindow::WriteProgressBeforeClose()
{
    closing_ = true;
    // The folder may take the files again (space freed, a sync ended).
    if (!pendingRecords_.Empty() && progress_) {
        const ProgressAppend append = pendingRecords_.Append(*progress_, {});
        if (!append.Written())
            progressCopy_.OfferAtClose(*this, pendingRecords_, progress_->Path(), append.WriteError);
    }
    if (panelHost_ && panelHost_->WriteOut()->Drafts().Unwritten()) {
        WriteOutDrafts& drafts = panelHost_->WriteOut()->Drafts();
        const QString error = drafts.WriteAgain();
        if (!error.isEmpty())
            draftsCopy_.OfferAtClose(*this, drafts, error);
    }
}

} // namespace versewell

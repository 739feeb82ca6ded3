// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing the learner did is lost when a file cannot be written: a drill
// that cannot be recorded waits and is written before the next one, at close
// it is offered as a copy, and an unchecked write-out attempt outlives the
// program. Driven through the real window, its keys and its message box.
#include "app_fixture.h"

#include "app/message_dialog.h"
#include "app/mode_bar.h"
#include "app/progress_copy.h"
#include "collection/editor_body.h"
#include "collection/editor_panel.h"
#include "drill/write_out_drafts.h"
#include "practice_panels/drill_result_panel.h"
#include "practice_panels/drill_session.h"
#include "practice_panels/write_out_panel.h"
#include "progress/pending_records.h"
#include "progress/progress_file.h"
#include "progress/progress_folder.h"
#include "progress/review_book.h"
#include "progress/text_continuation.h"
#include "widgets/flat_button.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace versewell {
namespace {

const std::u16string kOde = u"It was many";

class UnwrittenApp : public AppFixture {
protected:
    ~UnwrittenApp() override
    {
        qunsetenv("VERSEWELL_TODAY");
        delete poll_;
        messageDialog_.reset();  // before the main window, its parent
        mainWindow_.reset();
    }

    // As the program starts, with its message box, over the collection {Ode}.
    void StartProgram()
    {
        if (!QFile::exists(TextsFile()))
            WriteCollection({{u"Ode", kOde}});
        StartWithMessageBox();
        mainWindow_->Modes()->AmountBar()->SetPosition(10);
        mainWindow_->SelectModeByIndex(static_cast<int>(DisplayMode::CoverText));
    }
    // Closes the window as the learner does and starts the program anew.
    void Restart()
    {
        mainWindow_->close();
        messageDialog_.reset();
        mainWindow_.reset();
        panelHost_.reset();
        StartProgram();
    }

    // Answers the next message box to open with a key, and notes its
    // message; several calls answer the boxes in turn.
    void AnswerNextBox(Qt::Key key)
    {
        answers_.append(key);
        if (poll_)
            return;
        poll_ = new QTimer;
        QObject::connect(poll_, &QTimer::timeout, poll_, [this] {
            if (answers_.isEmpty() || !messageDialog_ || QApplication::activeModalWidget() != messageDialog_.get())
                return;
            messages_.append(messageDialog_->Message());
            QTest::keyClick(messageDialog_.get(), answers_.takeFirst());
        });
        poll_->start(5);
    }

    // A whole first-letter drill of the Ode on `date`, its failure box (if
    // any) answered. The result's "Again" starts it when the result is shown.
    void DrillOn(const char* date)
    {
        qputenv("VERSEWELL_TODAY", date);
        if (panelHost_->DrillResult()->isVisible())
            QTest::keyClick(panelHost_->DrillResult()->AgainButton(), Qt::Key_Space);
        else
            QTest::keyClick(mainWindow_->View(), Qt::Key_T);
        ASSERT_TRUE(mainWindow_->Drill().Running());
        TypeInView(QStringLiteral("iwm"));
        ASSERT_FALSE(mainWindow_->Drill().Running());
        QTest::qWait(30);  // the box of a failed write, once the result stands
    }

    // A file of the data folder, held aside, made a link into a folder that
    // cannot exist (its parent is a file): no one, root included, can write
    // it, and it reads as no file at all. Unblocked, the file is back.
    QString Held(const QString& path) const { return home_.filePath(QFileInfo(path).fileName() + ".held"); }
    void Block(const QString& path)
    {
        QFile blocker(home_.filePath(QStringLiteral("a-file")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        if (QFile::exists(path)) {
            ASSERT_TRUE(QFile::rename(path, Held(path)));
        }
        ASSERT_TRUE(QFile::link(blocker.fileName() + QStringLiteral("/") + QFileInfo(path).fileName(), path));
    }
    void Unblock(const QString& path)
    {
        ASSERT_TRUE(QFile::remove(path));
        if (QFile::exists(Held(path))) {
            ASSERT_TRUE(QFile::rename(Held(path), path));
        }
    }
    void BlockProgressFile() { Block(MachineProgressPath()); }
    void UnblockProgressFile() { Unblock(MachineProgressPath()); }

    std::vector<ProgressRecord> Records() const { return ProgressFile(MachineProgressPath()).Read().Records; }
    static std::vector<std::string> Whens(const std::vector<ProgressRecord>& records)
    {
        std::vector<std::string> whens;
        for (const ProgressRecord& record : records)
            whens.push_back(record.When.substr(0, 10));
        return whens;
    }

    QList<Qt::Key> answers_;
    QTimer* poll_ = nullptr;
    QStringList messages_;
};

// Two drills that cannot be written wait, counted in the schedule; the next
// drill that can be written takes them along, in order, in one write. At a
// close that can write them, what still waits is written without a question.
TEST_F(UnwrittenApp, DrillsThatCannotBeWrittenWaitAndGoWithTheNextWrite)
{
    StartProgram();
    const std::string hash = TextHash(kOde);
    ASSERT_EQ(mainWindow_->Reviews().DrillsOf(hash).size(), 0u);
    BlockProgressFile();
    AnswerNextBox(Qt::Key_Return);
    DrillOn("2026-12-01");
    AnswerNextBox(Qt::Key_Return);
    DrillOn("2026-12-02");
    ASSERT_EQ(messages_.size(), 2);
    for (const QString& message : messages_) {
        EXPECT_TRUE(message.startsWith(QStringLiteral("The drill could not be recorded in \"%1\"")
                                           .arg(QDir::toNativeSeparators(MachineProgressPath()))))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("It is kept and will be written there later"))) << message.toStdString();
    }
    EXPECT_EQ(Whens(mainWindow_->Pending().Records()), (std::vector<std::string>{"2026-12-01", "2026-12-02"}));
    EXPECT_EQ(mainWindow_->Reviews().DrillsOf(hash).size(), 2u);  // the learner's all the same

    UnblockProgressFile();
    DrillOn("2026-12-03");
    EXPECT_EQ(messages_.size(), 2);  // no box: everything is written
    EXPECT_TRUE(mainWindow_->Pending().Empty());
    EXPECT_EQ(Whens(Records()), (std::vector<std::string>{"2026-12-01", "2026-12-02", "2026-12-03"}));
    EXPECT_EQ(mainWindow_->Reviews().DrillsOf(hash).size(), 3u);  // each counted once

    BlockProgressFile();
    AnswerNextBox(Qt::Key_Return);
    DrillOn("2026-12-04");
    ASSERT_EQ(mainWindow_->Pending().Records().size(), 1u);
    UnblockProgressFile();
    mainWindow_->close();
    EXPECT_FALSE(mainWindow_->isVisible());
    EXPECT_EQ(messages_.size(), 3);  // the failed write's box, no offer
    EXPECT_EQ(Whens(Records()), (std::vector<std::string>{"2026-12-01", "2026-12-02", "2026-12-03", "2026-12-04"}));

    // Read anew, the folder holds each drill once.
    Restart();
    EXPECT_EQ(mainWindow_->Reviews().DrillsOf(hash).size(), 4u);
}

// A body changed in the editor while texts.dat cannot be written is the
// text's body from then on (the file gets it with the next write that can be
// made): its drills follow it at once, as after a written change.
TEST_F(UnwrittenApp, AnEditThatCannotBeWrittenStillTakesTheDrillsAlong)
{
    StartProgram();
    DrillOn("2026-12-01");
    QTest::keyClick(panelHost_->DrillResult()->CloseButton(), Qt::Key_Escape);
    Block(TextsFile());
    mainWindow_->EditCurrentText();
    EditorPanel* editor = panelHost_->Editor();
    ASSERT_TRUE(editor->isVisible());
    QTest::keyClick(editor->Body(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor->Body(), u" years"_qs);
    AnswerNextBox(Qt::Key_Return);
    QTest::mouseClick(editor->AcceptButton(), Qt::LeftButton);
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].contains(QStringLiteral("texts.dat"))) << messages_[0].toStdString();
    const std::u16string edited = kOde + u" years";
    ASSERT_EQ(mainWindow_->State().CurrentText, edited);
    const std::vector<ProgressRecord> rows = Records();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(IsContinuation(rows[1]));
    EXPECT_EQ(rows[1].Title, "Ode");
    EXPECT_EQ(mainWindow_->Reviews().DrillsOf(TextHash(edited)).size(), 1u);
    Unblock(TextsFile());
}

// A drill still unwritten at close is offered as a copy in the collection
// copy's box; a cancelled dialog brings the offer back. The copy, saved under
// the offered name and put in the data folder, is read as a progress file of
// its own.
TEST_F(UnwrittenApp, AtCloseAnUnwrittenDrillIsOfferedAsACopyThatReadsBack)
{
    StartProgram();
    BlockProgressFile();
    AnswerNextBox(Qt::Key_Return);
    DrillOn("2026-12-01");
    ASSERT_EQ(mainWindow_->Pending().Records().size(), 1u);
    const ProgressRecord drill = mainWindow_->Pending().Records().front();
    EXPECT_EQ(mainWindow_->Reviews().DrillsOf(TextHash(kOde)).size(), 1u);

    QTemporaryDir elsewhere;
    const QString name = PendingRecords::CopyFileName(QDateTime(QDate(2026, 12, 16), QTime(7, 5, 9)));
    EXPECT_EQ(name, QStringLiteral("progress-unsaved-20261216-070509.dat"));
    const QString copy = elsewhere.filePath(name);
    QStringList asked;
    mainWindow_->ProgressCopySaving().AskFileName = [&asked, copy](QWidget*) {
        asked.append(asked.isEmpty() ? QString() : copy);  // first cancelled, then saved
        return asked.last();
    };
    AnswerNextBox(Qt::Key_Return);  // "Save a copy"
    AnswerNextBox(Qt::Key_Space);   // again, after the cancel
    mainWindow_->close();
    EXPECT_FALSE(mainWindow_->isVisible());
    ASSERT_EQ(messages_.size(), 3);
    for (const QString& offer : {messages_[1], messages_[2]}) {
        EXPECT_TRUE(offer.startsWith(QStringLiteral("Cannot create file"))) << offer.toStdString();
        EXPECT_TRUE(offer.contains(QStringLiteral("A drill could not be recorded in \"%1\". Save a copy of it now")
                                       .arg(QDir::toNativeSeparators(MachineProgressPath()))))
            << offer.toStdString();
        EXPECT_TRUE(offer.contains(QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(DataDir()))))
            << offer.toStdString();
    }
    EXPECT_EQ(messageDialog_->FirstButton()->text(), QStringLiteral("Save a copy"));
    EXPECT_EQ(messageDialog_->SecondButton()->text(), QStringLiteral("Close"));
    EXPECT_EQ(asked.size(), 2);
    EXPECT_TRUE(mainWindow_->Pending().Empty());

    // The copy is a progress file with the drill, whole.
    const ProgressRead read = ProgressFile(copy).Read();
    EXPECT_TRUE(read.Problem.isEmpty()) << read.Problem.toStdString();
    ASSERT_EQ(read.Records.size(), 1u);
    EXPECT_EQ(read.Records[0].When, drill.When);
    EXPECT_EQ(read.Records[0].LineMap, drill.LineMap);

    // Put in the data folder under its offered name, it counts at the next start.
    UnblockProgressFile();
    ASSERT_TRUE(QFile::copy(copy, QDir(DataDir()).filePath(name)));
    const ProgressFolder folder = LoadProgressFolder(DataDir());
    EXPECT_TRUE(folder.Problems.isEmpty()) << folder.Problems.join(u'\n').toStdString();
    ASSERT_EQ(folder.Records.size(), 1u);
    EXPECT_EQ(folder.Records[0].Record.When, drill.When);
    Restart();
    EXPECT_EQ(mainWindow_->Reviews().DrillsOf(TextHash(kOde)).size(), 1u);
}

// An unchecked attempt is kept in the data folder: closing the window over
// the open panel keeps it without a question, and it is back when "Write it
// out" opens after a new start. Its check removes it.
TEST_F(UnwrittenApp, AnUncheckedAttemptOutlivesTheProgramUntilItIsChecked)
{
    StartProgram();
    QTest::keyClick(mainWindow_->View(), Qt::Key_R);
    WriteOutPanel* panel = panelHost_->WriteOut();
    ASSERT_TRUE(panel->isVisible());
    QTest::keyClicks(panel->Attempt(), QStringLiteral("it was"));
    QTest::keyClick(panel->Attempt(), Qt::Key_Return);
    QTest::keyClicks(panel->Attempt(), QStringLiteral("many"));
    Restart();  // closed with the panel open
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_TRUE(QFile::exists(DraftsPath()));

    QTest::keyClick(mainWindow_->View(), Qt::Key_R);
    panel = panelHost_->WriteOut();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->Attempt()->toPlainText(), QStringLiteral("it was\nmany"));
    QTest::keyClick(panel->Attempt(), Qt::Key_Escape);  // kept again, as it was
    Restart();
    QTest::keyClick(mainWindow_->View(), Qt::Key_R);
    panel = panelHost_->WriteOut();
    EXPECT_EQ(panel->Attempt()->toPlainText(), QStringLiteral("it was\nmany"));
    QTest::keyClick(panel->Attempt(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(panel->Checked());
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].Recalled, 3);

    Restart();
    QTest::keyClick(mainWindow_->View(), Qt::Key_R);
    EXPECT_TRUE(panelHost_->WriteOut()->Attempt()->toPlainText().isEmpty());
    EXPECT_TRUE(messages_.isEmpty());
}

// drafts.dat cannot be written when the window closes over an unchecked
// attempt: the attempt is offered as a copy, which, put back as drafts.dat,
// brings it back.
TEST_F(UnwrittenApp, AnAttemptThatCannotBeKeptAtCloseIsOfferedAsACopy)
{
    StartProgram();
    Block(DraftsPath());
    QTest::keyClick(mainWindow_->View(), Qt::Key_R);
    QTest::keyClicks(panelHost_->WriteOut()->Attempt(), QStringLiteral("it was"));
    QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath(QStringLiteral("drafts.dat"));
    mainWindow_->DraftsCopySaving().AskFileName = [copy](QWidget*) { return copy; };
    AnswerNextBox(Qt::Key_Return);  // "Save a copy"
    mainWindow_->close();
    EXPECT_FALSE(mainWindow_->isVisible());
    ASSERT_EQ(messages_.size(), 1);  // the offer alone
    EXPECT_TRUE(messages_[0].contains(QStringLiteral("could not be kept in \"%1\"")
                                          .arg(QDir::toNativeSeparators(DraftsPath()))))
        << messages_[0].toStdString();

    Unblock(DraftsPath());
    ASSERT_TRUE(QFile::copy(copy, DraftsPath()));
    Restart();
    QTest::keyClick(mainWindow_->View(), Qt::Key_R);
    EXPECT_EQ(panelHost_->WriteOut()->Attempt()->toPlainText(), QStringLiteral("it was"));
}

} // namespace
} // namespace versewell

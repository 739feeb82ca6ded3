// SPDX-License-Identifier: GPL-3.0-or-later
// Files dropped on the main window and "Restore a backup..." of the
// collection list's menu, over a data folder of their own.
#include "app_fixture.h"

#include "app/message_dialog.h"
#include "app/title_strip.h"
#include "collection/backup_chooser.h"
#include "collection/collection_list.h"
#include "collection/collection_model.h"
#include "collection/collection_panel.h"
#include "collection/editor_panel.h"
#include "storage/memory_table.h"
#include "storage/table_file.h"
#include "widgets/flat_button.h"
#include "widgets/rich_memo.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

// Opening Qt's namespace for PrintTo lets googletest find it by argument-dependent lookup for
// QString, so a failing comparison prints the text in quotes instead of raw bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace versewell {
namespace {

// The fixture opens the real main window over AppFixture's data folder. Its helpers answer modal
// windows from a polling timer, write files to drop, send drag-and-drop events, and read the
// titles back from three places: the panel's list, texts.dat and the backups folder.
class CollectionFilesAppTest : public AppFixture {
protected:
    // The dialog is a Qt child of the main window. If the window went first, Qt would delete the
    // dialog with it, and the unique_ptr would then delete it a second time.
    ~CollectionFilesAppTest() override
    {
        messageDialog_.reset();  // before the main window, its parent
        mainWindow_.reset();
    }

    // The panel host and the dialog are created before the window receives them. The window is
    // shown, made active and given one pass of events so that later drags and modal windows find
    // it ready. Tests that need stored texts or backups write them before this call.
    void StartProgram()
    {
        mainWindow_ = std::make_unique<MainWindow>();
        panelHost_ = std::make_unique<PanelHost>();
        messageDialog_ = std::make_unique<MessageDialog>(mainWindow_.get());
        mainWindow_->SetPanelHost(panelHost_.get());
        mainWindow_->SetDialogs(messageDialog_.get(), nullptr);
        mainWindow_->resize(800, 600);
        mainWindow_->show();
        QApplication::setActiveWindow(mainWindow_.get());
        QApplication::processEvents();
    }

    // Runs `act` while the next modal window opens, and hands that window
    // to `answer`, which must close it.
    void WithModal(const std::function<void()>& act, const std::function<void(QWidget*)>& answer)
    {
        // act usually blocks inside a modal window's own event loop, which still fires this timer.
        // That is how answer gets to run while act has not yet returned.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                // Stopping first makes answer run only once, even if the window stays open for a
                // moment. If no modal window ever opens, answer never runs.
                poll.stop();
                answer(modal);
            }
        });
        // The timer has to run before act, because act may not return until the modal window has
        // been closed.
        poll.start(5);
        act();
    }

    // Runs `act` and hands each modal window that opens meanwhile to the
    // next of `answers`, each of which must close its window. How many were
    // answered.
    int WithModals(const std::function<void()>& act, const std::vector<std::function<void(QWidget*)>>& answers)
    {
        // next is shared by reference with the timer's lambda. It moves on only when a visible
        // modal window is there and an answer is left.
        std::size_t next = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // Requiring isVisible keeps a window that is still reported as the active modal, but
            // already hidden, from taking the next answer. Windows beyond the last answer are left
            // alone.
            if (modal && modal->isVisible() && next < answers.size())
                answers[next++](modal);
        });
        poll.start(5);
        act();
        // The tests compare this count with the number of windows they expect. For example, 2
        // means the chooser plus one question, and a third window would leave the count short of
        // it.
        return static_cast<int>(next);
    }

    // A backup copy of `texts` in the data folder, as the day's copy of `day`.
    void PutBackup(const QString& day, const std::vector<StoredText>& texts)
    {
        // WriteCollection writes texts.dat, and the rename then moves it to
        // backups/texts-<day>.dat. Texts.dat is gone afterwards, so callers write the current
        // collection only after their backups. QFile::rename does not replace an existing file, so
        // the same day twice fails the assertion.
        WriteCollection(texts);
        QDir().mkpath(DataDir() + QStringLiteral("/backups"));
        ASSERT_TRUE(QFile::rename(TextsFile(), DataDir() + QStringLiteral("/backups/texts-%1.dat").arg(day)));
    }

    // Files to drop go to files_, which is not the data folder, so they never count as backups. A
    // size larger than what was written grows the file. For example, Big.txt gets one written byte
    // and MaxTextFileBytes + 1 bytes in all.
    QString Put(const QString& name, const QByteArray& bytes, qint64 size = -1)
    {
        const QString path = files_.filePath(name);
        QFile file(path);
        // EXPECT rather than ASSERT, so the path is still returned and the drop still lists the
        // file.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        if (size >= 0)
            file.resize(size);
        return path;
    }

    // A drag of `paths` enters the window over the view and, when taken, is
    // dropped there. True when the window took it.
    bool Drop(const QStringList& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        // Both events go to the main window, so the point is the centre of the view expressed in
        // the window's coordinates.
        const QPoint at = mainWindow_->View()->mapTo(mainWindow_.get(), mainWindow_->View()->rect().center());
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mainWindow_.get(), &enter);
        // Qt delivers a drop only after an accepted enter, so a refused enter ends the drag here,
        // as it would with a real mouse.
        if (!enter.isAccepted())
            return false;
        // QDropEvent takes a QPointF where QDragEnterEvent takes a QPoint.
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mainWindow_.get(), &drop);
        return drop.isAccepted();
    }

    // These are the titles as the collection panel shows them, which is what the program holds in
    // memory.
    QStringList ListTitles() const
    {
        QStringList titles;
        QListWidget* list = panelHost_->Collection()->List();
        for (int i = 0; i < list->count(); ++i)
            titles.append(list->item(i)->text());
        return titles;
    }
    // A fresh table reads texts.dat on its own, so any difference from ListTitles shows a change
    // that never reached the file.
    QStringList StoredTitles() const
    {
        TMemoryTable table;
        LoadTableFile(table, TextsFile());
        table.SetActive(true);
        return CollectionTitles(table);
    }
    // Backups are sorted by name. The names are texts-<day>.dat, so name order is day order. A
    // missing folder gives an empty list.
    QStringList Backups() const
    {
        return QDir(DataDir() + QStringLiteral("/backups")).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir files_;
    std::unique_ptr<MessageDialog> messageDialog_;
};

TEST_F(CollectionFilesAppTest, DroppedFilesInEachEncodingAreAddedTheOthersNamed)
{
    StartProgram();
    // Seven files, one for each way a dropped file is handled. Only Plain, Wide and Legacy are
    // expected to be added. Blank holds nothing but line breaks and spaces, and counts as empty
    // just as Empty does.
    const QStringList paths = {
        Put(QStringLiteral("Plain.txt"), "\xEF\xBB\xBFOne\nline\n"),
        Put(QStringLiteral("Wide.txt"), QByteArray("\xFF\xFE" "W\0i\0\r\0\n\0d\0\xE9\0", 14)),
        Put(QStringLiteral("Big.txt"), "a", MaxTextFileBytes + 1),
        Put(QStringLiteral("Legacy.txt"), "na\xEFve\r\nline"),
        Put(QStringLiteral("Image.txt"), QByteArray("\x89PNG\r\n\x1A\n\0\0", 10)),
        Put(QStringLiteral("Empty.txt"), ""),
        Put(QStringLiteral("Blank.txt"), "\r\n  \r\n"),
    };
    QString told;
    // The message box opens during the wait inside act, and the timer hands it to the answer from
    // there.
    WithModal([&] {
        ASSERT_TRUE(Drop(paths));
        QTest::qWait(50);  // the files are read after the drop has ended
    }, [&](QWidget* box) {
        told = messageDialog_->Message();
        QTest::keyClick(box, Qt::Key_Return);
    });

    // The encoding note comes first. Then every refused file follows in drop order, each with its
    // own reason.
    EXPECT_EQ(told, QStringLiteral("Read as Windows-1252: \"Legacy.txt\".\n"
                                   "Not added: \"Big.txt\" is larger than 10 MB.\n"
                                   "Not added: \"Image.txt\" is a binary file.\n"
                                   "Not added: \"Empty.txt\" is empty.\n"
                                   "Not added: \"Blank.txt\" is empty."));
    // The three added texts come first, in drop order, ahead of the two texts the data folder
    // started with.
    const QStringList expected = {"Plain", "Wide", "Legacy", "Annabel Lee", "Mary had a little lamb"};
    EXPECT_EQ(ListTitles(), expected);
    EXPECT_EQ(StoredTitles(), expected);
    // The first file is loaded into the view.
    EXPECT_EQ(mainWindow_->Title()->Caption(), QStringLiteral(" Plain"));
    // The stored text has "\r\n" line breaks although Plain.txt used "\n", and the bytes before
    // "One" are not part of it.
    EXPECT_EQ(mainWindow_->State().CurrentText, u"One\r\nline");
    // Only the first dropped file was loaded, so rows 1 and 2 are checked by selecting each one
    // and loading it on purpose.
    panelHost_->Collection()->List()->setCurrentRow(1);
    mainWindow_->LoadSelectedText();
    EXPECT_EQ(mainWindow_->State().CurrentText, u"Wi\r\nd\u00E9");
    panelHost_->Collection()->List()->setCurrentRow(2);
    mainWindow_->LoadSelectedText();
    EXPECT_EQ(mainWindow_->State().CurrentText, u"na\u00EFve\r\nline");
    // Before that one write, the day's copy kept the collection as it was.
    EXPECT_EQ(Backups().size(), 1);
}

TEST_F(CollectionFilesAppTest, ADropIsRefusedWhileTheEditorIsOpenOrWithoutFiles)
{
    StartProgram();
    const QString path = Put(QStringLiteral("Ode.txt"), "Ode");
    // Dropping files is refused while the editor is open. Cancel closes it so that the later drop
    // can be accepted.
    mainWindow_->EditCurrentText();
    ASSERT_TRUE(panelHost_->Editor()->isVisible());
    EXPECT_FALSE(Drop({path}));
    panelHost_->Editor()->Cancel();

    // This drag carries text but no file URLs, so the enter itself is refused.
    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mainWindow_.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    // After the wait, the list still holds only the two starting texts, so nothing was added late
    // by either refused drag.
    QTest::qWait(20);
    EXPECT_EQ(ListTitles().size(), 2);

    // With the collection panel open the dropped text is selected, not loaded.
    mainWindow_->ShowCollection();
    ASSERT_TRUE(Drop({path}));
    QTest::qWait(20);
    EXPECT_TRUE(panelHost_->Collection()->isVisible());
    EXPECT_EQ(ListTitles().first(), QStringLiteral("Ode"));
    EXPECT_TRUE(panelHost_->Collection()->List()->item(0)->isSelected());
    // The caption still names the text loaded at start, which shows that the dropped text was
    // selected in the list but not loaded.
    EXPECT_EQ(mainWindow_->Title()->Caption(), QStringLiteral(" Annabel Lee"));
}

TEST_F(CollectionFilesAppTest, RestoreABackupFromTheListsMenu)
{
    StartProgram();
    CollectionPanel* panel = panelHost_->Collection();
    // Without copies there is nothing to choose from.
    QString told;
    mainWindow_->ShowCollection();
    // The menu's third action is "Restore a backup...", as the next part of this test asserts.
    // With no backups folder yet, it only shows a message.
    WithModal([&] { panel->SortMenu()->actions().at(2)->trigger(); },
              [&](QWidget* box) {
                  told = messageDialog_->Message();
                  QTest::keyClick(box, Qt::Key_Return);
              });
    EXPECT_EQ(told, QStringLiteral("There are no backups yet."));

    // A deletion writes texts.dat: the day's copy holds both texts.
    panel->List()->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    WithModal([&] { panel->DeleteSelected(); }, [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
    ASSERT_EQ(ListTitles(), QStringList({"Mary had a little lamb"}));
    // Writing texts.dat for the deletion left one copy for the day, holding both texts as they
    // were before.
    ASSERT_EQ(Backups().size(), 1);

    QStringList offered;
    ASSERT_EQ(panel->SortMenu()->actions().at(2)->text(), QStringLiteral("Restore a backup..."));
    // Two windows are expected. Return in the chooser takes the copy it selected, and Return in
    // the question confirms the restore.
    WithModals([&] { panel->SortMenu()->actions().at(2)->trigger(); },
               {[&](QWidget* modal) {
                    auto* chooser = qobject_cast<BackupChooser*>(modal);
                    ASSERT_NE(chooser, nullptr);
                    for (int i = 0; i < chooser->List()->count(); ++i)
                        offered.append(chooser->List()->item(i)->text());
                    QTest::keyClick(chooser->List(), Qt::Key_Return);
                },
                [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }});
    // Each entry is today's date in ISO form, a middle dot and the number of texts in that copy.
    EXPECT_EQ(offered, QStringList({QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" \u00B7 2 texts")}));
    EXPECT_EQ(ListTitles(), QStringList({"Annabel Lee", "Mary had a little lamb"}));
    EXPECT_EQ(StoredTitles(), QStringList({"Annabel Lee", "Mary had a little lamb"}));
    // The one-text collection it replaced was kept first.
    EXPECT_EQ(Backups().size(), 2);
    EXPECT_TRUE(panel->isVisible());
}

// The chooser never offers a copy ready to empty the collection: the newest
// copy holding texts is selected, an unreadable one is greyed with its reason
// and cannot be chosen, and "Restore all" says what goes, comes back and
// changes before anything is replaced.
TEST_F(CollectionFilesAppTest, RestoreAllSaysWhatChangesAndNeverStartsOnAnEmptyCopy)
{
    // Three backups are written before start: the oldest holds three texts, the middle one is made
    // damaged below, and the newest holds none. They have to be written before WriteCollection,
    // because PutBackup moves texts.dat away.
    PutBackup(QStringLiteral("2026-12-20"), {{u"Ode", u"old words"}, {u"Lamb", u"fleece"}, {u"Gone", u"g"}});
    PutBackup(QStringLiteral("2026-12-22"), {});
    QDir().mkpath(DataDir());
    QFile damaged(DataDir() + QStringLiteral("/backups/texts-2026-12-21.dat"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Eleven bytes that the chooser reports as "cannot be read".
    damaged.write("\x03\x00\x05\x00garbage", 11);
    damaged.close();
    // Compared with the oldest copy: "Ode" has other words, "Lee" exists only now, "Lamb" only in
    // the copy, and "Gone" is the same in both. Each of these outcomes appears in the question
    // checked below.
    WriteCollection({{u"Ode", u"new words"}, {u"Lee", u"kingdom"}, {u"Gone", u"g"}});
    StartProgram();
    CollectionPanel* panel = panelHost_->Collection();
    mainWindow_->ShowCollection();
    ASSERT_TRUE(panel->isVisible());

    QStringList offered, titlesShown;
    QString selectedAtStart, selectedAfterClick, question;
    const auto openChooser = [&](const std::function<void(BackupChooser*)>& choose) {
        // choose is copied into the returned lambda. The reference parameter would no longer be
        // valid once openChooser returns, and the lambda runs later.
        return [&, choose](QWidget* modal) {
            auto* chooser = qobject_cast<BackupChooser*>(modal);
            ASSERT_NE(chooser, nullptr);
            choose(chooser);
        };
    };
    const auto cancelQuestion = [&](QWidget* box) {
        question = messageDialog_->Message();
        // Escape answers "Cancel", so the first pass changes nothing.
        QTest::keyClick(box, Qt::Key_Escape);
    };
    // Exactly two windows: the chooser, and the one question that Escape closes.
    EXPECT_EQ(WithModals([&] { panel->SortMenu()->actions().at(2)->trigger(); },
                         {openChooser([&](BackupChooser* chooser) {
                              QListWidget* list = chooser->List();
                              for (int i = 0; i < list->count(); ++i)
                                  offered.append(list->item(i)->text());
                              ASSERT_EQ(list->selectedItems().size(), 1);
                              selectedAtStart = list->selectedItems().front()->text();
                              for (int i = 0; i < chooser->Titles()->count(); ++i)
                                  titlesShown.append(chooser->Titles()->item(i)->text());
                              // The damaged copy in row 1 is shown but not enabled, so it cannot
                              // be chosen.
                              EXPECT_FALSE(list->item(1)->flags() & Qt::ItemIsEnabled);
                              // A click on the unreadable copy chooses nothing.
                              QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                                list->visualItemRect(list->item(1)).center());
                              // value(0) gives null when nothing is selected, which avoids calling
                              // front() on an empty list.
                              selectedAfterClick = list->selectedItems().value(0) ? list->selectedItems().front()->text()
                                                                                  : QString();
                              QTest::mouseClick(chooser->RestoreButton(), Qt::LeftButton);
                          }),
                          cancelQuestion}),
              2);
    // The copies are listed newest first: the empty one, the damaged one, then the one holding
    // texts.
    ASSERT_EQ(offered.size(), 3);
    EXPECT_EQ(offered[0], QStringLiteral("2026-12-22 \u00B7 0 texts"));
    EXPECT_TRUE(offered[1].startsWith(QStringLiteral("2026-12-21 \u00B7 cannot be read ("))) << offered[1].toStdString();
    EXPECT_EQ(offered[2], QStringLiteral("2026-12-20 \u00B7 3 texts"));
    // The chooser starts on the newest copy that holds texts, passing over the empty newest copy.
    EXPECT_EQ(selectedAtStart, offered[2]);
    EXPECT_EQ(selectedAfterClick, offered[2]);
    EXPECT_EQ(titlesShown, QStringList({"Ode", "Lamb", "Gone"}));
    // "Gone" is the same in both, so it is named in none of the three lines. Only "Lee", "Lamb"
    // and "Ode" appear.
    EXPECT_EQ(question, QStringLiteral("Restore the backup of 2026-12-20?\n"
                                       "Now 3 texts, in the backup 3.\n"
                                       "These would go: \"Lee\".\n"
                                       "These would come back: \"Lamb\".\n"
                                       "These would change: \"Ode\".\n"
                                       "The collection as it is now is kept as a backup first."));
    // Cancelled: nothing changed, nothing kept.
    EXPECT_EQ(StoredTitles(), QStringList({"Ode", "Lee", "Gone"}));
    // Still three copies, so a cancelled restore keeps no copy of the collection first.
    EXPECT_EQ(Backups().size(), 3);

    // The empty copy, chosen on purpose, asks twice; the second "Cancel"
    // still changes nothing, the second yes empties the collection.
    for (const bool empty : {false, true}) {
        QStringList questions;
        EXPECT_EQ(WithModals([&] { panel->SortMenu()->actions().at(2)->trigger(); },
                             {openChooser([&](BackupChooser* chooser) {
                                  QListWidget* list = chooser->List();
                                  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                                    list->visualItemRect(list->item(0)).center());
                                  // The empty copy lists no titles in the chooser.
                                  EXPECT_EQ(chooser->Titles()->count(), 0);
                                  QTest::mouseClick(chooser->RestoreButton(), Qt::LeftButton);
                              }),
                              [&](QWidget* box) {
                                  questions.append(messageDialog_->Message());
                                  QTest::keyClick(box, Qt::Key_Return);
                              },
                              [&](QWidget* box) {
                                  questions.append(messageDialog_->Message());
                                  QTest::keyClick(box, empty ? Qt::Key_Return : Qt::Key_Escape);
                              }}),
                  3);
        ASSERT_EQ(questions.size(), 2);
        EXPECT_TRUE(questions[0].contains(QStringLiteral("These would go: \"Ode\", \"Lee\", \"Gone\".")))
            << questions[0].toStdString();
        EXPECT_EQ(questions[1], QStringLiteral("This backup holds no texts: the collection would be empty, its "
                                               "3 texts gone. Empty the collection?"));
        EXPECT_EQ(StoredTitles(), empty ? QStringList() : QStringList({"Ode", "Lee", "Gone"}));
    }
}

// Another program adds a text while the restore question is open: the
// learner is asked again with the text that would now go named, and a
// "Cancel" then keeps it.
TEST_F(CollectionFilesAppTest, RestoreAllAsksAgainWhenAnotherProgramChangedTheCollection)
{
    // The copy and the collection differ only in the words of "Ode". The first question therefore
    // names "Ode" as changing and nothing as going.
    PutBackup(QStringLiteral("2026-12-20"), {{u"Ode", u"old words"}});
    WriteCollection({{u"Ode", u"new words"}});
    StartProgram();
    CollectionPanel* panel = panelHost_->Collection();
    mainWindow_->ShowCollection();

    QStringList questions;
    EXPECT_EQ(WithModals([&] { panel->SortMenu()->actions().at(2)->trigger(); },
                         {[&](QWidget* modal) {
                              auto* chooser = qobject_cast<BackupChooser*>(modal);
                              ASSERT_NE(chooser, nullptr);
                              QTest::mouseClick(chooser->RestoreButton(), Qt::LeftButton);
                          },
                          [&](QWidget* box) {
                              questions.append(messageDialog_->Message());
                              // This rewrites texts.dat while the question is still open, as
                              // another program would, before Return answers yes.
                              WriteCollection({{u"Fresh", u"from the other computer"}, {u"Ode", u"new words"}});
                              QTest::keyClick(box, Qt::Key_Return);
                          },
                          [&](QWidget* box) {
                              questions.append(messageDialog_->Message());
                              QTest::keyClick(box, Qt::Key_Escape);
                          }}),
              3);
    // The second question shows that the restore read the file again instead of trusting what the
    // first question had shown.
    ASSERT_EQ(questions.size(), 2);
    EXPECT_FALSE(questions[0].contains(QStringLiteral("Fresh"))) << questions[0].toStdString();
    EXPECT_TRUE(questions[1].contains(QStringLiteral("These would go: \"Fresh\"."))) << questions[1].toStdString();
    // Escape on the second question keeps the text the other program added.
    EXPECT_EQ(StoredTitles(), QStringList({"Fresh", "Ode"}));
    // The panel's list shows the file as the other program left it.
    EXPECT_EQ(ListTitles(), StoredTitles());
}

// One text comes back beside the others: a title the collection lacks as it
// was, a title it has with other words under the day of the copy.
TEST_F(CollectionFilesAppTest, RestoreThisTextAddsOneTextAndReplacesNothing)
{
    PutBackup(QStringLiteral("2026-12-20"), {{u"Ode", u"old words"}, {u"Lamb", u"fleece"}});
    WriteCollection({{u"Ode", u"new words"}, {u"Lee", u"kingdom"}});
    StartProgram();
    CollectionPanel* panel = panelHost_->Collection();
    mainWindow_->ShowCollection();

    // With only one backup, the chooser starts on it, and text is a row in its Titles list.
    // "Restore this text" stays disabled until a title is clicked.
    const auto restoreText = [&](int text, QString& question) {
        return WithModals([&] { panel->SortMenu()->actions().at(2)->trigger(); },
                          {[&](QWidget* modal) {
                               auto* chooser = qobject_cast<BackupChooser*>(modal);
                               ASSERT_NE(chooser, nullptr);
                               EXPECT_FALSE(chooser->RestoreTextButton()->isEnabled());
                               QListWidget* titles = chooser->Titles();
                               QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                                                 titles->visualItemRect(titles->item(text)).center());
                               QTest::mouseClick(chooser->RestoreTextButton(), Qt::LeftButton);
                           },
                           [&](QWidget* box) {
                               question = messageDialog_->Message();
                               QTest::keyClick(box, Qt::Key_Return);
                           }});
    };
    QString question;
    EXPECT_EQ(restoreText(1, question), 2);
    EXPECT_EQ(question, QStringLiteral("Bring \"Lamb\" back from the backup of 2026-12-20?\n"
                                       "The other texts stay as they are."));
    // "Lamb" is missing from the collection, so it is added at the top and row 0 becomes current.
    EXPECT_EQ(StoredTitles(), QStringList({"Lamb", "Ode", "Lee"}));
    EXPECT_EQ(panel->CurrentRow(), 0);

    // "Ode" is present with other words, so the copy's version is added under a new title that
    // carries the copy's day. The existing "Ode" is left as it is.
    EXPECT_EQ(restoreText(0, question), 2);
    EXPECT_TRUE(question.endsWith(QStringLiteral("added as \"Ode (restored 2026-12-20)\"."))) << question.toStdString();
    EXPECT_EQ(StoredTitles(), QStringList({"Ode (restored 2026-12-20)", "Lamb", "Ode", "Lee"}));
    EXPECT_EQ(ListTitles(), StoredTitles());
    EXPECT_EQ(panelHost_->Collection()->List()->count(), 4);

    // Brought back once, the same text is there as the copy has it.
    EXPECT_EQ(restoreText(1, question), 2);
    EXPECT_EQ(question, QStringLiteral("\"Lamb\" is in the collection as the backup of 2026-12-20 has it: "
                                       "there is nothing to restore."));
    EXPECT_EQ(StoredTitles().size(), 4);
}

TEST_F(CollectionFilesAppTest, WithEveryTextDeletedTheListOffersItsBackups)
{
    StartProgram();
    CollectionPanel* panel = panelHost_->Collection();
    mainWindow_->ShowCollection();
    // Selecting every row makes DeleteSelected empty the whole collection. Its write keeps the
    // day's copy.
    panel->List()->selectAll();
    WithModal([&] { panel->DeleteSelected(); }, [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
    ASSERT_EQ(ListTitles(), QStringList());
    ASSERT_EQ(Backups().size(), 1);
    // Hiding the panel makes the next ShowCollection run again, and it finds the list empty.
    panel->hide();

    // The message names the empty list and offers the day's copy; "Ok" keeps
    // it as it is.
    QString told;
    WithModal([&] { mainWindow_->ShowCollection(); },
              [&](QWidget*) {
                  told = messageDialog_->Message();
                  EXPECT_EQ(messageDialog_->SecondButton()->text(), QStringLiteral("Restore a backup..."));
                  QTest::mouseClick(messageDialog_->FirstButton(), Qt::LeftButton);
              });
    EXPECT_EQ(told, QStringLiteral("There are no texts in the list."));
    EXPECT_FALSE(panel->isVisible());

    // The second button leads to the chooser; the restored list opens.
    WithModals([&] { mainWindow_->ShowCollection(); },
               {[&](QWidget*) { QTest::mouseClick(messageDialog_->SecondButton(), Qt::LeftButton); },
                [&](QWidget* modal) {
                    auto* chooser = qobject_cast<BackupChooser*>(modal);
                    ASSERT_NE(chooser, nullptr);
                    QTest::keyClick(chooser->List(), Qt::Key_Return);
                },
                [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }});
    EXPECT_EQ(ListTitles(), QStringList({"Annabel Lee", "Mary had a little lamb"}));
    EXPECT_EQ(StoredTitles(), QStringList({"Annabel Lee", "Mary had a little lamb"}));
    EXPECT_TRUE(panel->isVisible());
}

} // namespace
} // namespace versewell

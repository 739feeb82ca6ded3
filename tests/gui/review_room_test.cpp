// SPDX-License-Identifier: GPL-3.0-or-later
// The review room on its own, reached only through its links: the count of
// due texts after the first paint and the read (in either order), the drills
// not written yet, and the desired retention when review.dat cannot be written.
#include "app_fixture.h"

#include "app/review_room.h"
#include "collection/collection_model.h"
#include "progress/drill_record.h"
#include "progress/progress_file.h"
#include "progress/retention_option.h"
#include "progress/review_book.h"
#include "storage/memory_table.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

namespace versewell {
namespace {

const StoredText Fresh{u"Fresh", u"fresh words here"};
const StoredText Owed{u"Owed", u"owed lines now"};

ProgressRecord GoodDrill(const StoredText& text, const char* when)
{
    ProgressRecord record;
    record.Title = QString::fromStdU16String(text.Title).toStdString();
    record.Hash = TextHash(text.Text);
    record.When = when;
    record.Drill = kDrillFirstLetters;
    record.Words = 3;
    record.Recalled = 3;
    return record;
}

// A collection of Fresh and Owed, Owed drilled on 10 Dec (due from 12 Dec),
// seen on 12 Dec; what the room tells its window is written down.
class ReviewRoomTest : public AppFixture {
protected:
    ReviewRoomTest()
    {
        savedToday_ = qgetenv("VERSEWELL_TODAY");
        qputenv("VERSEWELL_TODAY", "2026-12-12");
        WriteCollection({Fresh, Owed});
        collection_.Load();
    }
    ~ReviewRoomTest() override { qputenv("VERSEWELL_TODAY", savedToday_); }

    void RecordOnDisk(const ProgressRecord& record)
    {
        ProgressFile progress(QDir(DataDir()).filePath(QStringLiteral("progress.dat")));
        ASSERT_TRUE(progress.Append(record).Written());
    }
    std::unique_ptr<ReviewRoom> MakeRoom(const QString& folder)
    {
        ReviewRoomLinks links;
        links.Collection = [this]() -> TextCollection& { return collection_; };
        links.Unwritten = [this] { return unwritten_; };
        links.RefreshListMarks = [this] {
            ++listRefreshes_;
            return true;
        };
        links.ShowDueNotice = [this](const QString& notice) { notices_.append(notice); };
        links.TellTrouble = [this](const QString& message) { troubles_.append(message); };
        return std::make_unique<ReviewRoom>(std::move(links), folder);
    }

    QByteArray savedToday_;
    TMemoryTable table_;
    TextCollection collection_{table_, TextsFile()};
    std::vector<ProgressRecord> unwritten_;
    int listRefreshes_ = 0;
    QStringList notices_;
    QStringList troubles_;
};

TEST_F(ReviewRoomTest, TheDueCountIsShownOnceAfterBothTheFirstPaintAndTheRead)
{
    RecordOnDisk(GoodDrill(Owed, "2026-12-10T12:00:00Z"));
    for (const bool paintFirst : {true, false}) {
        SCOPED_TRACE(paintFirst ? "painted before the read ended" : "read before the first paint");
        notices_.clear();
        listRefreshes_ = 0;
        const std::unique_ptr<ReviewRoom> room = MakeRoom(DataDir());
        QSignalSpy shown(room.get(), &ReviewRoom::DueCountShown);
        EXPECT_TRUE(room->ListMarks().empty());  // nothing to wait for while reading
        room->StartRead();
        room->HoldDueCount();
        if (paintFirst) {
            room->WindowPainted();
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&room] { return room->Ready(); }, 10000));
            QTest::qWait(50);
            EXPECT_TRUE(notices_.isEmpty());  // held until the window stands on the screen
            room->WindowPainted();
        }
        ASSERT_TRUE(QTest::qWaitFor([&shown] { return shown.size() == 1; }, 10000));
        room->WindowPainted();  // later paints show it no more
        QTest::qWait(50);
        EXPECT_EQ(shown.size(), 1);
        EXPECT_EQ(notices_, QStringList{QStringLiteral("1 text due for review")});
        EXPECT_EQ(listRefreshes_, 1);
        EXPECT_EQ(room->ListMarks().size(), 2u);
        EXPECT_TRUE(troubles_.isEmpty());
    }
}

TEST_F(ReviewRoomTest, DrillsNotWrittenYetCountAndLaterDrillsMoveTheMarks)
{
    RecordOnDisk(GoodDrill(Owed, "2026-12-10T12:00:00Z"));
    unwritten_ = {GoodDrill(Fresh, "2026-12-11T12:00:00Z")};
    const std::unique_ptr<ReviewRoom> room = MakeRoom(DataDir());
    EXPECT_EQ(room->Book().StateOf(TextHash(Fresh.Text)).Drills, 1);  // read at once, none started
    EXPECT_EQ(room->Book().Drills().size(), 2u);
    room->ShowDueCount();
    ASSERT_EQ(notices_.size(), 1);
    EXPECT_EQ(notices_[0], QStringLiteral("1 text due for review"));

    // Owed drilled again today: nothing is due any more.
    room->Add({GoodDrill(Owed, "2026-12-12T09:00:00Z")});
    room->ShowDueCount();
    ASSERT_EQ(notices_.size(), 2);
    EXPECT_EQ(notices_[1], QString());
    EXPECT_TRUE(troubles_.isEmpty());
}

TEST_F(ReviewRoomTest, ARetentionThatCannotBeWrittenIsToldAndKeptForTheSession)
{
    const QString missing = QDir(home_.path()).filePath(QStringLiteral("gone/versewell"));
    const std::unique_ptr<ReviewRoom> room = MakeRoom(missing);
    room->ChangeDesiredRetention(0.85);
    ASSERT_EQ(troubles_.size(), 1);
    EXPECT_TRUE(troubles_.front().contains(QStringLiteral("review.dat"))) << troubles_.front().toStdString();
    EXPECT_DOUBLE_EQ(room->Book().DesiredRetention(), 0.85);
    room->FollowRetentionOnDisk();  // no file there: the learner's choice stands
    EXPECT_DOUBLE_EQ(room->Book().DesiredRetention(), 0.85);
}

} // namespace
} // namespace versewell

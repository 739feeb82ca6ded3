// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/review_room.h"

#include "app/review_reader.h"
#include "collection/text_mark.h"
#include "practice_panels/progress_panel.h"
#include "progress/practice_clock.h"
#include "progress/progress_figures.h"
#include "progress/retention_option.h"
#include "progress/review_book.h"

#include <QFile>
#include <QStringList>
#include <QTimer>

#include <cmath>

namespace versewell {

ReviewRoom::ReviewRoom(ReviewRoomLinks links, QString folder, QObject* parent)
    : QObject(parent), links_(std::move(links)), folder_(std::move(folder)), reader_(new ReviewReader(this))
{
    connect(reader_, &ReviewReader::Read, this, &ReviewRoom::Arrived);
}

ReviewRoom::~ReviewRoom() = default;

void ReviewRoom::StartRead()
{
    if (!book_)
        reader_->Start(folder_);
}

ReviewBook& ReviewRoom::Book()
{
    if (!book_)
        Install(reader_->Take(folder_));
    return *book_;
}

void ReviewRoom::Install(ReviewRead read)
{
    book_ = std::move(read.Book);
    // Drills not written yet are the learner's all the same.
    if (links_.Unwritten) {
        const std::vector<ProgressRecord> unwritten = links_.Unwritten();
        if (!unwritten.empty())
            book_->Add(unwritten);
    }
    // A progress file that cannot be read whole (another computer's, half
    // synced) counts with what was read of it: the learner is told.
    QStringList problems = book_->Problems();
    if (!read.RetentionProblem.isEmpty())
        problems.prepend(read.RetentionProblem);
    if (!problems.isEmpty() && links_.TellTrouble)
        links_.TellTrouble(problems.join(QStringLiteral("\n\n")));
}

void ReviewRoom::Arrived()
{
    Book();  // taken now unless something needed it before
    marks_.ForgetStates();
    // Before the first paint the paint shows the count.
    if (!dueCountHeld_)
        ShowDueCount();
}

void ReviewRoom::Add(const std::vector<ProgressRecord>& records)
{
    // A record kept for a later write counts in the schedule at once: the
    // learner did the drill, and it is written later or offered at close.
    Book().Add(records);
    marks_.ForgetStates();
}

std::vector<TextMark> ReviewRoom::ListMarks()
{
    // Until the progress files are read the list has no marks (they follow
    // with the count of due texts); the list asks no wait of the window.
    if (!book_ || !links_.Collection) {
        StartRead();
        return {};
    }
    return marks_.Marks(links_.Collection(), *book_, PracticeToday());
}

void ReviewRoom::WindowPainted()
{
    // The count of due texts waits for the first frame on the screen and
    // for the progress files, read off the window's thread since the window
    // was made: whichever comes last shows it, after this paint pass.
    if (!dueCountHeld_)
        return;
    dueCountHeld_ = false;
    if (book_)
        QTimer::singleShot(0, this, [this] { ShowDueCount(); });
}

void ReviewRoom::ShowDueCount()
{
    if (!links_.RefreshListMarks || !links_.RefreshListMarks())
        return;
    if (links_.ShowDueNotice)
        links_.ShowDueNotice(DueNotice(DueCount(ListMarks())));
    emit DueCountShown();
}

void ReviewRoom::FillProgressPage(ProgressPanel& page, std::u16string_view body)
{
    ReviewBook& book = Book();
    page.SetRetention(book.DesiredRetention());
    page.SetFigures(FiguresOf(book, TextHash(body), body, PracticeToday()));
}

void ReviewRoom::ChangeDesiredRetention(double retention)
{
    ReviewBook& book = Book();
    if (!retentionOnDisk_)
        retentionOnDisk_ = book.DesiredRetention();
    book.SetDesiredRetention(retention);
    const QString problem = WriteDesiredRetention(folder_, book.DesiredRetention());
    if (problem.isEmpty())
        retentionOnDisk_ = book.DesiredRetention();
    else if (links_.TellTrouble)
        links_.TellTrouble(problem);
}

void ReviewRoom::FollowRetentionOnDisk()
{
    // One value: the later change wins. A value on disk other than the one
    // last read or written here is another program's later change.
    ReviewBook& book = Book();
    if (!QFile::exists(RetentionOptionPath(folder_)))
        return;
    const RetentionRead onDisk = ReadDesiredRetention(folder_);
    if (!onDisk.Problem.isEmpty())
        return;
    const auto hundredths = [](double retention) { return std::lround(retention * 100); };
    if (hundredths(onDisk.Retention) == hundredths(retentionOnDisk_.value_or(book.DesiredRetention())))
        return;
    book.SetDesiredRetention(onDisk.Retention);
    retentionOnDisk_ = onDisk.Retention;
}

} // namespace versewell

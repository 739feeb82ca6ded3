// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/review_marks.h"
#include "progress/drill_record.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace versewell {

class ProgressPanel;
class ReviewBook;
class ReviewReader;
class TextCollection;
struct ReviewRead;

// What the review room asks of the window it serves. Each is given at the
// room's making; an unset one is taken as "nothing there".
struct ReviewRoomLinks {
    // The collection the list shows; its rows get the marks.
    std::function<TextCollection&()> Collection;
    // Drills recorded but not written yet: they count in the book all the same.
    std::function<std::vector<ProgressRecord>()> Unwritten;
    // The collection list asks for its marks anew (through ListMarks). False
    // when there is no list: then no count of due texts is shown.
    std::function<bool()> RefreshListMarks;
    // The title strip's notice of the texts due ("2 texts due for review").
    std::function<void(const QString&)> ShowDueNotice;
    // Trouble with the progress files or review.dat, for the message box
    // once the window settles.
    std::function<void(const QString&)> TellTrouble;
};

// The review schedule of one data folder: every drill record of its progress
// files read off the window's thread into the review book, the marks of the
// collection list, the count of due texts shown once the window stands on
// the screen, and the desired retention the progress page sets.
//   ReviewRoom room(links, "/data"); room.StartRead(); room.HoldDueCount();
//   ... first paint: room.WindowPainted(); once read and painted the title
//   strip says "2 texts due for review" and DueCountShown() comes.
class ReviewRoom : public QObject {
    Q_OBJECT
public:
    ReviewRoom(ReviewRoomLinks links, QString folder, QObject* parent = nullptr);
    ~ReviewRoom() override;

    // Starts reading the progress files unless that is under way or done.
    void StartRead();
    // Every drill record of the folder and the review state of each text; a
    // call before the read ends waits for it (and one before any read reads
    // at once).
    ReviewBook& Book();
    // Whether the progress files have been read (the list's marks and the
    // count of due texts follow at once when they have).
    bool Ready() const { return book_ != nullptr; }

    // Drills just recorded: they count in the schedule and the marks at once.
    void Add(const std::vector<ProgressRecord>& records);

    // The list's marks of every collection row; none (and the read started)
    // while the progress files are being read.
    std::vector<TextMark> ListMarks();
    // The collection changed: its bodies are hashed again for the marks.
    void ForgetTexts() { marks_.ForgetTexts(); }
    ReviewMarks& Marks() { return marks_; }

    // The count of due texts waits for the window's first paint: HoldDueCount
    // at the show, WindowPainted at each paint. Whichever of the first paint
    // and the read comes last shows it.
    void HoldDueCount() { dueCountHeld_ = true; }
    void WindowPainted();
    // Refreshes the list's marks and shows the count of due texts now.
    void ShowDueCount();

    // The retention and the figures of the text with body `body`, on the page.
    void FillProgressPage(ProgressPanel& page, std::u16string_view body);
    // The progress page's retention: the texts are scheduled anew and the
    // value is written to review.dat (trouble is told).
    void ChangeDesiredRetention(double retention);
    // A review.dat another program wrote since it was last read or written
    // here is taken (one value: the later change wins).
    void FollowRetentionOnDisk();

signals:
    // The progress files are read and the count of due texts (with the
    // collection list's marks) is shown.
    void DueCountShown();

private:
    // The book read, with its problems told, and the unwritten drills added.
    void Install(ReviewRead read);
    // The read ended: the marks and the count of due texts follow.
    void Arrived();

    ReviewRoomLinks links_;
    QString folder_;
    ReviewReader* reader_ = nullptr;
    std::unique_ptr<ReviewBook> book_;  // null until the progress files are read
    ReviewMarks marks_;
    bool dueCountHeld_ = false;  // set at the show, asked at the first paint
    std::optional<double> retentionOnDisk_;  // as last written here; unset: as read at start
};

} // namespace versewell

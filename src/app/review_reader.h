// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QThread;

namespace versewell {

class ReviewBook;

// What reading the data folder's progress files gave: the book, scheduled
// at the desired retention of review.dat, and that option's problem (empty
// when it read whole or is missing).
struct ReviewRead {
    std::unique_ptr<ReviewBook> Book;
    QString RetentionProblem;
};

// The review book read off the window's thread, so that the window keeps
// answering while years of drills are read. Start() reads in a thread of
// its own; Read() comes (queued, on the reader's thread) once the book is
// ready. Take() hands the book over once: it waits for a read under way,
// and reads at once when none was started.
//   reader.Start("/data"); ... Read() -> reader.Take().Book holds every drill
class ReviewReader : public QObject {
    Q_OBJECT
public:
    explicit ReviewReader(QObject* parent = nullptr);
    ~ReviewReader() override;  // waits for a read under way

    // Starts reading folder; nothing when a read was started or taken.
    void Start(const QString& folder);
    bool Started() const { return started_; }
    bool Taken() const { return taken_; }
    // The book of folder (that of Start when a read was started). Once only.
    ReviewRead Take(const QString& folder);

    // Tests only: BeforeHandOver runs on the reading thread once the files
    // are read, before the book is handed back (a test holds the read there
    // to act while it is under way); BeforeWait runs on the taking thread
    // when Take() is about to wait for a read under way (a test lets a held
    // read go there). Each reader takes the hooks set here when it is made,
    // before any read can start.
    struct Hooks {
        std::function<void()> BeforeHandOver;
        std::function<void()> BeforeWait;
    };
    static Hooks& HooksOfNewReaders();

signals:
    // The book is ready: read by Start()'s thread, or taken at once by a
    // Take() before any Start() (then it comes, queued, all the same).
    void Read();

private:
    QThread* thread_ = nullptr;
    ReviewRead result_;
    Hooks hooks_;
    bool started_ = false;
    bool taken_ = false;
};

// Reads every progress file of folder into a book at the retention of its
// review.dat (the option read first, so the texts are scheduled once).
ReviewRead ReadReviews(const QString& folder);

} // namespace versewell

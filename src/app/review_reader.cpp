// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/review_reader.h"

#include "progress/retention_option.h"
#include "progress/review_book.h"

#include <QThread>

namespace versewell {

ReviewRead ReadReviews(const QString& folder)
{
    ReviewRead read;
    // The retention is set before Load, so the texts are scheduled at it in a single pass.
    read.Book = std::make_unique<ReviewBook>();
    const RetentionRead option = ReadDesiredRetention(folder);
    read.Book->SetDesiredRetention(option.Retention);
    read.Book->Load(folder);
    read.RetentionProblem = option.Problem;
    return read;
}

ReviewReader::Hooks& ReviewReader::HooksOfNewReaders()
{
    // This is a function-local static, made on first use and shared by every reader.
    static Hooks hooks;
    return hooks;
}

// The hooks are copied here, so a later change to the shared hooks does not reach this reader.
ReviewReader::ReviewReader(QObject* parent) : QObject(parent), hooks_(HooksOfNewReaders()) {}

ReviewReader::~ReviewReader()
{
    // The thread's lambda captures this and writes result_, so the reader must outlive it. The
    // thread object, a child, is deleted after this wait.
    if (thread_)
        thread_->wait();
}

void ReviewReader::Start(const QString& folder)
{
    // Later Starts, and any Start after a Take, do nothing.
    if (started_ || taken_)
        return;
    started_ = true;
    // The thread writes result_ alone until it ends; this thread reads it
    // only after wait() or the finished signal.
    thread_ = QThread::create([this, folder] {
        result_ = ReadReviews(folder);
        if (hooks_.BeforeHandOver)
            hooks_.BeforeHandOver();
    });
    thread_->setParent(this);
    // Because the connection is queued, Read is emitted from the reader's own thread's event loop,
    // not from the worker.
    connect(thread_, &QThread::finished, this, &ReviewReader::Read, Qt::QueuedConnection);
    thread_->start();
}

ReviewRead ReviewReader::Take(const QString& folder)
{
    // A second Take gives an empty ReviewRead with a null Book.
    if (taken_)
        return {};
    taken_ = true;
    if (!started_) {
        // Read is queued even without a thread, so listeners get it the same way. It arrives after
        // this Take has returned.
        QMetaObject::invokeMethod(this, &ReviewReader::Read, Qt::QueuedConnection);
        return ReadReviews(folder);
    }
    // BeforeWait runs only while the read is still under way.
    if (!thread_->isFinished() && hooks_.BeforeWait)
        hooks_.BeforeWait();
    thread_->wait();
    // The result is moved out, leaving the reader an empty one.
    return std::move(result_);
}

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "recite/recite_follower.h"

#include "recite/recite_source.h"

namespace versewell {

// Registers the verdict vector with Qt's meta-type system so that Finished can carry it across the
// queued connection. worker_ has no parent because only an object without one can be moved to
// another thread; it is deleted by deleteLater once thread_ finishes.
ReciteFollower::ReciteFollower(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<std::vector<versewell::WordVerdict>>();
    worker_ = new QObject;
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
}

ReciteFollower::~ReciteFollower()
{
    // listener_ is only touched on thread_, so its deletion is queued there rather than done here.
    // wait() blocks until that thread has stopped, so `this` still exists while any lambda queued
    // to the worker runs.
    QMetaObject::invokeMethod(
        worker_,
        [this] {
            delete listener_;
            listener_ = nullptr;
        },
        Qt::QueuedConnection);
    thread_.quit();
    thread_.wait();
}

void ReciteFollower::Start(const ReciteSetup& setup)
{
    // The setup is copied into the lambda, so the caller may drop its own at once. Any earlier
    // listener is replaced, so Start may be called again for a new recitation. The outcome comes
    // back as Opened or Failed, queued onto this object's thread.
    QMetaObject::invokeMethod(
        worker_,
        [this, setup] {
            delete listener_;
            listener_ = new ReciteListener;
            finished_ = false;
            QString error;
            opened_ = listener_->Open(setup, error);
            if (opened_)
                QMetaObject::invokeMethod(this, [this] { emit Opened(); }, Qt::QueuedConnection);
            else
                QMetaObject::invokeMethod(this, [this, error] { emit Failed(error); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void ReciteFollower::Feed(const QByteArray& block)
{
    QMetaObject::invokeMethod(
        worker_,
        [this, block] {
            // Calls queue in order, so a Feed posted after Start runs after the open. Blocks that
            // come before a successful open, after a failed one or after Finish are dropped.
            if (!opened_ || finished_)
                return;
            // The bytes are read as int16 samples; an odd last byte is ignored, e.g. 3200 bytes ->
            // 1600 samples.
            const BlockNews news = listener_->Feed(reinterpret_cast<const std::int16_t*>(block.constData()),
                                                   static_cast<std::size_t>(block.size() / 2));
            QMetaObject::invokeMethod(
                this,
                [this, news] {
                    for (const int word : news.Heard)
                        emit WordHeard(word);
                    emit Level(news.Level);
                    if (news.Done)
                        emit Done();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void ReciteFollower::Finish()
{
    QMetaObject::invokeMethod(
        worker_,
        [this] {
            // Only the first Finish after a successful open does anything, so Finished is emitted
            // at most once per Start.
            if (!opened_ || finished_)
                return;
            finished_ = true;
            const std::vector<WordVerdict> verdicts = listener_->Finish();
            QMetaObject::invokeMethod(this, [this, verdicts] { emit Finished(verdicts); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void ReciteFollower::Listen(ReciteSource* source)
{
    // Feed and Finish queue their work onto the worker themselves, so these connections need no
    // special type. Failed is relayed signal to signal. They are made before Start so that no
    // block is missed.
    connect(source, &ReciteSource::Block, this, &ReciteFollower::Feed);
    connect(source, &ReciteSource::Ended, this, &ReciteFollower::Finish);
    connect(source, &ReciteSource::Failed, this, &ReciteFollower::Failed);
    source->Start();
}

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "recite/recite_listener.h"

#include <QObject>
#include <QThread>

#include <vector>

namespace versewell {

class ReciteSource;

// A ReciteListener on a thread of its own: the caller's thread hands it
// blocks and hears, through queued signals, each word as it is shown, the
// sound's level, and the verdicts at the end. Loading the model and the
// text's grammar happens on that thread too, so the caller never waits.
//   Start(setup) -> Opened ; Feed(block) ... -> WordHeard(0), WordHeard(1) ... ; Finish() -> Finished({Heard, ...})
class ReciteFollower : public QObject {
    Q_OBJECT
public:
    explicit ReciteFollower(QObject* parent = nullptr);
    ~ReciteFollower() override;

    void Start(const ReciteSetup& setup);
    // One block of 16 kHz mono int16 samples (native order).
    void Feed(const QByteArray& block);
    // Ends the recitation: what was fed is decoded to its end, then Finished.
    void Finish();
    // Feeds every block of `source` and finishes when it ends; a failing
    // source is told as Failed. Starts the source.
    void Listen(ReciteSource* source);

signals:
    void Opened();
    void Failed(const QString& reason);
    void WordHeard(int word);
    void Level(double level);
    void Done();  // the last word was heard and a long pause followed
    void Finished(const std::vector<versewell::WordVerdict>& verdicts);

private:
    QThread thread_;
    QObject* worker_ = nullptr;   // lives on thread_
    ReciteListener* listener_ = nullptr;  // used on thread_ only
    bool opened_ = false;          // on thread_ only
    bool finished_ = false;        // on thread_ only
};

} // namespace versewell

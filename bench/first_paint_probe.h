// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmarks only: ends a program once what its user waits for is
// on the screen.
#pragma once
#include <QObject>

class QWidget;

namespace versewell::bench {

// Watches `widget`. After its first paint event (and the rest of that paint
// pass, which a zero timer waits for), prints the CLOCK_MONOTONIC time in
// nanoseconds on a line of its own on stdout and quits the event loop. The
// start-up script subtracts the time it started the process. With Await(),
// the end waits for Arrived() too, whichever comes last: Versewell's count of
// due texts, shown once the progress files are read.
class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QWidget* widget);

    void Await() { awaiting_ = true; }
    void Arrived();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EndWhenReady();

    bool painted_ = false;
    bool awaiting_ = false;
    bool ended_ = false;
};

} // namespace versewell::bench

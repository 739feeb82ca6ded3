// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmarks only: ends a program right after its first paint.
#pragma once
#include <QObject>

class QWidget;

namespace versewell::bench {

// Watches `widget`. After its first paint event (and the rest of that paint
// pass, which a zero timer waits for), prints the CLOCK_MONOTONIC time in
// nanoseconds on a line of its own on stdout and quits the event loop. The
// start-up script subtracts the time it started the process.
class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool painted_ = false;
};

} // namespace versewell::bench

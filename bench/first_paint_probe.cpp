// SPDX-License-Identifier: GPL-3.0-or-later
#include "first_paint_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace versewell::bench {

// As the widget's child the probe is deleted with it, and the installed filter then sees each
// event the widget receives.
FirstPaintProbe::FirstPaintProbe(QWidget* widget) : QObject(widget)
{
    widget->installEventFilter(this);
}

void FirstPaintProbe::Arrived()
{
    awaiting_ = false;
    EndWhenReady();
}

void FirstPaintProbe::EndWhenReady()
{
    // Whichever of the first paint and Arrived() comes last gets past this check; ended_ keeps a
    // later call from printing and quitting a second time.
    if (!painted_ || awaiting_ || ended_)
        return;
    ended_ = true;
    // The zero timer lets the current paint pass finish before the time is taken.
    QTimer::singleShot(0, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        EndWhenReady();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace versewell::bench

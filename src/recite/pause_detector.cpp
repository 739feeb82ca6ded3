// SPDX-License-Identifier: GPL-3.0-or-later
#include "recite/pause_detector.h"

#include <algorithm>
#include <cmath>

namespace versewell {

namespace {
constexpr int kFrameSamples = 160;
}

void PauseDetector::Add(const std::int16_t* samples, std::size_t count)
{
    blockPeak_ = -100;
    for (std::size_t i = 0; i < count; ++i) {
        const double s = samples[i];
        sum_ += s * s;
        if (++inFrame_ == kFrameSamples)
            EndFrame();
    }
    level_ = std::clamp((blockPeak_ + 60.0) / 60.0, 0.0, 1.0);
}

void PauseDetector::EndFrame()
{
    const double rms = std::sqrt(sum_ / kFrameSamples) / 32768.0;
    const double db = rms > 1e-5 ? 20.0 * std::log10(rms) : -100.0;
    sum_ = 0;
    inFrame_ = 0;
    blockPeak_ = std::max(blockPeak_, db);
    if (!started_) {
        floor_ = db;
        started_ = true;
    }
    // The floor follows a quieter frame at once and a louder room slowly
    // (5 dB a second); the peak falls back slowly after loud speech.
    floor_ = std::min(db, floor_ + 0.05);
    peak_ = std::max(db, peak_ - 0.02);
    const bool quiet = db < floor_ + 10.0 || db < peak_ - 25.0;
    quietFrames_ = quiet ? quietFrames_ + 1 : 0;
}

} // namespace versewell

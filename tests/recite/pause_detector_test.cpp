// SPDX-License-Identifier: GPL-3.0-or-later
#include "recite/pause_detector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace versewell {
namespace {

// `seconds` of a tone at `level` (0..1 of full scale) over noise at `noise`.
std::vector<std::int16_t> Sound(double seconds, double level, double noise, std::mt19937& random)
{
    std::normal_distribution<double> hiss(0.0, noise * 32767);
    std::vector<std::int16_t> out(static_cast<std::size_t>(seconds * 16000));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::int16_t>(
            std::clamp(level * 32767 * std::sin(2 * 3.14159265358979 * 300 * static_cast<double>(i) / 16000) + hiss(random),
                       -32768.0, 32767.0));
    return out;
}

TEST(PauseDetector, MeasuresThePauseOverTheRoomsNoise)
{
    // Silent, a quiet room, a noisy room: speech at -14 dBFS, then a pause.
    for (const double noise : {0.0, 0.001, 0.01}) {
        std::mt19937 random(7);
        PauseDetector detector;
        const std::vector<std::int16_t> before = Sound(1.0, 0.0, noise, random);
        const std::vector<std::int16_t> speech = Sound(1.0, 0.2, noise, random);
        const std::vector<std::int16_t> pause = Sound(0.7, 0.0, noise, random);
        detector.Add(before.data(), before.size());
        detector.Add(speech.data(), speech.size());
        EXPECT_EQ(detector.QuietMilliseconds(), 0) << noise;
        EXPECT_GT(detector.Level(), 0.7) << noise;
        detector.Add(pause.data(), pause.size());
        EXPECT_NEAR(detector.QuietMilliseconds(), 700, 20) << noise;
        EXPECT_LT(detector.Level(), 0.5) << noise;
    }
}

} // namespace
} // namespace versewell

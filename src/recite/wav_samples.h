// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace versewell {

// The samples of a WAV file as the follower takes them: 16 kHz, mono,
// 16-bit. PCM of 8, 16, 24 or 32 bits at any rate and any number of
// channels is converted (channels averaged, rate changed through a
// windowed sinc); anything else is an error in plain
// words, never a crash.
//   a 22050 Hz stereo file of 1 s -> 16000 samples
struct WavSamples {
    std::vector<std::int16_t> Samples;
    QString Error;
};
WavSamples ReadWavSamples(const QString& path);
WavSamples WavSamplesOf(const QByteArray& bytes);

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>

namespace versewell {

// Tells speech from quiet in 10 ms frames of 16 kHz samples, against a
// noise floor it learns as it goes (a room's hum, a microphone's hiss): a
// frame is quiet when it is within 10 dB of the floor or 25 dB below the
// loudest recent speech.
//   1 s of a voice at -20 dBFS, then 0.7 s of silence -> QuietMilliseconds() 700
class PauseDetector {
public:
    // Takes a block of samples (any length; frames are cut across blocks).
    void Add(const std::int16_t* samples, std::size_t count);
    // How long the quiet has lasted up to the last sample given.
    int QuietMilliseconds() const { return quietFrames_ * 10; }
    // The loudness of the last block, 0 (silence) to 1 (full scale), in
    // decibels from -60 dBFS up: what a level meter shows.
    double Level() const { return level_; }

private:
    void EndFrame();
    double sum_ = 0;
    int inFrame_ = 0;
    double floor_ = 0;   // dBFS
    double peak_ = -100; // dBFS
    bool started_ = false;
    int quietFrames_ = 0;
    double level_ = 0;
    double blockPeak_ = -100;
};

} // namespace versewell

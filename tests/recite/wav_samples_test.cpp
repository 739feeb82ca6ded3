// SPDX-License-Identifier: GPL-3.0-or-later
#include "recite/wav_samples.h"

#include <gtest/gtest.h>

#include <cmath>

namespace versewell {
namespace {

// Writes the low 8 bits of v, then the next 8, the little-endian order of WAV fields; bits above
// 16 are dropped.
void Put16(QByteArray& out, int v)
{
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}
// A 32-bit field as two little-endian halves, low half first.
void Put32(QByteArray& out, std::uint32_t v)
{
    Put16(out, static_cast<int>(v & 0xFFFF));
    Put16(out, static_cast<int>(v >> 16));
}

// A WAV file of `data` with the given header fields.
QByteArray Wav(int format, int channels, int rate, int bits, const QByteArray& data)
{
    // Builds the 44-byte canonical header; the RIFF size counts everything after its own field, 36
    // header bytes plus the data.
    QByteArray out("RIFF");
    Put32(out, static_cast<std::uint32_t>(36 + data.size()));
    out.append("WAVEfmt ");
    Put32(out, 16);
    Put16(out, format);
    Put16(out, channels);
    Put32(out, static_cast<std::uint32_t>(rate));
    // Byte rate and block align follow from the other fields; for 44100 Hz stereo at 16 bits they
    // are 44100 * 2 * 2 = 176400 and 4.
    Put32(out, static_cast<std::uint32_t>(rate * channels * bits / 8));
    Put16(out, channels * bits / 8);
    Put16(out, bits);
    out.append("data");
    Put32(out, static_cast<std::uint32_t>(data.size()));
    return out + data;
}

// A 440 Hz tone of `seconds` at `rate`, `channels` equal channels of 16 bits.
QByteArray Tone(int rate, int channels, double seconds)
{
    QByteArray data;
    // The frame count is truncated toward zero; each frame repeats one sample value on every
    // channel, so the mono result can keep the amplitude of 10000.
    const int n = static_cast<int>(rate * seconds);
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c)
            Put16(data, static_cast<int>(std::lround(10000 * std::sin(2 * 3.14159265358979 * 440 * i / rate))));
    return data;
}

TEST(WavSamples, AnyPlainPcmBecomes16kMono)
{
    const struct {
        int Rate;
        int Channels;
        std::size_t Samples;
    } rows[] = {{16000, 1, 16000}, {22050, 1, 16000}, {44100, 2, 16000}, {8000, 1, 16000}, {48000, 2, 16000}};
    // Every rate and channel count, one second long, must come out within one sample of 16000,
    // whatever the ratio of rates.
    for (const auto& row : rows) {
        const WavSamples wav = WavSamplesOf(Wav(1, row.Channels, row.Rate, 16, Tone(row.Rate, row.Channels, 1.0)));
        ASSERT_TRUE(wav.Error.isEmpty()) << row.Rate << ": " << wav.Error.toStdString();
        EXPECT_NEAR(static_cast<double>(wav.Samples.size()), static_cast<double>(row.Samples), 1.0) << row.Rate;
        // The tone keeps its loudness (RMS 10000 / sqrt 2) away from the edges.
        double sum = 0;
        for (std::size_t i = 1000; i + 1000 < wav.Samples.size(); ++i)
            sum += static_cast<double>(wav.Samples[i]) * wav.Samples[i];
        // The divisor is the number of samples summed: the total less the 1000 skipped at each
        // end.
        EXPECT_NEAR(std::sqrt(sum / static_cast<double>(wav.Samples.size() - 2000)), 7071, 150) << row.Rate;
    }
    // 16 kHz mono passes through unchanged.
    const QByteArray tone = Tone(16000, 1, 0.01);
    const WavSamples same = WavSamplesOf(Wav(1, 1, 16000, 16, tone));
    ASSERT_EQ(same.Samples.size(), 160u);
    // 160 samples of 2 bytes each are 320 bytes, compared with the tone's bytes as they were
    // written into the file.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(same.Samples.data()), 320), tone);
}

TEST(WavSamples, BadFilesAreToldNeverCrash)
{
    const QByteArray good = Wav(1, 1, 16000, 16, Tone(16000, 1, 0.1));
    // Every row must give an error and no samples; good.left(40) stops right after the "data" tag,
    // before its size field.
    const QByteArray rows[] = {
        QByteArray(),
        QByteArray("RIFF"),
        QByteArray("not a wav file at all, just text"),
        Wav(3, 1, 16000, 32, QByteArray(64, '\0')),  // floating point
        Wav(1, 0, 16000, 16, QByteArray(64, '\0')),  // no channels
        Wav(1, 1, 16000, 12, QByteArray(64, '\0')),  // odd sample size
        good.left(40),                               // no data chunk
    };
    for (const QByteArray& bytes : rows) {
        const WavSamples wav = WavSamplesOf(bytes);
        EXPECT_FALSE(wav.Error.isEmpty()) << bytes.size();
        EXPECT_TRUE(wav.Samples.empty());
    }
    // A file cut short keeps what it has.
    const WavSamples cut = WavSamplesOf(good.left(good.size() - 1000));
    EXPECT_TRUE(cut.Error.isEmpty());
    EXPECT_EQ(cut.Samples.size(), 1100u);
    // A path that cannot be opened is reported through Error as well.
    EXPECT_FALSE(ReadWavSamples(QStringLiteral("/no/such/recording.wav")).Error.isEmpty());
}

} // namespace
} // namespace versewell

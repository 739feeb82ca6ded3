// SPDX-License-Identifier: GPL-3.0-or-later
#include "recite/wav_samples.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace versewell {

namespace {

// The bytes are read as unsigned so that a high byte cannot sign-extend into the upper bits. The
// top byte is widened to 32 bits before its shift by 24.
std::uint32_t Le32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}
std::uint16_t Le16(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

// One sample as a value from -1 to 1.
double SampleAt(const char* p, int bytes)
{
    switch (bytes) {
    // 8-bit WAV samples are unsigned with 128 as silence; wider samples are signed.
    case 1: return (static_cast<unsigned char>(*p) - 128) / 128.0;
    case 2: return static_cast<std::int16_t>(Le16(p)) / 32768.0;
    case 3: {
        // The three bytes are assembled little-endian, and bit 23 marks a negative value: 0xFFFFFF
        // minus 0x1000000 is -1.
        std::int32_t v = static_cast<std::int32_t>(Le16(p) | (static_cast<unsigned char>(p[2]) << 16));
        if (v & 0x800000)
            v -= 0x1000000;
        return v / 8388608.0;
    }
    // Width 4 (32 bits) lands here; the bit check in WavSamplesOf lets no other width through.
    default: return static_cast<std::int32_t>(Le32(p)) / 2147483648.0;
    }
}

} // namespace

// Checks the RIFF/WAVE header and walks the chunks to find "fmt " and "data". It then averages the
// channels into mono values from -1 to 1 and either scales them straight to int16 at 16 kHz or
// resamples them first.
WavSamples WavSamplesOf(const QByteArray& bytes)
{
    WavSamples out;
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        out.Error = QStringLiteral("This is not a WAV file.");
        return out;
    }
    int channels = 0;
    int rate = 0;
    int bits = 0;
    int format = 0;
    const char* samples = nullptr;
    qsizetype sampleBytes = 0;
    qsizetype at = 12;
    // Each chunk is a 4-byte id, a 4-byte length and a body, and an odd-length body is followed by
    // one pad byte, hence `length & 1`. The loop stops at "data", so a "fmt " chunk after it is
    // never read. A length that runs past the end ends the loop.
    while (at + 8 <= size) {
        const std::uint32_t length = Le32(data + at + 4);
        const char* body = data + at + 8;
        const qsizetype room = size - at - 8;
        // The `room` checks keep every field read inside the buffer when the file is cut short.
        if (std::memcmp(data + at, "fmt ", 4) == 0 && length >= 16 && room >= 16) {
            format = Le16(body);
            channels = Le16(body + 2);
            rate = static_cast<int>(Le32(body + 4));
            bits = Le16(body + 14);
            // In an extensible header the sub-format's first two bytes lie at offset 24; a value
            // of 1 there means PCM.
            if (format == 0xFFFE && length >= 40 && room >= 40)
                format = Le16(body + 24);  // the sub-format of an extensible header
        } else if (std::memcmp(data + at, "data", 4) == 0) {
            samples = body;
            // A recorder that stopped early leaves the length unwritten.
            sampleBytes = std::min<qsizetype>(room, length == 0 || length == 0xFFFFFFFFu ? room : length);
            break;
        }
        at += 8 + static_cast<qsizetype>(length) + (length & 1);
    }
    // Only integer PCM (format 1) passes; IEEE float (format 3) fails here. A file without "fmt "
    // fails here too, since `format` stays 0.
    if (format != 1 || channels < 1 || rate < 1000 || (bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
        out.Error = QStringLiteral("The WAV file holds no plain PCM sound (8 to 32 bits, at least 1 kHz).");
        return out;
    }
    if (samples == nullptr) {
        out.Error = QStringLiteral("The WAV file holds no sound.");
        return out;
    }
    const int width = bits / 8;
    // Bytes after the last whole frame are ignored. For 16-bit stereo a frame is 2 × 2 = 4 bytes.
    const qsizetype frames = sampleBytes / (width * channels);
    std::vector<double> mono(static_cast<std::size_t>(frames));
    for (qsizetype f = 0; f < frames; ++f) {
        double sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += SampleAt(samples + (f * channels + c) * width, width);
        mono[static_cast<std::size_t>(f)] = sum / channels;
    }
    // To 16 kHz through a windowed sinc, its cut-off below the lower of the
    // two Nyquist rates so that a falling rate does not fold high sounds down.
    const double step = static_cast<double>(rate) / 16000.0;
    // `step` is the number of input samples per output sample. At 22050 Hz it is 1.378125, and
    // 22050 frames give 22050 / 1.378125 = 16000 outputs.
    const std::size_t count = mono.empty() ? 0 : static_cast<std::size_t>(static_cast<double>(mono.size()) / step);
    out.Samples.resize(count);
    // At 16 kHz `step` is 1 and `count` equals the mono size, so the samples are only scaled,
    // clamped and rounded.
    if (rate == 16000) {
        for (std::size_t i = 0; i < count; ++i)
            out.Samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(mono[i] * 32768.0, -32768.0, 32767.0)));
        return out;
    }
    // At 44100 Hz the step is 2.75625, the cutoff 0.95 / 2.75625 ≈ 0.345 and the reach ≈ 34.8
    // input samples. From 8 kHz the step is 0.5, the cutoff 0.95 and the reach ≈ 12.6.
    const double cutoff = 0.95 * std::min(1.0, 1.0 / step);  // of the input's Nyquist rate
    const double reach = 12.0 / cutoff;                        // input samples either side
    const double pi = 3.14159265358979323846;
    const std::int64_t last = static_cast<std::int64_t>(mono.size()) - 1;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i) * step;
        // Near either end the taps are cut at 0 and at `last` without padding, so edge samples are
        // summed over fewer inputs.
        const std::int64_t from = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(x - reach)));
        const std::int64_t to = std::min<std::int64_t>(last, static_cast<std::int64_t>(std::floor(x + reach)));
        double sum = 0;
        for (std::int64_t k = from; k <= to; ++k) {
            const double d = x - static_cast<double>(k);
            const double t = pi * cutoff * d;
            // The d == 0 case avoids 0/0; the sinc's limit there is 1.
            const double sinc = d == 0.0 ? 1.0 : std::sin(t) / t;
            const double window = 0.5 + 0.5 * std::cos(pi * d / reach);  // Hann
            // The factor `cutoff` scales the lowered filter so that a steady input keeps roughly
            // its level.
            sum += mono[static_cast<std::size_t>(k)] * cutoff * sinc * window;
        }
        // Clamping before rounding makes a full-scale 1.0 (32768) fit as 32767.
        out.Samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(sum * 32768.0, -32768.0, 32767.0)));
    }
    return out;
}

// The message joins the path with Qt's own reason. On success the whole file is read into memory
// and decoded by WavSamplesOf.
WavSamples ReadWavSamples(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        WavSamples out;
        out.Error = QStringLiteral("The recording %1 cannot be read: %2").arg(path, file.errorString());
        return out;
    }
    return WavSamplesOf(file.readAll());
}

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "recite/recite_source.h"

#include "recite/wav_samples.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

namespace versewell {

namespace {
// 1600 samples at 16 kHz is 100 ms; each sample takes 2 bytes.
constexpr int kBlockSamples = 1600;
constexpr int kBlockBytes = kBlockSamples * 2;
} // namespace

WavFileSource::WavFileSource(QString path, bool realTime, QObject* parent)
    : ReciteSource(parent), path_(std::move(path)), realTime_(realTime)
{
}

void WavFileSource::Start()
{
    // The whole file is read before any block is sent.
    WavSamples wav = ReadWavSamples(path_);
    if (!wav.Error.isEmpty()) {
        // Told from the event loop, as a device would, so a receiver
        // connected after Start hears it too.
        QTimer::singleShot(0, this, [this, reason = wav.Error] { emit Failed(reason); });
        return;
    }
    samples_ = std::move(wav.Samples);
    at_ = 0;
    running_ = true;
    // The first block is sent from the event loop, so a receiver connected right after Start still
    // gets every block.
    QTimer::singleShot(0, this, &WavFileSource::Next);
}

// Stop only clears the flag: a Next already scheduled then returns without a block, and Ended is
// not sent.
void WavFileSource::Stop() { running_ = false; }

void WavFileSource::Next()
{
    if (!running_)
        return;
    // An empty file ends on the first Next with no blocks at all.
    if (at_ >= samples_.size()) {
        running_ = false;
        emit Ended();
        return;
    }
    // The last block may be shorter, e.g. 4000 samples -> 1600, 1600, 800.
    const std::size_t count = std::min<std::size_t>(kBlockSamples, samples_.size() - at_);
    const QByteArray block(reinterpret_cast<const char*>(samples_.data() + at_), static_cast<qsizetype>(count * 2));
    at_ += count;
    emit Block(block);
    // When realTime is set, each 100 ms block waits 100 ms, keeping the pace of a recording;
    // otherwise blocks go out as fast as the event loop allows.
    QTimer::singleShot(realTime_ ? 100 : 0, this, &WavFileSource::Next);
}

struct MicrophoneSource::Parts {
    QByteArray Device;
    QAudioSource* Audio = nullptr;
    QIODevice* Input = nullptr;
    QByteArray Pending;
};

MicrophoneSource::MicrophoneSource(QByteArray device, QObject* parent)
    : ReciteSource(parent), parts_(std::make_unique<Parts>())
{
    parts_->Device = std::move(device);
}

// Stopping here releases the audio source and drops any unsent partial block.
MicrophoneSource::~MicrophoneSource() { Stop(); }

std::vector<std::pair<QByteArray, QString>> MicrophoneSource::Inputs()
{
    std::vector<std::pair<QByteArray, QString>> inputs;
    for (const QAudioDevice& device : QMediaDevices::audioInputs())
        inputs.emplace_back(device.id(), device.description());
    return inputs;
}

void MicrophoneSource::Start()
{
    // A chosen id that matches no input leaves the default input in use.
    QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (!parts_->Device.isEmpty())
        for (const QAudioDevice& input : QMediaDevices::audioInputs())
            if (input.id() == parts_->Device)
                device = input;
    // Failures are told from the event loop, as WavFileSource does, so a receiver connected after
    // Start hears them.
    auto fail = [this](const QString& reason) { QTimer::singleShot(0, this, [this, reason] { emit Failed(reason); }); };
    if (device.isNull()) {
        fail(QStringLiteral("No microphone was found. Plug one in, or choose one in the system's sound settings."));
        return;
    }
    QAudioFormat format;
    format.setSampleRate(16000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        fail(QStringLiteral("The microphone \"%1\" cannot record 16 kHz mono sound.").arg(device.description()));
        return;
    }
    parts_->Audio = new QAudioSource(device, format, this);
    // The buffer holds four blocks, 400 ms of sound.
    parts_->Audio->setBufferSize(kBlockBytes * 4);
    // Only a stop that carries an error is reported. Stop clears Audio before stopping the device,
    // so a stop asked for here returns at the null check.
    connect(parts_->Audio, &QAudioSource::stateChanged, this, [this](QAudio::State state) {
        if (state != QAudio::StoppedState || parts_->Audio == nullptr)
            return;
        const QAudio::Error error = parts_->Audio->error();
        if (error == QAudio::NoError)
            return;
        const QString reason = error == QAudio::OpenError
                                   ? QStringLiteral("The microphone could not be opened: it may be in use, or "
                                                    "this program may not be allowed to use it.")
                                   : QStringLiteral("The microphone stopped giving sound.");
        Stop();
        emit Failed(reason);
    });
    parts_->Input = parts_->Audio->start();
    // A null device or an error right after start means the device never opened; Stop releases the
    // audio source before the failure is told.
    if (parts_->Input == nullptr || parts_->Audio->error() != QAudio::NoError) {
        Stop();
        fail(QStringLiteral("The microphone could not be opened: it may be in use, or this program may not be "
                            "allowed to use it."));
        return;
    }
    // Bytes gather in Pending and go out only in whole 3200-byte blocks, with the rest kept for
    // the next read; e.g. 5000 bytes -> one block, with 1800 bytes kept.
    connect(parts_->Input, &QIODevice::readyRead, this, [this] {
        parts_->Pending += parts_->Input->readAll();
        while (parts_->Pending.size() >= kBlockBytes) {
            emit Block(parts_->Pending.left(kBlockBytes));
            parts_->Pending.remove(0, kBlockBytes);
        }
    });
}

void MicrophoneSource::Stop()
{
    // Audio is cleared before stop() so that the stateChanged handler ignores this stop.
    // deleteLater is used because Stop can run inside that handler, which is the audio source's
    // own signal. The partial block in Pending is dropped.
    if (parts_->Audio != nullptr) {
        QAudioSource* audio = parts_->Audio;
        parts_->Audio = nullptr;
        parts_->Input = nullptr;
        audio->stop();
        audio->deleteLater();
    }
    parts_->Pending.clear();
}

std::unique_ptr<ReciteSource> OpenReciteSource()
{
    // When a WAV path is set in the environment, it replaces the microphone; a pace of "1" sends
    // it in real time. Otherwise the default microphone is used.
    const QString wav = qEnvironmentVariable("VERSEWELL_RECITE_WAV");
    if (!wav.isEmpty())
        return std::make_unique<WavFileSource>(wav, qEnvironmentVariable("VERSEWELL_RECITE_PACE") == QLatin1String("1"));
    return std::make_unique<MicrophoneSource>();
}

} // namespace versewell

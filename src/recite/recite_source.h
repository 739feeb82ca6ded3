// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace versewell {

// Where a recitation's sound comes from: 16 kHz mono 16-bit samples in
// blocks of 100 ms (1,600 samples; the last block of a file may be shorter).
// A source that cannot start says why through Failed, never hangs.
class ReciteSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Starts delivering blocks; Failed (possibly at once) when it cannot.
    virtual void Start() = 0;
    virtual void Stop() = 0;

signals:
    void Block(const QByteArray& samples);  // native-endian int16
    void Ended();                            // a file's last block was given
    void Failed(const QString& reason);
};

// The WAV file's samples as blocks, as fast as the receiver takes them or,
// with `realTime`, one block each 100 ms.
class WavFileSource : public ReciteSource {
    Q_OBJECT
public:
    WavFileSource(QString path, bool realTime, QObject* parent = nullptr);
    void Start() override;
    void Stop() override;

private:
    void Next();
    QString path_;
    bool realTime_;
    bool running_ = false;
    std::vector<std::int16_t> samples_;
    std::size_t at_ = 0;
};

// The system's default sound input (or the one named by `device`, a
// QAudioDevice id) through QAudioSource at 16 kHz mono 16-bit.
class MicrophoneSource : public ReciteSource {
    Q_OBJECT
public:
    explicit MicrophoneSource(QByteArray device = {}, QObject* parent = nullptr);
    ~MicrophoneSource() override;
    void Start() override;
    void Stop() override;

    // The sound inputs there are, as {id, description}, for an option.
    static std::vector<std::pair<QByteArray, QString>> Inputs();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The source a recitation listens to: the WAV file named by
// VERSEWELL_RECITE_WAV when it is set (real-time pace with
// VERSEWELL_RECITE_PACE=1), else the microphone.
std::unique_ptr<ReciteSource> OpenReciteSource();

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace versewell {

// Where a pocketsphinx speech model lies: its acoustic model folder (the
// one with "mdef") and its pronunciation dictionary.
struct SpeechModel {
    QString AcousticModel;
    QString Dictionary;
    QString Error;  // not empty: no usable model there, and why
};

// The model in `folder`: the folder itself or its first subfolder holding
// "mdef", and the first "*.dict" file of the folder or of that subfolder.
// With `folder` empty: the folder named by VERSEWELL_SPEECH_MODEL, else
// Debian's English model (/usr/share/pocketsphinx/model/en-us).
//   "/usr/share/pocketsphinx/model/en-us" -> {".../en-us/en-us", ".../en-us/cmudict-en-us.dict"}
SpeechModel FindSpeechModel(const QString& folder = {});

} // namespace versewell

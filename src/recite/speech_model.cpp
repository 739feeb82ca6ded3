// SPDX-License-Identifier: GPL-3.0-or-later
#include "recite/speech_model.h"

#include <QDir>
#include <QFileInfo>

namespace versewell {

namespace {

// Returns the full path of the alphabetically first "*.dict" file directly inside `dir`, or an
// empty string when there is none. Subfolders are not searched.
QString FirstDictionary(const QDir& dir)
{
    const QStringList names = dir.entryList({QStringLiteral("*.dict")}, QDir::Files, QDir::Name);
    return names.isEmpty() ? QString() : dir.filePath(names.first());
}

} // namespace

// The folder is chosen from the argument first, then VERSEWELL_SPEECH_MODEL, then the built-in
// path. An environment variable that is set but empty counts as unset.
SpeechModel FindSpeechModel(const QString& folder)
{
    QString chosen = folder;
    if (chosen.isEmpty())
        chosen = qEnvironmentVariable("VERSEWELL_SPEECH_MODEL");
    if (chosen.isEmpty())
        chosen = QStringLiteral("/usr/share/pocketsphinx/model/en-us");

    SpeechModel model;
    const QDir dir(chosen);
    if (!dir.exists()) {
        model.Error = QStringLiteral("There is no speech model in %1 (Debian's is the package pocketsphinx-en-us).")
                          .arg(QDir::toNativeSeparators(chosen));
        return model;
    }
    if (QFileInfo::exists(dir.filePath(QStringLiteral("mdef")))) {
        model.AcousticModel = dir.absolutePath();
    } else {
        // Subfolders are tried in name order, and the first one holding "mdef" is taken.
        for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            if (QFileInfo::exists(dir.filePath(sub + QStringLiteral("/mdef")))) {
                model.AcousticModel = dir.absoluteFilePath(sub);
                break;
            }
        }
    }
    // A dictionary in the top folder wins over one in the acoustic subfolder. The subfolder is
    // searched only when the top folder has none.
    model.Dictionary = FirstDictionary(dir);
    if (model.Dictionary.isEmpty() && !model.AcousticModel.isEmpty())
        model.Dictionary = FirstDictionary(QDir(model.AcousticModel));
    // One of the two paths can still be filled in when Error is set, so callers must test Error
    // rather than the paths.
    if (model.AcousticModel.isEmpty() || model.Dictionary.isEmpty())
        model.Error = QStringLiteral("%1 holds no pocketsphinx model (a folder with \"mdef\") and dictionary (a \".dict\" file).")
                          .arg(QDir::toNativeSeparators(chosen));
    return model;
}

} // namespace versewell

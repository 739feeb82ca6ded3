// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/drill_record.h"

#include "engine/style_marks.h"
#include "engine/utf.h"
#include "engine/word_rule.h"

#include <QCryptographicHash>

#include <utility>

namespace versewell {

std::string TextHash(std::u16string_view text)
{
    // The UTF-16 text is hashed as UTF-8 bytes and hex-encoded.
    const std::string bytes = WideToUtf8(text);
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

std::string StoredTextHash(std::u16string stored)
{
    return TextHash(WithoutStyleMarks(std::move(stored)));
}

std::string UtcStamp(const QDateTime& when)
{
    // The time is turned to UTC before formatting, so the closing Z holds whatever the local time
    // zone is.
    return when.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toStdString();
}

ProgressRecord RecordOf(const DrillStart& start, const char* drill, const QDateTime& ended)
{
    ProgressRecord record;
    record.Title = WideToUtf8(start.Title);
    record.Hash = start.Hash;
    record.Part = start.Part;
    // Records made here always use the text's own line numbering, the kind that carried drills
    // accept.
    record.Numbering = kNumberedByText;
    record.WordRule = kWordRule;
    record.When = UtcStamp(ended);
    record.Drill = drill;
    record.Mode = start.Mode;
    record.Amount = start.Amount;
    // secsTo counts whole seconds. An end before the start would give a negative count, which is
    // raised to 0.
    record.Seconds = static_cast<int>(std::max<qint64>(0, start.Started.secsTo(ended)));
    return record;
}

} // namespace versewell

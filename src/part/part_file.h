// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "part/text_part.h"

#include <QString>

#include <map>
#include <string>

namespace versewell {

// The part each text was last practised in, with build-up or not.
struct StoredPart {
    TextPart Part;
    bool BuildUp = false;
    bool operator==(const StoredPart&) const = default;
};

// DataFolder()/parts.dat
QString PartsPath();

// What reading the file found: the parts by title (UTF-8), and the damage
// as told to the learner (empty when the file read whole or is missing).
struct PartsRead {
    std::map<std::string, StoredPart> Parts;
    QString Problem;
};

// parts.dat: one row per text practised in a part, in the table file format
// with the fields title (memo, UTF-8), lines (memo, as PartToText writes it),
// buildup (boolean) and numbering (integer, 1: the text's own lines). A text
// shown whole has no row. Rows of earlier versions have no numbering: they
// counted the wrapped view's lines, its empty first line being 1, and are
// read one line lower (exact where no line before the part was wrapped).
//
// Every store reads the file, changes the text's row and writes the whole
// file anew beside the old one and renames it over it, so the file holds the
// old rows or the new ones, never half of them. A file that cannot be read
// completely is copied aside first ("parts-unreadable-YYYYMMDD-HHMMSS.dat")
// and the rows read before the damage are kept; when no copy can be made the
// damaged file is left alone and the store fails. A row whose lines cannot
// be read counts as the whole text.
class PartFile {
public:
    explicit PartFile(QString path);

    PartsRead Read() const;
    StoredPart Find(const std::string& title) const;
    // Empty when stored; else what went wrong, as told to the learner.
    QString Store(const std::string& title, const StoredPart& part);
    QString Path() const { return path_; }

private:
    QString path_;
};

} // namespace versewell

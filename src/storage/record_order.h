// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "storage/field_type.h"
#include "storage/table_record.h"

#include <QCollator>
#include <QString>
#include <vector>

namespace versewell {

enum class CompareKind { CS, CIS, BIN };

struct SortKey {
    int Field = 0;             // index into the definitions
    bool Descending = false;
    CompareKind Kind = CompareKind::CS;
};

// Parses an IndexFieldNames text against the definitions.
//   "title"              -> {title, ascending, CS}
//   " title DESC ; text BIN CIS"  -> fails: two kinds for one key
//   "title desc, text cis"        -> {title, desc, CS}, {text, asc, CIS}
// An empty or blank text gives no keys. Throws TableError "Invalid
// IndexFieldNames format!" for a repeated or unknown modifier, an empty key or
// a stray token, and "Field <name> not found" for an unknown field name.
std::vector<SortKey> ParseIndexFieldNames(const QString& text, const std::vector<TFieldDef>& defs);

// Orders records by sort keys. Text (memo, string, wide string) is decoded
// from UTF-8 and compared linguistically under the user's locale, with
// punctuation significant; "CS" puts case last, lower case first
// (an < An < and), "CIS" ignores case, "BIN" compares bytes unsigned.
// Null is smaller than any value.
class RecordOrder {
public:
    RecordOrder(std::vector<SortKey> keys, std::vector<TFieldDef> defs);

    // <0, 0, >0 as a sorts before, with or after b.
    int Compare(const TableRecord& a, const TableRecord& b) const;
    // The positions of the records in sorted order, decoding every text once.
    std::vector<std::size_t> SortedOrder(const std::vector<TableRecord>& records) const;

    const std::vector<SortKey>& Keys() const { return keys_; }

private:
    int CompareValue(const SortKey& key, const TableValue& a, const TableValue& b) const;
    int CompareText(CompareKind kind, const QString& a, const QString& b) const;
    QString DecodeText(TFieldType type, const QByteArray& bytes) const;

    std::vector<SortKey> keys_;
    std::vector<TFieldDef> defs_;
    QCollator caseSensitive_;
    QCollator caseInsensitive_;
};

// The locale whose rules order titles: the user's, or English when the
// process runs under the neutral "C" locale (which has no collation rules).
QLocale CollationLocale();

} // namespace versewell

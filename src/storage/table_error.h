// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>
#include <string>

namespace versewell {

// Every failure of the memory table and of its file reader and writer.
// what() is the exact message text the program shows for it, for example
// "Dataset not in edit or insert mode" or "Stream read error".
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message of AddFieldDefinition (and of a file that declares such a
// field) for a type the table does not hold.
inline constexpr const char* kUnsupportedFieldTypeMessage =
    "Field type is not supported by TMemoryTable. \r"
    "Valid types is String, WideString, Smallint, Integer, Word, Boolean, Largeint, Float, "
    "Currency, Date, Time, DateTime, Blob, Memo, Guid, Bcd, FmtBcd, Bytes, VarBytes, Variant";

inline constexpr const char* kStreamReadError = "Stream read error";

} // namespace versewell

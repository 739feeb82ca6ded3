// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <optional>
#include <vector>

namespace versewell {

// One value slot: empty while the value is null, otherwise the value in the
// byte form the table file stores for its type (a memo's text bytes, an
// integer's 4 bytes little-endian, a boolean's 16-bit word). A variant keeps
// its value bytes followed by its 16-bit sub-type code.
using TableValue = std::optional<QByteArray>;

// One record: a slot per field definition, in definition order.
using TableRecord = std::vector<TableValue>;

} // namespace versewell

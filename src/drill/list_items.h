// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace versewell {

// The pieces of the comma lists a progress file keeps ("3,17", "3.2,17.1",
// "1-12>2"), read the same way everywhere.

// `item` without the blanks around it: " 3.2 " -> "3.2".
std::string_view TrimmedItem(std::string_view item);

// A positive whole number of at most nine digits filling `text`, else 0
// (a damaged field): "17" -> 17; "0", "-3", "1x", "", "1234567890" -> 0.
int PositiveNumber(std::string_view text);

} // namespace versewell

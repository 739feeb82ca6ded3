// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progress_record.h"

namespace versewell {

// Stored as these exact texts in each record's Drill field.
const char* const kDrillFirstLetters = "first letters";
const char* const kDrillWriteOut = "write out";

} // namespace versewell

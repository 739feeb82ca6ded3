// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/view_state.h"

namespace versewell {

// The upper end of the amount bar for the current mode (the lower end is
// always 1): 10 outside Beginnings; in Beginnings the largest number of tokens
// in one line, counted as the NUL characters of each PlainLines entry, and 1
// when every line is empty.
//   Beginnings, PlainLines {"a\0b\0", "", "c\0d\0e\0"} -> 3
int AmountRangeMax(const ViewState& state);

} // namespace versewell

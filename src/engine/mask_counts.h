// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/view_state.h"

#include <cstddef>
#include <string>

namespace versewell {

// The second number of the counter: the set MaskFlags; 0 in ShowAll;
// BeginningsMaskedCount in Beginnings; every entry of Words in FirstLetter.
std::size_t MaskedWordCount(const ViewState& state);

// The counter's caption: entries of Words (line markers included), "/", the
// masked count, one blank.   57 entries, 17 masked -> "57/17 "
std::string MaskCountsCaption(const ViewState& state);

} // namespace versewell

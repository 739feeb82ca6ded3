// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>

namespace versewell {

// The bytes of resources/default_collection/texts.dat, embedded at build time.
extern const unsigned char kDefaultTextsDat[];
extern const std::size_t kDefaultTextsDatSize;

} // namespace versewell

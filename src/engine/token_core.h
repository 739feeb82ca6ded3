#pragma once
#include <cstddef>
#include <string_view>

namespace versewell {

// Where the word of a token lies, found in one pass over its bytes. A token
// as SplitText makes it is separators, one run of word bytes (its core) and
// separators; the masking modes change only the core.
//   "·(Hi),"  -> begin 2, end 4, single, ascii, no digit
//   "3rd·"    -> begin 0, end 3, single, ascii, digit
//   "a-b"     -> begin 0, end 1, not single (a second run "b" follows)
//   "·,"      -> begin == end == 2: no core
struct TokenCore {
    std::size_t begin = 0; // first byte of the first run of word bytes (size when none)
    std::size_t end = 0;   // one past that run
    bool single = false;   // no word byte after `end`: the run is the only one
    bool ascii = false;    // every byte of the run is below 0x80
    bool digit = false;    // the run holds a digit 0-9

    bool Empty() const { return begin == end; }
};

TokenCore FindCore(std::string_view token);

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/list_items.h"

#include <charconv>

namespace versewell {

std::string_view TrimmedItem(std::string_view item)
{
    while (!item.empty() && item.front() == ' ')
        item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ')
        item.remove_suffix(1);
    return item;
}

int PositiveNumber(std::string_view text)
{
    // Nine digits always fit in an int, so from_chars cannot overflow here; a longer field is
    // refused before parsing.
    if (text.empty() || text.size() > 9)
        return 0;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A field counts only when every character was read and the value is above zero: "-3" parses
    // but fails value > 0, and "1x" stops short of the end.
    return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : 0;
}

} // namespace versewell

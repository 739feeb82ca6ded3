#include "engine/amount_range.h"

#include <algorithm>

namespace versewell {

int AmountRangeMax(const ViewState& state)
{
    if (!state.BeginningsOn) return 10;
    std::ptrdiff_t most = 0;
    for (const std::string& entry : state.PlainLines)
        most = std::max(most, std::count(entry.begin(), entry.end(), '\0'));
    return most == 0 ? 1 : static_cast<int>(most);
}

} // namespace versewell

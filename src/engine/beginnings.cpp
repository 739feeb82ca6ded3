#include "engine/beginnings.h"

#include "engine/masking.h"

#include <string_view>

namespace versewell {

int BeginningsLimit(int amount) { return amount == 30 ? 1000 : amount; }

void ApplyBeginnings(ViewState& state)
{
    const long long limit = BeginningsLimit(state.Amount);
    int count = 0;
    std::string rebuilt;
    for (std::string& entry : state.BeginningLines) {
        // First pass: is any token at or beyond the limit?
        long long tokens = 0;
        const std::size_t n = entry.size();
        for (std::size_t p = 0; p < n;) {
            while (p < n && entry[p] == '\0') ++p;
            if (p == n) break;
            while (p < n && entry[p] != '\0') ++p;
            ++tokens;
        }
        if (tokens <= limit) continue;

        rebuilt.clear();
        long long index = 0;
        for (std::size_t p = 0; p < n;) {
            while (p < n && entry[p] == '\0') ++p;
            if (p == n) break;
            const std::size_t start = p;
            while (p < n && entry[p] != '\0') ++p;
            const std::string_view token(entry.data() + start, p - start);
            if (index >= limit) {
                AppendLetterMask(rebuilt, token, true, true, state.HideFirstLetter);
                ++count;
            } else {
                rebuilt.append(token);
            }
            rebuilt.push_back('\0');
            ++index;
        }
        entry.swap(rebuilt);
    }
    state.BeginningsMaskedCount = count;
}

} // namespace versewell

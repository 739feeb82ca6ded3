// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/beginnings.h"

#include "engine/masking.h"
#include "engine/string_manager.h"

#include <cstring>
#include <string_view>

namespace versewell {

namespace {

// The literal rewrite: split on NUL (empty items dropped), mask the tokens
// from `limit` on, join again with a NUL after each token.
int RewriteLine(std::string& entry, long long limit, bool hideFirstLetter, std::string& rebuilt)
{
    const auto tokens = TStringManager::SplitBy(entry, ByteSet::Of(std::string_view("\0", 1)));
    if (static_cast<long long>(tokens.size()) <= limit) return 0;
    int count = 0;
    rebuilt.clear();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (static_cast<long long>(i) >= limit) {
            AppendLetterMask(rebuilt, tokens[i], true, true, hideFirstLetter);
            ++count;
        } else {
            rebuilt.append(tokens[i]);
        }
        rebuilt.push_back('\0');
    }
    entry.swap(rebuilt);
    return count;
}

} // namespace

int BeginningsLimit(int amount) { return amount == 30 ? 1000 : amount; }

void ApplyBeginnings(ViewState& state)
{
    const long long limit = BeginningsLimit(state.Amount);
    int count = 0;
    std::string rebuilt;
    for (std::string& entry : state.BeginningLines) {
        if (entry.empty()) continue;
        // As composed, an entry is tokens each followed by one NUL: the tokens
        // before the limit are kept as they are and only the rest is masked,
        // in one pass. Tokens that keep their length (ASCII words) are dashed
        // where they are; from the first one that may not, the rest of the
        // entry is rebuilt. Anything else (empty items, no final NUL) takes
        // the literal path, which comes to the same whether or not some
        // tokens were dashed already, since dashed tokens stay as they are.
        bool regular = entry.back() == '\0';
        bool rebuilding = false;
        int lineCount = 0;
        const std::size_t n = entry.size();
        std::size_t p = 0;
        for (long long index = 0; regular && p < n; ++index) {
            // The entry ends with a NUL, so this finds one.
            const std::size_t end = static_cast<std::size_t>(
                static_cast<const char*>(std::memchr(entry.data() + p, '\0', n - p)) - entry.data());
            if (end == p) {
                regular = false;
                break;
            }
            if (index >= limit) {
                if (!rebuilding && !DashLettersInPlace(entry.data() + p, end - p, state.HideFirstLetter)) {
                    rebuilding = true;
                    rebuilt.assign(entry, 0, p);
                }
                if (rebuilding) {
                    AppendLetterMask(rebuilt, std::string_view(entry.data() + p, end - p), true, true,
                                     state.HideFirstLetter);
                    rebuilt.push_back('\0');
                }
                ++lineCount;
            }
            p = end + 1;
        }
        if (!regular) {
            count += RewriteLine(entry, limit, state.HideFirstLetter, rebuilt);
            continue;
        }
        if (rebuilding) entry.swap(rebuilt);
        count += lineCount;
    }
    state.BeginningsMaskedCount = count;
}

} // namespace versewell

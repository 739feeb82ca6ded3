// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/line_ties.h"

#include <algorithm>
#include <climits>

namespace versewell {

namespace {

using Pair = std::pair<int, int>;

constexpr std::int64_t kTieCells = std::int64_t{1} << 18;
constexpr int kUnitWords = 256;
constexpr int kMostTyped = 40000;  // keeps the scores within an int

// Where the last match stands, seen from a place in the table: on another
// typed line (or none); just before, in the text; on the current text line
// with text words left out since; on an earlier text line (the next match of
// this typed line is a jump).
enum State { Free = 0, Adjacent = 1, SameLine = 2, Jumped = 3 };

class Relayer {
public:
    Relayer(const LinedWords& text, const LinedWords& typed, std::vector<int>& table)
        : text_(text), typed_(typed), table_(table)
    {
    }

    // Lays the matches of the stretch between `prev` and `next` (when there
    // are such) anew into `out`; false when it is too large to.
    bool Relay(bool hasPrev, Pair prev, bool hasNext, Pair next, const std::vector<Pair>& inside, std::vector<Pair>& out)
    {
        const int n = static_cast<int>(text_.Ids.size()), m = static_cast<int>(typed_.Ids.size());
        textFrom_ = hasPrev ? prev.first + 1 : 0;
        typedFrom_ = hasPrev ? prev.second + 1 : 0;
        int i1 = hasNext ? next.first : n;
        const int j1 = hasNext ? next.second : m;
        hasNext_ = hasNext;
        next_ = next;
        const int cols = j1 - typedFrom_;
        if (inside.empty() || cols > kMostTyped)
            return false;
        // Every word of the stretch matched, in step: no other way to lay it.
        if (static_cast<int>(inside.size()) == cols && i1 - textFrom_ == cols) {
            out.insert(out.end(), inside.begin(), inside.end());
            return true;
        }
        if (std::int64_t{i1 - textFrom_ + 1} * (cols + 1) > kTieCells) {
            // Only text words near those matched can take the matches over.
            const int lo = inside.front().first, hi = inside.back().first + 1;
            const int rows = static_cast<int>(kTieCells / (cols + 1)) - 1;
            if (hi - lo > rows)
                return false;
            const int slack = (rows - (hi - lo)) / 2;
            textFrom_ = std::max(textFrom_, lo - slack);
            i1 = std::min(i1, hi + slack);
        }
        rows_ = i1 - textFrom_;
        cols_ = cols;
        Fill();
        int state = Free;
        if (hasPrev && typedFrom_ < m && typed_.LineOf(typedFrom_) == typed_.LineOf(prev.second))
            state = textFrom_ == prev.first + 1 ? Adjacent : text_.LineOf(textFrom_) == text_.LineOf(prev.first) ? SameLine : Jumped;
        Walk(state, out);
        return true;
    }

private:
    // The line of text word i0 + i, of typed word j0 + j; -1 past the end.
    int TextLine(int i) const
    {
        const int at = textFrom_ + i;
        return at < 0 || at >= static_cast<int>(text_.Ids.size()) ? -1 : text_.LineOf(at);
    }
    int TypedLine(int j) const
    {
        const int at = typedFrom_ + j;
        return at >= static_cast<int>(typed_.Ids.size()) ? -1 : typed_.LineOf(at);
    }
    bool Same(int i, int j) const
    {
        return text_.Ids[static_cast<std::size_t>(textFrom_ + i)] == typed_.Ids[static_cast<std::size_t>(typedFrom_ + j)];
    }
    int SkipText(int state, int i) const
    {
        switch (state) {
        case Adjacent: return TextLine(i - 1) == TextLine(i + 1) ? SameLine : Jumped;
        case SameLine: return TextLine(i) == TextLine(i + 1) ? SameLine : Jumped;
        default: return state;
        }
    }
    int SkipTyped(int state, int j) const { return TypedLine(j + 1) == TypedLine(j) ? state : Free; }
    int AfterMatch(int j) const { return TypedLine(j + 1) == TypedLine(j) ? Adjacent : Free; }
    std::size_t At(int i, int j, int state) const
    {
        return (static_cast<std::size_t>(i) * static_cast<std::size_t>(cols_ + 1) + static_cast<std::size_t>(j)) * 4 +
               static_cast<std::size_t>(state);
    }
    // The jump to the match after the stretch, if any.
    int Last(int state) const
    {
        if (!hasNext_)
            return 0;
        switch (state) {
        case Adjacent:
            return next_.first != textFrom_ + rows_ && text_.LineOf(next_.first) != TextLine(rows_ - 1) ? -1 : 0;
        case SameLine: return text_.LineOf(next_.first) != TextLine(rows_) ? -1 : 0;
        case Jumped: return -1;
        default: return 0;
        }
    }

    // The best score from each place and state to the end: a match counts
    // more than every jump together.
    void Fill()
    {
        big_ = cols_ + 2;
        table_.resize(static_cast<std::size_t>(rows_ + 1) * static_cast<std::size_t>(cols_ + 1) * 4);
        for (int i = rows_; i >= 0; --i)
            for (int j = cols_; j >= 0; --j)
                for (int s = 0; s < 4; ++s)
                    table_[At(i, j, s)] = Best(i, j, s, nullptr);
    }

    // The best score from (i, j, s); `choice` gets the way that reaches it
    // first in the order match, leave the typed word out, leave the text word out.
    int Best(int i, int j, int s, int* choice) const
    {
        if (i == rows_ && j == cols_) {
            if (choice)
                *choice = -1;
            return Last(s);
        }
        int best = INT_MIN, way = -1;
        if (i < rows_ && j < cols_ && Same(i, j)) {
            best = big_ - (s == Jumped ? 1 : 0) + table_[At(i + 1, j + 1, AfterMatch(j))];
            way = 0;
        }
        if (j < cols_) {
            const int v = table_[At(i, j + 1, SkipTyped(s, j))];
            if (v > best) {
                best = v;
                way = 1;
            }
        }
        if (i < rows_) {
            const int v = table_[At(i + 1, j, SkipText(s, i))];
            if (v > best) {
                best = v;
                way = 2;
            }
        }
        if (choice)
            *choice = way;
        return best;
    }

    void Walk(int state, std::vector<Pair>& out) const
    {
        int i = 0, j = 0;
        for (;;) {
            int way = -1;
            Best(i, j, state, &way);
            if (way == 0) {
                out.push_back({textFrom_ + i, typedFrom_ + j});
                state = AfterMatch(j);
                ++i;
                ++j;
            } else if (way == 1) {
                state = SkipTyped(state, j);
                ++j;
            } else if (way == 2) {
                state = SkipText(state, i);
                ++i;
            } else {
                return;
            }
        }
    }

    const LinedWords& text_;
    const LinedWords& typed_;
    std::vector<int>& table_;
    int textFrom_ = 0, typedFrom_ = 0, rows_ = 0, cols_ = 0, big_ = 0;
    bool hasNext_ = false;
    Pair next_;
};

} // namespace

void KeepTypedLinesTogether(const LinedWords& text, const LinedWords& typed, std::vector<Pair>& matches, std::vector<int>& table)
{
    const int m = static_cast<int>(typed.Ids.size());
    Relayer relayer(text, typed, table);
    std::vector<Pair> out;
    out.reserve(matches.size());
    std::vector<Pair> rest(matches.rbegin(), matches.rend());  // the next one last
    std::vector<Pair> inside;
    for (int s = 0; s < m;) {
        int e = s + 1;
        while (e < m && typed.LineOf(e) == typed.LineOf(s) && e - s < kUnitWords)
            ++e;
        // The stretch runs from the last match before the unit to the first
        // after it; matches laid beyond the unit before come back into play.
        while (!out.empty() && out.back().second >= s) {
            rest.push_back(out.back());
            out.pop_back();
        }
        inside.clear();
        while (!rest.empty() && rest.back().second < e) {
            inside.push_back(rest.back());
            rest.pop_back();
        }
        const bool hasPrev = !out.empty(), hasNext = !rest.empty();
        if (!relayer.Relay(hasPrev, hasPrev ? out.back() : Pair{}, hasNext, hasNext ? rest.back() : Pair{}, inside, out))
            out.insert(out.end(), inside.begin(), inside.end());
        s = e;
    }
    out.insert(out.end(), rest.rbegin(), rest.rend());
    matches.swap(out);
}

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/anchored_alignment.h"

#include "drill/common_subsequence.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace versewell {

namespace {

using Pair = std::pair<int, int>;  // text index, typed index

// Stretches up to this many cells (text words x typed words) are aligned by
// an exact longest common subsequence when they have no anchors.
constexpr std::int64_t kExactCells = std::int64_t{1} << 28;
// Below this size a stretch is aligned exactly without looking for anchors.
constexpr std::int64_t kSmallCells = 4096;

struct Range {
    int a0, a1, b0, b1;
};

class Aligner {
public:
    Aligner(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, std::vector<Pair>& matches,
            SubsequenceMemory& memory)
        : a_(a), b_(b), matches_(matches), memory_(memory)
    {
    }

    void Match()
    {
        const int n = static_cast<int>(a_.size()), m = static_cast<int>(b_.size());
        matches_.clear();
        matches_.reserve(static_cast<std::size_t>(std::min(n, m)));
        int i = 0, j = 0;
        while (i < n && j < m) {
            if (a_[static_cast<std::size_t>(i)] == b_[static_cast<std::size_t>(j)]) {
                matches_.push_back({i++, j++});
                continue;
            }
            Pair again = Resync(i, j);
            if (again.first < 0)
                again = FarResync(i, j);
            if (again.first < 0) {
                Align({i, n, j, m});
                break;
            }
            Align({i, again.first, j, again.second});
            i = again.first;
            j = again.second;
        }
    }

private:
    static constexpr int kWindow = 32;
    // Words that must agree after a difference: fewer would let a text of few
    // distinct words agree by chance.
    static constexpr int kAgree = 6;
    static constexpr int kFar = 4096;

    // kAgree words (fewer at the very end) that agree from (x, y) on.
    bool AgreeAt(int x, int y) const
    {
        const int n = static_cast<int>(a_.size()), m = static_cast<int>(b_.size());
        const int run = std::min({kAgree, n - x, m - y});
        if (run <= 0)
            return false;
        for (int k = 0; k < run; ++k)
            if (a_[static_cast<std::size_t>(x + k)] != b_[static_cast<std::size_t>(y + k)])
                return false;
        return true;
    }

    // The nearest place after a difference at (i, j) where the words agree
    // again, nearest by the words skipped on both sides; (-1, -1) when none
    // lies within the window.
    Pair Resync(int i, int j) const
    {
        for (int s = 1; s <= 2 * kWindow; ++s)
            for (int d = std::max(0, s - kWindow); d <= std::min(s, kWindow); ++d)
                if (AgreeAt(i + d, j + s - d))
                    return {i + d, j + s - d};
        return {-1, -1};
    }

    // Beyond the window (a passage left out or added): the first run of
    // kAgree words that occurs once in each of the next kFar words.
    Pair FarResync(int i, int j)
    {
        const int n = static_cast<int>(a_.size()), m = static_cast<int>(b_.size());
        const std::vector<Pair> anchors = Anchors({i, std::min(n, i + kFar), j, std::min(m, j + kFar)}, kAgree);
        return anchors.empty() ? Pair{-1, -1} : anchors.front();
    }

    // Aligns a stretch after every match found so far; its matches are
    // put in order at once, so the whole list stays in order.
    void Align(Range r)
    {
        const std::size_t from = matches_.size();
        todo_.assign(1, r);
        while (!todo_.empty()) {
            const Range next = todo_.back();
            todo_.pop_back();
            Stretch(next, todo_);
        }
        std::sort(matches_.begin() + static_cast<std::ptrdiff_t>(from), matches_.end());
    }

    void Stretch(Range r, std::vector<Range>& todo)
    {
        while (r.a0 < r.a1 && r.b0 < r.b1 && a_[r.a0] == b_[r.b0])
            matches_.push_back({r.a0++, r.b0++});
        while (r.a0 < r.a1 && r.b0 < r.b1 && a_[r.a1 - 1] == b_[r.b1 - 1])
            matches_.push_back({--r.a1, --r.b1});
        if (r.a0 == r.a1 || r.b0 == r.b1)
            return;
        const std::int64_t cells = std::int64_t{r.a1 - r.a0} * (r.b1 - r.b0);
        if (cells > kSmallCells) {
            // Runs of three anchor ordinary text; a text of few distinct
            // words needs longer runs to find ones that occur once.
            std::vector<Pair> anchors;
            const int shorter = std::min(r.a1 - r.a0, r.b1 - r.b0);
            for (const int run : {3, 8, 1}) {
                std::vector<Pair> found = Anchors(r, run);
                if (found.size() > anchors.size())
                    anchors = std::move(found);
                if (static_cast<int>(anchors.size()) * 32 >= shorter)
                    break;
            }
            if (!anchors.empty()) {
                int a = r.a0, b = r.b0;
                for (const Pair& p : anchors) {
                    matches_.push_back(p);
                    todo.push_back({a, p.first, b, p.second});
                    a = p.first + 1;
                    b = p.second + 1;
                }
                todo.push_back({a, r.a1, b, r.b1});
                return;
            }
        }
        if (cells <= kExactCells)
            Exact(r);
    }

    std::uint64_t Key(const std::vector<std::uint32_t>& w, int i, int run) const
    {
        std::uint64_t key = 0;
        for (int k = 0; k < run; ++k)
            key = key * 0x9E3779B97F4A7C15ULL + w[static_cast<std::size_t>(i + k)] + 1;
        return key;
    }

    // Runs of `run` words that occur once in each side of the stretch, the
    // longest chain of them in order on both sides, as pairs of their first
    // words.
    std::vector<Pair> Anchors(const Range& r, int run)
    {
        struct Seen {
            int countA = 0, countB = 0, posA = 0, posB = 0;
        };
        std::unordered_map<std::uint64_t, Seen> seen;
        seen.reserve(static_cast<std::size_t>(r.a1 - r.a0));
        for (int i = r.a0; i + run <= r.a1; ++i) {
            Seen& s = seen[Key(a_, i, run)];
            ++s.countA;
            s.posA = i;
        }
        for (int j = r.b0; j + run <= r.b1; ++j) {
            const auto it = seen.find(Key(b_, j, run));
            if (it != seen.end()) {
                ++it->second.countB;
                it->second.posB = j;
            }
        }
        std::vector<Pair> candidates;
        for (int i = r.a0; i + run <= r.a1; ++i) {
            const Seen& s = seen[Key(a_, i, run)];
            if (s.countA == 1 && s.countB == 1 && std::equal(a_.begin() + i, a_.begin() + i + run, b_.begin() + s.posB))
                candidates.push_back({i, s.posB});
        }
        return LongestChain(candidates);
    }

    // The longest subsequence of candidates (ordered by text index) whose
    // typed indexes rise too: patience sorting.
    static std::vector<Pair> LongestChain(const std::vector<Pair>& candidates)
    {
        std::vector<int> tails;  // index into candidates of the smallest tail of each length
        std::vector<int> previous(candidates.size(), -1);
        for (int k = 0; k < static_cast<int>(candidates.size()); ++k) {
            const int b = candidates[static_cast<std::size_t>(k)].second;
            const auto at = std::lower_bound(tails.begin(), tails.end(), b, [&](int t, int value) {
                return candidates[static_cast<std::size_t>(t)].second < value;
            });
            if (at != tails.begin())
                previous[static_cast<std::size_t>(k)] = *(at - 1);
            if (at == tails.end())
                tails.push_back(k);
            else
                *at = k;
        }
        std::vector<Pair> chain;
        for (int k = tails.empty() ? -1 : tails.back(); k >= 0; k = previous[static_cast<std::size_t>(k)])
            chain.push_back(candidates[static_cast<std::size_t>(k)]);
        std::reverse(chain.begin(), chain.end());
        return chain;
    }

    void Exact(const Range& r)
    {
        LongestCommonSubsequence(a_, b_, r.a0, r.a1, r.b0, r.b1, matches_, memory_);
    }

    const std::vector<std::uint32_t>& a_;
    const std::vector<std::uint32_t>& b_;
    std::vector<Pair>& matches_;
    SubsequenceMemory& memory_;
    std::vector<Range> todo_;
};

} // namespace

void AnchoredMatches(const std::vector<std::uint32_t>& text, const std::vector<std::uint32_t>& typed,
                     std::vector<std::pair<int, int>>& matches, SubsequenceMemory& memory)
{
    Aligner(text, typed, matches, memory).Match();
}

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/common_subsequence.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <unordered_map>

namespace versewell {

namespace {

using Pair = std::pair<int, int>;
__extension__ typedef unsigned __int128 Wide;  // a sum with its carry

// Stretches up to this many cells are solved by the full table.
constexpr std::int64_t kTableCells = 4096;
// A word of b that occurs this often in a stretch keeps a whole bit mask;
// rarer ones set their few bits in a scratch row for each row of a.
constexpr int kDenseCount = 64;

class Solver {
public:
    Solver(SubsequenceMemory& memory, int numbers, std::vector<Pair>& out, int a0, int b0)
        : m_(memory), out_(out), aFrom_(a0), bFrom_(b0)
    {
        m_.Count.assign(static_cast<std::size_t>(numbers), 0);
        m_.Slot.assign(static_cast<std::size_t>(numbers), -1);
        m_.Offset.assign(static_cast<std::size_t>(numbers), 0);
    }

    // The stretch A[a0, a1) x B[b0, b1), in the renumbered words; `known`
    // its subsequence's length when the halving above found it (else -1).
    void Solve(int a0, int a1, int b0, int b1, int known = -1)
    {
        const std::vector<int>& A = m_.A;
        const std::vector<int>& B = m_.B;
        while (a0 < a1 && b0 < b1 && A[static_cast<std::size_t>(a0)] == B[static_cast<std::size_t>(b0)]) {
            Push(a0++, b0++);
            --known;
        }
        int tail = 0;
        while (a0 < a1 - tail && b0 < b1 - tail &&
               A[static_cast<std::size_t>(a1 - 1 - tail)] == B[static_cast<std::size_t>(b1 - 1 - tail)])
            ++tail;
        a1 -= tail;
        b1 -= tail;
        known -= tail;
        const int outerBelow = below_, outerAbove = above_;
        if (known >= 0) {
            // Its best alignments leave out (a1 - a0) - known of its text
            // words and (b1 - b0) - known of its typed ones: a narrower band.
            below_ = std::min(below_, b0 - a0 + (b1 - b0) - known);
            above_ = std::min(above_, a0 - b0 + (a1 - a0) - known);
        }
        if (a0 < a1 && b0 < b1) {
            if (a1 - a0 == 1) {
                for (int j = b0; j < b1; ++j)
                    if (B[static_cast<std::size_t>(j)] == A[static_cast<std::size_t>(a0)]) {
                        Push(a0, j);
                        break;
                    }
            } else if (b1 - b0 == 1) {
                for (int i = a0; i < a1; ++i)
                    if (A[static_cast<std::size_t>(i)] == B[static_cast<std::size_t>(b0)]) {
                        Push(i, b0);
                        break;
                    }
            } else if (std::int64_t{a1 - a0} * (b1 - b0) <= kTableCells) {
                Table(a0, a1, b0, b1);
            } else if (Fits(a0, a1, b0, b1)) {
                Direct(a0, a1, b0, b1);
            } else {
                const int mid = a0 + (a1 - a0) / 2;
                const int len = b1 - b0;
                Prepare(b0, b1, false);
                Rows(a0, mid, b0, len, false, m_.Forward);
                Release();
                Prepare(b0, b1, true);
                Rows(mid, a1, b0, len, true, m_.Backward);
                Release();
                // Where the lower half's words of b begin: the most common
                // words on both sides, and of equals the latest, so that the
                // upper rows (the earlier words of a) take what they can.
                int split = 0, best = -1;
                for (int j = 0; j <= len; ++j) {
                    const int sum = m_.Forward[static_cast<std::size_t>(j)] + m_.Backward[static_cast<std::size_t>(len - j)];
                    if (sum >= best) {
                        best = sum;
                        split = j;
                    }
                }
                const int upper = m_.Forward[static_cast<std::size_t>(split)];
                const int lower = m_.Backward[static_cast<std::size_t>(len - split)];
                Solve(a0, mid, b0, b0 + split, upper);
                Solve(mid, a1, b0 + split, b1, lower);
            }
        }
        below_ = outerBelow;
        above_ = outerAbove;
        for (int k = 0; k < tail; ++k)
            Push(a1 + k, b1 + k);
    }

private:
    void Push(int i, int j) { out_.push_back({aFrom_ + i, bFrom_ + j}); }

    int Words(int len) const { return (len + 63) >> 6; }

    // The bit masks of B[b0, b1): bit j (from b0, or from b1 - 1 backwards)
    // is set in the mask of the word at that place.
    void Prepare(int b0, int b1, bool reversed)
    {
        const int words = Words(b1 - b0);
        m_.Touched.clear();
        for (int p = b0; p < b1; ++p) {
            const int id = m_.B[static_cast<std::size_t>(p)];
            if (m_.Count[static_cast<std::size_t>(id)]++ == 0)
                m_.Touched.push_back(id);
        }
        int dense = 0, sparse = 0;
        for (const int id : m_.Touched) {
            const int count = m_.Count[static_cast<std::size_t>(id)];
            if (count >= kDenseCount) {
                m_.Slot[static_cast<std::size_t>(id)] = dense++;
            } else {
                m_.Offset[static_cast<std::size_t>(id)] = sparse;
                sparse += count;
            }
        }
        m_.Dense.assign(static_cast<std::size_t>(dense) * static_cast<std::size_t>(words), 0);
        m_.Bits.resize(static_cast<std::size_t>(sparse));
        for (int p = b0; p < b1; ++p) {
            const int id = m_.B[static_cast<std::size_t>(p)];
            const int bit = reversed ? b1 - 1 - p : p - b0;
            const int slot = m_.Slot[static_cast<std::size_t>(id)];
            if (slot >= 0)
                m_.Dense[static_cast<std::size_t>(slot) * static_cast<std::size_t>(words) + static_cast<std::size_t>(bit >> 6)] |=
                    std::uint64_t{1} << (bit & 63);
            else
                m_.Bits[static_cast<std::size_t>(m_.Offset[static_cast<std::size_t>(id)]++)] = bit;
        }
        for (const int id : m_.Touched)
            if (m_.Slot[static_cast<std::size_t>(id)] < 0)
                m_.Offset[static_cast<std::size_t>(id)] -= m_.Count[static_cast<std::size_t>(id)];
        m_.Scratch.assign(static_cast<std::size_t>(words), 0);
    }

    void Release()
    {
        for (const int id : m_.Touched) {
            m_.Count[static_cast<std::size_t>(id)] = 0;
            m_.Slot[static_cast<std::size_t>(id)] = -1;
        }
        m_.Touched.clear();
    }

    // values[j]: the longest common subsequence of the rows and the first j
    // columns (of the reversed columns when `reversed`, rows from the last).
    // The row's bit j is 0 where the length grows from column j to j + 1.
    // With `keep`, each row's band words are kept after it (KeptRows, one per
    // row in the order taken) and `values` is left alone.
    void Rows(int from, int to, int b0, int len, bool reversed, std::vector<int>& values, bool keep = false)
    {
        const int words = static_cast<int>(m_.Scratch.size());
        std::vector<std::uint64_t>& row = m_.Row;
        row.assign(static_cast<std::size_t>(words), ~std::uint64_t{0});
        std::uint64_t* const v = row.data();
        std::uint64_t* const scratch = m_.Scratch.data();
        if (keep) {
            m_.Kept.clear();
            m_.KeptRows.clear();
            m_.Frozen.assign(static_cast<std::size_t>(words), -1);
        }
        for (int step = 0; step < to - from; ++step) {
            const int r = reversed ? to - 1 - step : from + step;
            // The columns (bits) of this row inside the band; beyond its
            // right edge every bit is still 1 (no match was ever there), so
            // the carry out of it changes nothing.
            // i - j in [-below, above]: j in [r - above, r + below].
            const std::int64_t first = reversed ? std::int64_t{len} - 1 - (std::int64_t{r} + below_ - b0)
                                                : std::int64_t{r} - above_ - b0;
            const std::int64_t last = reversed ? std::int64_t{len} - 1 - (std::int64_t{r} - above_ - b0)
                                               : std::int64_t{r} + below_ - b0;
            const int firstBit = static_cast<int>(std::clamp<std::int64_t>(first, 0, len));
            const int lastBit = static_cast<int>(std::clamp<std::int64_t>(last, -1, len - 1));
            const int id = m_.A[static_cast<std::size_t>(r)];
            const int count = m_.Count[static_cast<std::size_t>(id)];
            if (count > 0 && firstBit <= lastBit)
                Update(v, scratch, words, id, count, firstBit, lastBit);
            if (keep)
                Keep(v, step, firstBit < len ? firstBit >> 6 : words, lastBit < 0 ? -1 : lastBit >> 6);
        }
        if (keep)
            return;
        values.resize(static_cast<std::size_t>(len) + 1);
        values[0] = 0;
        for (int j = 0; j < len; ++j)
            values[static_cast<std::size_t>(j + 1)] = values[static_cast<std::size_t>(j)] + ((v[j >> 6] >> (j & 63) & 1) == 0);
    }

    // One row of word `id` (found `count` times in the columns) over the
    // bits [firstBit, lastBit] of the row v.
    void Update(std::uint64_t* v, std::uint64_t* scratch, int words, int id, int count, int firstBit, int lastBit)
    {
        const int slot = m_.Slot[static_cast<std::size_t>(id)];
        const std::uint64_t* mask;
        int lo = 0, hi = words - 1;
        const int* bits = nullptr;
        if (slot >= 0) {
            mask = m_.Dense.data() + static_cast<std::size_t>(slot) * static_cast<std::size_t>(words);
        } else {
            bits = m_.Bits.data() + m_.Offset[static_cast<std::size_t>(id)];
            lo = words;
            hi = 0;
            for (int k = 0; k < count; ++k) {
                const int w = bits[k] >> 6;
                scratch[w] |= std::uint64_t{1} << (bits[k] & 63);
                lo = std::min(lo, w);
                hi = std::max(hi, w);
            }
            mask = scratch;
        }
        const int from = std::max(lo, firstBit >> 6);
        const int to = std::min(words - 1, lastBit >> 6);
        unsigned carry = 0;
        for (int k = from; k <= to; ++k) {
            std::uint64_t m = mask[k];
            if (k == firstBit >> 6)
                m &= ~std::uint64_t{0} << (firstBit & 63);
            if (k == lastBit >> 6 && (lastBit & 63) != 63)
                m &= (std::uint64_t{1} << ((lastBit & 63) + 1)) - 1;
            const std::uint64_t x = v[k];
            const Wide sum = static_cast<Wide>(x) + (x & m) + carry;
            v[k] = static_cast<std::uint64_t>(sum) | (x & ~m);
            carry = static_cast<unsigned>(sum >> 64);
            if (k >= hi && carry == 0)
                break;  // nothing further changes
        }
        if (bits)
            for (int k = 0; k < count; ++k)
                scratch[bits[k] >> 6] = 0;
    }

    // Keeps the words [first, last] of row `step`. The band moves one way:
    // a word left behind keeps its value from the last row that held it.
    void Keep(const std::uint64_t* v, int step, int first, int last)
    {
        if (step > 0) {
            const SubsequenceMemory::KeptRow& before = m_.KeptRows.back();
            for (int w = before.First; w < first && w <= before.Last; ++w)
                m_.Frozen[static_cast<std::size_t>(w)] = step - 1;
        }
        m_.KeptRows.push_back({m_.Kept.size(), first, last});
        if (first <= last)
            m_.Kept.insert(m_.Kept.end(), v + first, v + last + 1);
    }

    // Bit k of the row kept at `step` (-1: before any row, all ones).
    bool KeptBit(int step, int k) const
    {
        if (step < 0)
            return true;
        const int w = k >> 6;
        const SubsequenceMemory::KeptRow* row = &m_.KeptRows[static_cast<std::size_t>(step)];
        if (w < row->First) {
            const int frozen = m_.Frozen[static_cast<std::size_t>(w)];
            if (frozen < 0)
                return true;
            row = &m_.KeptRows[static_cast<std::size_t>(frozen)];
        } else if (w > row->Last) {
            return true;  // never touched yet
        }
        return (m_.Kept[row->At + static_cast<std::size_t>(w - row->First)] >> (k & 63) & 1) != 0;
    }

    // Whether the band rows of the stretch fit in MostKeptWords.
    bool Fits(int a0, int a1, int b0, int b1) const
    {
        const std::int64_t words = (b1 - b0 + 63) >> 6;
        const std::int64_t band = std::min<std::int64_t>(words, ((std::int64_t{below_} + above_ + 1) >> 6) + 2);
        return std::int64_t{a1 - a0} * band <= m_.MostKeptWords;
    }

    // The stretch in one pass: its rows from the last, kept, then a walk
    // from the start that takes a match where the band allows one and
    // otherwise leaves out b's word while that loses nothing (as Table).
    void Direct(int a0, int a1, int b0, int b1)
    {
        Prepare(b0, b1, true);
        Rows(a0, a1, b0, b1 - b0, true, m_.Backward, true);
        Release();
        const std::vector<int>& A = m_.A;
        const std::vector<int>& B = m_.B;
        int i = a0, j = b0;
        while (i < a1 && j < b1) {
            if (A[static_cast<std::size_t>(i)] == B[static_cast<std::size_t>(j)] && i - j >= -below_ && i - j <= above_) {
                Push(i++, j++);
            } else if (KeptBit(a1 - 1 - i, b1 - 1 - j)) {
                ++j;  // the rest from (i, j + 1) is as long
            } else {
                ++i;
            }
        }
    }

    // The full table, from the ends; of equal ways the one that keeps a's
    // word for a later word of b.
    void Table(int a0, int a1, int b0, int b1)
    {
        const int n = a1 - a0, m = b1 - b0;
        std::vector<std::uint32_t>& table = m_.Table;
        table.assign(static_cast<std::size_t>(n + 1) * static_cast<std::size_t>(m + 1), 0);
        const auto at = [m](int i, int j) { return static_cast<std::size_t>(i) * static_cast<std::size_t>(m + 1) + static_cast<std::size_t>(j); };
        const auto same = [&](int i, int j) { return m_.A[static_cast<std::size_t>(a0 + i)] == m_.B[static_cast<std::size_t>(b0 + j)]; };
        for (int i = n - 1; i >= 0; --i)
            for (int j = m - 1; j >= 0; --j)
                table[at(i, j)] = same(i, j) ? table[at(i + 1, j + 1)] + 1 : std::max(table[at(i + 1, j)], table[at(i, j + 1)]);
        int i = 0, j = 0;
        while (i < n && j < m) {
            if (same(i, j)) {
                Push(a0 + i++, b0 + j++);
            } else if (table[at(i, j + 1)] >= table[at(i + 1, j)]) {
                ++j;
            } else {
                ++i;
            }
        }
    }

    SubsequenceMemory& m_;
    std::vector<Pair>& out_;
    int aFrom_, bFrom_;

public:
    // Matches count only at (i, j) with -below <= i - j <= above (top-level
    // places): a band that holds every optimal alignment leaves the
    // subsequence exact and the rows short.
    int below_ = INT_MAX / 4, above_ = INT_MAX / 4;
    int RowsLength(int n, int m)
    {
        Prepare(0, m, false);
        Rows(0, n, 0, m, false, m_.Forward);
        Release();
        return m_.Forward[static_cast<std::size_t>(m)];
    }
};

} // namespace

void LongestCommonSubsequence(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int a0, int a1,
                              int b0, int b1, std::vector<Pair>& matches, SubsequenceMemory& memory)
{
    if (a0 >= a1 || b0 >= b1)
        return;
    // Words renumbered from 0, so that the tables go by index.
    std::uint32_t top = 0;
    for (int i = a0; i < a1; ++i)
        top = std::max(top, a[static_cast<std::size_t>(i)]);
    for (int j = b0; j < b1; ++j)
        top = std::max(top, b[static_cast<std::size_t>(j)]);
    const std::int64_t span = std::int64_t{a1 - a0} + (b1 - b0);
    memory.A.resize(static_cast<std::size_t>(a1 - a0));
    memory.B.resize(static_cast<std::size_t>(b1 - b0));
    int numbers = 0;
    if (top < 4 * span + 4096) {
        // WordIds numbers words from 0: a plain table maps them.
        std::vector<int>& map = memory.Slot;
        map.assign(static_cast<std::size_t>(top) + 1, -1);
        const auto number = [&](std::uint32_t id) {
            int& n = map[id];
            if (n < 0)
                n = numbers++;
            return n;
        };
        for (int i = a0; i < a1; ++i)
            memory.A[static_cast<std::size_t>(i - a0)] = number(a[static_cast<std::size_t>(i)]);
        for (int j = b0; j < b1; ++j)
            memory.B[static_cast<std::size_t>(j - b0)] = number(b[static_cast<std::size_t>(j)]);
    } else {
        std::unordered_map<std::uint32_t, int> map;
        map.reserve(static_cast<std::size_t>(span));
        const auto number = [&](std::uint32_t id) { return map.try_emplace(id, static_cast<int>(map.size())).first->second; };
        for (int i = a0; i < a1; ++i)
            memory.A[static_cast<std::size_t>(i - a0)] = number(a[static_cast<std::size_t>(i)]);
        for (int j = b0; j < b1; ++j)
            memory.B[static_cast<std::size_t>(j - b0)] = number(b[static_cast<std::size_t>(j)]);
        numbers = static_cast<int>(map.size());
    }
    Solver solver(memory, numbers, matches, a0, b0);
    // An alignment with d words left out on either side (n + m - 2 * its
    // length) keeps i - j within [-(d - (n - m)) / 2, (d + (n - m)) / 2]. A
    // quick length within a guessed band bounds d for the best alignment;
    // that band then holds it, and every half of the search keeps to it.
    const int n = a1 - a0, m = b1 - b0;
    const auto band = [&](std::int64_t d) {
        solver.below_ = static_cast<int>(std::min<std::int64_t>(INT_MAX / 4, (d - (n - m)) / 2 + 1));
        solver.above_ = static_cast<int>(std::min<std::int64_t>(INT_MAX / 4, (d + (n - m)) / 2 + 1));
    };
    const std::int64_t guess = std::abs(n - m) + 512;
    band(guess);
    const std::int64_t bound = std::int64_t{n} + m - 2 * std::int64_t{solver.RowsLength(n, m)};
    if (bound > guess)
        band(bound);
    solver.Solve(0, n, 0, m);
}

} // namespace versewell

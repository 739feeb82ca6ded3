// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/record_merge.h"

#include <QtGlobal>

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace versewell {

// Progress rows kept compactly, for the years of drills the review book
// holds at once: the titles, hashes and drill kinds each stored once and
// named by number, the time as seconds (a row's When is always the text of
// its time: only such rows can be placed), the integers in a fixed row, the
// line lists in one shared buffer. A row of a first-letter drill takes about
// 90 bytes, against some 600 as a TimedRecord. Rows are unpacked on demand,
// into a record that may be reused so that a walk over every row allocates
// next to nothing.
//   rows.PushBack(*UtcSecondsOf("2026-12-15T21:39:36Z"), record);
//   rows.Record(0) == record; rows.TextHash(0) == record.Hash
class PackedRows {
public:
    std::size_t Size() const { return rows_.size(); }
    bool Empty() const { return rows_.empty(); }

    // Adds a row at the end (or at `at`); its TextHash is record.Hash.
    // utc must be UtcSecondsOf(record.When).
    void PushBack(qint64 utc, const ProgressRecord& record);
    void Insert(std::size_t at, qint64 utc, const ProgressRecord& record);

    qint64 Utc(std::size_t i) const { return rows_[i].Utc; }
    const std::string& Hash(std::size_t i) const { return pool_.At(rows_[i].Hash); }
    const std::string& TextHash(std::size_t i) const { return pool_.At(rows_[i].TextHash); }
    void SetTextHash(std::size_t i, const std::string& textHash) { rows_[i].TextHash = pool_.Id(textHash); }
    // The kind of a row, as IsDrill and IsContinuation tell it.
    bool IsDrill(std::size_t i) const;
    bool IsContinuation(std::size_t i) const;

    ProgressRecord Record(std::size_t i) const;
    TimedRecord Timed(std::size_t i) const;
    // The same into `into`, whose strings keep their room from the last use.
    void UnpackInto(std::size_t i, TimedRecord& into) const;

    // Sorts the rows by time, rows of the same second keeping their order,
    // and drops a row equal to one kept before it (MergeByTime's rule).
    void SortByTimeDroppingRepeats();

private:
    // Strings kept once each, named by number.
    class Pool {
    public:
        std::uint32_t Id(std::string_view text);
        const std::string& At(std::uint32_t id) const { return strings_[id]; }

    private:
        std::deque<std::string> strings_;  // never moved: the keys view them
        std::unordered_map<std::string_view, std::uint32_t> ids_;
    };
    static constexpr int kIntegers = 12;
    struct Row {
        qint64 Utc = 0;
        std::uint32_t Title = 0, Hash = 0, TextHash = 0, Drill = 0;
        std::uint64_t ListsAt = 0;  // in lists_: the six line lists, each
        std::uint32_t ListsSize = 0;  // a varint length and its bytes
        std::int32_t Integers[kIntegers] = {};
    };
    Row Pack(qint64 utc, const ProgressRecord& record);
    bool Same(const Row& a, const Row& b) const;
    std::string_view Lists(const Row& row) const { return {lists_.data() + row.ListsAt, row.ListsSize}; }

    Pool pool_;
    std::string lists_;
    std::vector<Row> rows_;
};

} // namespace versewell

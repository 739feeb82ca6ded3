// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/packed_rows.h"

#include "progress/record_time.h"
#include "progress/review_grade.h"
#include "progress/text_continuation.h"

#include <algorithm>
#include <cstring>

namespace versewell {

// Every field of a record is packed: a new one must be added to Pack,
// UnpackInto and Same (and to MergeByTime's comparison) before this holds.
static_assert(sizeof(ProgressRecord) == 4 * sizeof(std::string) + 7 * sizeof(int) + 4 /* padding */ +
                                           5 * sizeof(std::string) + 4 * sizeof(int) + sizeof(std::string) +
                                           sizeof(int) + 4 /* padding */,
              "a new field of ProgressRecord must be packed in PackedRows");

namespace {

// Writes the length seven bits at a time, lowest first, setting the high bit on every byte but the
// last: 300 becomes 0xAC 0x02.
void PutLength(std::string& out, std::size_t length)
{
    while (length >= 0x80) {
        out.push_back(static_cast<char>((length & 0x7f) | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<char>(length));
}

// The next list of `lists`, from `at`, which moves past it.
std::string_view TakeList(std::string_view lists, std::size_t& at)
{
    // Reverses PutLength. On truncated bytes, the loop stops at the end and substr clamps the
    // length, so `at` never passes lists.size().
    std::size_t length = 0;
    for (int shift = 0; at < lists.size(); shift += 7) {
        const auto byte = static_cast<unsigned char>(lists[at++]);
        length |= std::size_t(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0)
            break;
    }
    const std::string_view list = lists.substr(at, length);
    at += list.size();
    return list;
}

} // namespace

// Ids are indices into strings_, numbered in the order strings are first seen. The map's keys view
// the deque's strings, and emplace_back on a deque leaves earlier elements in place, so those
// views stay valid.
std::uint32_t PackedRows::Pool::Id(std::string_view text)
{
    const auto found = ids_.find(text);
    if (found != ids_.end())
        return found->second;
    const auto id = static_cast<std::uint32_t>(strings_.size());
    strings_.emplace_back(text);
    ids_.emplace(strings_.back(), id);
    return id;
}

PackedRows::Row PackedRows::Pack(qint64 utc, const ProgressRecord& r)
{
    Row row;
    row.Utc = utc;
    row.Title = pool_.Id(r.Title);
    row.Hash = pool_.Id(r.Hash);
    // TextHash starts equal to Hash. SetTextHash may point it elsewhere later.
    row.TextHash = row.Hash;
    row.Drill = pool_.Id(r.Drill);
    // ListsAt and ListsSize mark this row's bytes in the shared buffer. The order of the six lists
    // must match UnpackInto's.
    row.ListsAt = lists_.size();
    for (const std::string* list : {&r.Lines, &r.PromptedLines, &r.WrongWords, &r.PromptedWords, &r.Part, &r.LineMap}) {
        PutLength(lists_, list->size());
        lists_.append(*list);
    }
    row.ListsSize = static_cast<std::uint32_t>(lists_.size() - row.ListsAt);
    // The order of the integers must match the pointer array in UnpackInto.
    const int integers[kIntegers] = {r.Mode,     r.Amount,    r.Words,     r.Recalled,   r.Wrong, r.Prompted,
                                     r.Seconds, r.Numbering, r.Grading, r.NotReached, r.Hidden, r.WordRule};
    std::copy(std::begin(integers), std::end(integers), row.Integers);
    return row;
}

void PackedRows::PushBack(qint64 utc, const ProgressRecord& record) { rows_.push_back(Pack(utc, record)); }

void PackedRows::Insert(std::size_t at, qint64 utc, const ProgressRecord& record)
{
    // An `at` past the end appends.
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(std::min(at, rows_.size())), Pack(utc, record));
}

bool PackedRows::IsDrill(std::size_t i) const
{
    const std::string& drill = pool_.At(rows_[i].Drill);
    return drill == kDrillFirstLetters || drill == kDrillWriteOut;
}

// Only rows of kDrillEdit count as continuations. Other kinds are neither drills nor
// continuations.
bool PackedRows::IsContinuation(std::size_t i) const { return pool_.At(rows_[i].Drill) == kDrillEdit; }

void PackedRows::UnpackInto(std::size_t i, TimedRecord& into) const
{
    const Row& row = rows_[i];
    ProgressRecord& r = into.Record;
    into.Utc = row.Utc;
    into.TextHash = pool_.At(row.TextHash);
    r.Title = pool_.At(row.Title);
    r.Hash = pool_.At(row.Hash);
    // When is rebuilt from the seconds, so it comes back unchanged only when the stored When was
    // UtcText of that time.
    r.When = UtcText(row.Utc);
    r.Drill = pool_.At(row.Drill);
    const std::string_view lists = Lists(row);
    std::size_t at = 0;
    // assign reuses the strings' room from the last unpack.
    for (std::string* list : {&r.Lines, &r.PromptedLines, &r.WrongWords, &r.PromptedWords, &r.Part, &r.LineMap})
        list->assign(TakeList(lists, at));
    int* integers[kIntegers] = {&r.Mode,     &r.Amount,    &r.Words,     &r.Recalled,   &r.Wrong, &r.Prompted,
                                &r.Seconds, &r.Numbering, &r.Grading, &r.NotReached, &r.Hidden, &r.WordRule};
    for (int k = 0; k < kIntegers; ++k)
        *integers[k] = row.Integers[k];
}

TimedRecord PackedRows::Timed(std::size_t i) const
{
    TimedRecord timed;
    UnpackInto(i, timed);
    return timed;
}

ProgressRecord PackedRows::Record(std::size_t i) const { return Timed(i).Record; }

// One pool gives equal strings equal ids, so comparing ids compares the strings. TextHash is not
// compared.
bool PackedRows::Same(const Row& a, const Row& b) const
{
    return a.Utc == b.Utc && a.Title == b.Title && a.Hash == b.Hash && a.Drill == b.Drill &&
           std::equal(std::begin(a.Integers), std::end(a.Integers), std::begin(b.Integers)) && Lists(a) == Lists(b);
}

void PackedRows::SortByTimeDroppingRepeats()
{
    // A stable sort keeps same-second rows in their order. The loop then compacts in place: `kept`
    // is the write index and `runStart` is the first kept row of the current second. At t=5 the
    // rows A, B, A-again keep A and B.
    std::stable_sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) { return a.Utc < b.Utc; });
    std::size_t kept = 0, runStart = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // When the time changes, a new run of one second starts at the write position.
        if (kept > 0 && rows_[kept - 1].Utc != rows_[i].Utc)
            runStart = kept;
        // Repeats share their time, so they stand within one run of a second.
        const bool seen = std::any_of(rows_.begin() + static_cast<std::ptrdiff_t>(runStart),
                                      rows_.begin() + static_cast<std::ptrdiff_t>(kept),
                                      [&](const Row& k) { return Same(k, rows_[i]); });
        if (!seen)
            rows_[kept++] = rows_[i];
    }
    rows_.resize(kept);
    // Releases the room of the dropped rows.
    rows_.shrink_to_fit();
}

} // namespace versewell

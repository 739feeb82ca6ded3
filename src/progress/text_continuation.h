// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/line_map.h"
#include "progress/record_merge.h"

#include <QtGlobal>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace versewell {

// When a text is edited, its history follows it: a row in the progress file,
// in the drills' own table format, records that the new body continues the
// old one. Its fields:
//   title   the text's title after the edit
//   hash    the new body's hash
//   when    the time of the edit
//   drill   "edit"
//   lines   the old body's hash
//   mode, amount, words, recalled, wrong, prompted, seconds: 0
//   numbering  kNumberedByText (0 in the rows of earlier versions)
//   line map   which old lines are carried to which new ones (line_map.h,
//              LineMapOfBodies): "1-12>2,14-40>15"; empty in the rows of
//              earlier versions, which carry the drills to the new body but
//              none of their lines
// A row whose lines is empty or equal to its hash continues nothing.
// Rows are appended, never rewritten: they may live in another computer's
// file. The program appends one when the editor stores a changed body and
// when "Restore a backup..." changes a text's body (RestoreContinuations).
extern const char* const kDrillEdit;  // "edit"

ProgressRecord ContinuationRecord(const std::string& title, const std::string& oldHash,
                                  const std::string& newHash, qint64 utcSeconds,
                                  const LineMap& lineMap = {});

// The row for a body changed from oldBody to newBody (both as stored): the
// hashes drills record (StoredTextHash) and the bodies' line map. Nothing
// when the hashes are equal (a change of style marks only).
//   "Ode", u"a b\r\nc", u"x\r\na b\r\nc" -> hash of the new body, lines the
//   old body's hash, line map "1-2>2"
std::optional<ProgressRecord> EditRecord(const std::u16string& title, const std::u16string& oldBody,
                                         const std::u16string& newBody, qint64 utcSeconds);

bool IsContinuation(const ProgressRecord& record);

// The drills among mergedOldestFirst (edit rows and rows of unknown kinds
// dropped), each with TextHash the body its text has after every edit
// recorded later than the drill (or in the same second, after it). The chain
// may return to an earlier body: drills on a, edit a->b, edit b->a gives a
// again; drills on b between the two edits also belong to a.
// Takes the records by value: move them in to spare a copy.
std::vector<TimedRecord> FollowEdits(std::vector<TimedRecord> mergedOldestFirst);

// The walk behind FollowEdits, for rows kept in any form: given the rows
// from the newest back, Edit() for each edit row met and Now() for the body
// a drill's body has become by the edits met so far.
//   Edit(a -> b), Edit(b -> c) (met in that order: b -> c is the older)
//     -> Now(a) == b, Now(b) == c
class BodyFollower {
public:
    void Edit(const ProgressRecord& editRow);
    const std::string& Now(const std::string& hash) const;

private:
    std::unordered_map<std::string, std::string> becameBody_;
};

} // namespace versewell

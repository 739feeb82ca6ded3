// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/record_merge.h"

#include <QtGlobal>
#include <string>
#include <vector>

namespace versewell {

// A text of the collection: its title and body as stored.
struct TitledBody {
    std::u16string Title;
    std::u16string Body;
};

// The edit rows (EditRecord) that a restore of the collection calls for, so
// that each text's drills follow its body: `before` is the collection as it
// was, `after` as restored, rowsOldestFirst every row of the progress files.
//  - A text whose title and body are in both needs no row.
//  - The others are matched by title, in order: a text whose body differs
//    from the one it had gets a row from the old body to the restored one,
//    with the line map of the two bodies.
//  - A restored text of a title not matched (deleted since, or never in the
//    collection) continues the last body known of that title: the body of
//    the newest row with that title, followed through the edits after it
//    (as FollowEdits does). No row when nothing is known of the title or
//    the body is the restored one; otherwise a row from it, with its line
//    map when that body is one of the collection's before or after (else
//    the drills follow without their lines).
//  - No row leaves a body that a text of the restored collection has: its
//    drills stay with that text (two texts that swap bodies keep theirs).
// Example: "Ode" edited from a to b, then a backup from before the edit
// restored: before {Ode: b}, after {Ode: a} -> one row b -> a; had Ode been
// deleted after the edit, before {} gives the same row, without lines.
std::vector<ProgressRecord> RestoreContinuations(const std::vector<TitledBody>& before,
                                                 const std::vector<TitledBody>& after,
                                                 const std::vector<TimedRecord>& rowsOldestFirst,
                                                 qint64 utcSeconds);

} // namespace versewell

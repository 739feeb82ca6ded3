// SPDX-License-Identifier: GPL-3.0-or-later
// A learner's data folder after long use, for the benchmarks: `texts` texts
// of 40 to 200 words in texts.dat and, when `records` > 0, that many drill
// records spread over the texts and the last three years in the progress
// files of one machine, one per month, as the program writes them.
#pragma once
#include <QString>

namespace versewell::bench {

// Writes FOLDER/texts.dat and FOLDER/progress-3fa0-YYYY-MM.dat (FOLDER is
// the program's data folder, created when missing). False when a file could not be written.
bool WriteReviewData(const QString& folder, int texts, int records);

} // namespace versewell::bench

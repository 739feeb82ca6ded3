// SPDX-License-Identifier: GPL-3.0-or-later
// A learner's data folder after long use, for the benchmarks: `texts` texts
// of 40 to 200 words in texts.dat and, when `records` > 0, that many drill
// records spread over the texts and the last three years in progress.dat.
#pragma once
#include <QString>

namespace versewell::bench {

// Writes FOLDER/texts.dat and FOLDER/progress.dat (FOLDER is the program's
// data folder, created when missing). False when a file could not be written.
bool WriteReviewData(const QString& folder, int texts, int records);

} // namespace versewell::bench

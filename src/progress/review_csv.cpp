// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/review_csv.h"

namespace versewell {

const char* const kProgressCsvHeader = "title,drills,last,next,state";

namespace {

// The text is returned unchanged unless it holds a comma, a quote, a CR or an LF. Otherwise it is
// wrapped in quotes with each quote doubled, so a"b becomes "a""b".
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos)
    return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"')
      quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string DateField(const QDate& date) {
  // A null date, as a new text has, gives an empty field rather than text.
  return date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string();
}

} // namespace

const char* StatusName(ReviewStatus status) {
  switch (status) {
  case ReviewStatus::New:
    return "new";
  case ReviewStatus::Due:
    return "due";
  case ReviewStatus::Learned:
    return "learned";
  case ReviewStatus::Learning:
    return "learning";
  }
  // Reached only for a value outside the four enumerators, which is written as "new".
  return "new";
}

std::string ProgressCsvRow(const std::string& title, const ReviewState& state, const QDate& today) {
  return CsvField(title) + ',' + std::to_string(state.Drills) + ',' + DateField(state.LastDrill) + ',' +
         DateField(state.NextReview) + ',' + StatusName(StatusOn(state, today));
}

} // namespace versewell

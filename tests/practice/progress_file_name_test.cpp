// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progress_file_name.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace versewell {
namespace {

TEST(ProgressFileName, HexOfTheMachineId) {
  // Raw bytes come out as two lowercase hex digits each, so these two bytes give the four digits
  // 3fa0.
  EXPECT_EQ(ProgressFileName(QByteArray("\x3f\xa0", 2)), "progress-3fa0.dat");
  // Linux gives the text of /etc/machine-id, hex already.
  EXPECT_EQ(ProgressFileName("0a1B"), "progress-0a1b.dat");
  // A single character outside the hex digits makes the whole text count as bytes, so the four
  // characters give eight hex digits rather than a partly kept text.
  EXPECT_EQ(ProgressFileName("0a1g"), "progress-30613167.dat");
  // A zero byte, both slashes and a colon are all written as hex, so none of them reaches the file
  // name.
  EXPECT_EQ(ProgressFileName(QByteArray("\0/\\:", 4)), "progress-002f5c3a.dat");
  // An empty id gives the plain name with no suffix.
  EXPECT_EQ(ProgressFileName(QByteArray()), "progress.dat");
}

TEST(ProgressFileName, ThisMachinesFileIsSafeToName) {
  const QString name = ThisMachineProgressFileName();
  EXPECT_TRUE(QRegularExpression("^progress(-[0-9a-f]+)?\\.dat$").match(name).hasMatch())
      << name.toStdString();
  // Asking twice gives the same name, so one machine keeps writing to one file.
  EXPECT_EQ(ThisMachineProgressFileName(), name);
}

TEST(ProgressFileName, OneFilePerMachineAndMonth) {
  const struct {
    const char* Machine;
    QDate Day;
    const char* Name;
  } cases[] = {
      {"progress-3fa0.dat", {2026, 12, 16}, "progress-3fa0-2026-12.dat"},
      {"progress-3fa0.dat", {2027, 1, 1}, "progress-3fa0-2027-01.dat"},
      {"progress.dat", {2026, 3, 31}, "progress-2026-03.dat"},
  };
  // The year and zero-padded month go before .dat, after the machine suffix when there is one; the
  // January case checks that the year rolls over with the month.
  for (const auto& c : cases)
    EXPECT_EQ(MonthFileName(QString::fromLatin1(c.Machine), c.Day), QString::fromLatin1(c.Name)) << c.Name;
}

} // namespace
} // namespace versewell

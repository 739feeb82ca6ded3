// SPDX-License-Identifier: GPL-3.0-or-later
// A text's drill history follows its body: the edit rows written when the
// editor or a restored backup changes a body.
#include "app/main_window.h"
#include "app/panel_host.h"
#include "collection/collection_panel.h"
#include "progress/practice_clock.h"
#include "progress/restore_continuations.h"
#include "progress/review_book.h"
#include "progress/text_continuation.h"

namespace versewell {

void MainWindow::RecordTextEdit(const std::u16string& title, const std::u16string& oldBody,
                            const std::u16string& newBody)
{
    if (const std::optional<ProgressRecord> row =
            EditRecord(title, oldBody, newBody, PracticeNow().toSecsSinceEpoch()))
        AppendRecords({*row});
}

void MainWindow::RecordRestoredTexts(const std::vector<TextEntry>& before, const std::vector<TextEntry>& after)
{
    const auto bodies = [](const std::vector<TextEntry>& entries) {
        std::vector<TitledBody> texts;
        texts.reserve(entries.size());
        for (const TextEntry& entry : entries)
            texts.push_back({entry.Title, entry.Text});
        return texts;
    };
    // The book knows the last body of each title, also of texts deleted since.
    AppendRecords(RestoreContinuations(bodies(before), bodies(after), Reviews().Rows(),
                                        PracticeNow().toSecsSinceEpoch()));
}

} // namespace versewell

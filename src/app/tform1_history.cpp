// SPDX-License-Identifier: GPL-3.0-or-later
// A text's drill history follows its body: the edit rows written when the
// editor or a restored backup changes a body.
#include "app/tform1.h"
#include "app/tform2.h"
#include "collection/collection_panel.h"
#include "practice/practice_clock.h"
#include "practice/progress_file.h"
#include "practice/restore_continuations.h"
#include "practice/review_book.h"
#include "practice/text_continuation.h"

#include <QDir>
#include <QTimer>

namespace versewell {

// Builds one edit row from the old and new body, stamped with the practice clock in seconds; when
// EditRecord returns nothing, nothing is written.
void TForm1::RecordTextEdit(const std::u16string& title, const std::u16string& oldBody,
                            const std::u16string& newBody)
{
    if (const std::optional<ProgressRecord> row =
            EditRecord(title, oldBody, newBody, PracticeNow().toSecsSinceEpoch()))
        AppendEditRows({*row});
}

// Rows for a restored backup come from comparing the texts before and after it against the rows
// the review book already holds.
void TForm1::RecordRestoredTexts(const std::vector<TextEntry>& before, const std::vector<TextEntry>& after)
{
    // Keeps only each entry's title and body, the pair the comparison works on.
    const auto bodies = [](const std::vector<TextEntry>& entries) {
        std::vector<TitledBody> texts;
        texts.reserve(entries.size());
        for (const TextEntry& entry : entries)
            texts.push_back({entry.Title, entry.Text});
        return texts;
    };
    // The book knows the last body of each title, also of texts deleted since.
    AppendEditRows(RestoreContinuations(bodies(before), bodies(after), Reviews().Rows(),
                                        PracticeNow().toSecsSinceEpoch()));
}

// Edit rows go straight to the progress file; unlike drill records, rows that fail to be written
// are not kept for a later write.
void TForm1::AppendEditRows(const std::vector<ProgressRecord>& rows)
{
    if (rows.empty())
        return;
    if (!progress_)
        progress_ = std::make_unique<ProgressFile>(MachineProgressPath());
    const ProgressAppend append = progress_->Append(rows);
    // Rows count in the schedule only once written, and only if the review book is already loaded.
    if (append.Written() && reviews_) {
        reviews_->Add(rows);
        // Cached states are dropped so the marks are worked out again; an open collection list
        // redraws its marks.
        reviewMarks_.ForgetStates();
        if (form2_ && form2_->Collection()->isVisible())
            form2_->Collection()->RefreshMarks();
    }
    QStringList messages;
    if (!append.Problem.isEmpty())
        messages.append(append.Problem);
    if (!append.Written())
        messages.append(QStringLiteral("The change of the text could not be recorded in \"%1\" (%2). Its "
                                       "drills before the change no longer count for it.")
                            .arg(QDir::toNativeSeparators(progress_->Path()), append.WriteError));
    if (messages.isEmpty())
        return;
    // Kept in progressMessage_ and shown once the current event has finished, through a zero-delay
    // timer.
    progressMessage_ = messages.join(QStringLiteral("\n\n"));
    QTimer::singleShot(0, this, [this, message = progressMessage_] { ShowMessageBox(message, QStringLiteral("Ok")); });
}

} // namespace versewell

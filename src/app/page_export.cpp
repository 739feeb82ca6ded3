// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_export.h"

#include "app/main_window.h"
#include "app/save_folder.h"
#include "app/sheet_export.h"
#include "export/html_page.h"
#include "export/page_file.h"
#include "export/sheet_file.h"
#include "widgets/memo_painter.h"
#include "widgets/rich_memo.h"

#include <QDir>
#include <QFileDialog>

namespace versewell {

// The filterSelected handler compares against these exact texts, so they must match the filters
// set on the dialog.
QString PageExport::PageFilter() { return QStringLiteral("Html files (*.htm)"); }
QString PageExport::SheetFilter() { return QStringLiteral("PDF practice sheet (*.pdf)"); }

// Only a case-blind ".pdf" ending counts. "Notes.PDF" gives a sheet, while "notes.pdf.htm" and a
// bare "pdf" give a page.
bool PageExport::IsSheetName(const QString& path)
{
    return path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

void PageExport::SetUpSaveDialog(QFileDialog& dialog)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({PageFilter(), SheetFilter()});
    dialog.setDefaultSuffix(QStringLiteral("htm"));
    // A name typed without an extension takes the chosen filter's.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        // The dialog is the connection's context, so the lambda, which holds the dialog by
        // reference, cannot outlive it.
        dialog.setDefaultSuffix(filter == SheetFilter() ? QStringLiteral("pdf") : QStringLiteral("htm"));
    });
    // Clearing this option makes the dialog ask before it replaces an existing file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setSizeGripEnabled(true);
    dialog.setDirectory(SaveDialogFolder());
}

QString PageExport::AskPageFileName(QWidget* parent)
{
    QFileDialog dialog(parent);
    SetUpSaveDialog(dialog);
    // A rejected dialog, or one with no selection, gives an empty name, which Run takes as a
    // cancel. The folder is remembered only when the dialog was accepted.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    RememberSaveFolder(path);
    return path;
}

void PageExport::Run(MainWindow& form) const
{
    // AskFileName may be a test's function rather than the dialog.
    const QString path = AskFileName(&form);
    if (path.isEmpty())
        return;
    const RichMemo& view = *form.View();
    // The name decides, whichever filter was chosen.
    const auto error = IsSheetName(path)
        ? WritePracticeSheet(path, SheetOfView(form))
        : WriteHtmlPage(path, BuildHtmlPage(view.Text(), PageStyleOf(view, form.FontSize())));
    // An engaged error holds the reason text, which is appended after the file name in the box.
    if (error) {
        // The path is shown with the platform's separators.
        form.ShowMessageBox(QStringLiteral("Cannot create file \"%1\". %2")
                                .arg(QDir::toNativeSeparators(path), *error),
                            QStringLiteral("Ok"));
    }
}

// Family, weight and slant come from the view's font, but the size is the caller's value in
// points. The cover and digit colours come from MemoPainter's statics, not from the view.
HtmlPageStyle PageStyleOf(const RichMemo& view, int fontSizePoints)
{
    const QFont font = view.ViewFont();
    HtmlPageStyle style;
    style.FontName = font.family();
    style.FontSize = fontSizePoints;
    style.Bold = font.bold();
    style.Italic = font.italic();
    style.TextColor = view.TextColor();
    style.BackgroundColor = view.BackgroundColor();
    style.Alignment = view.Alignment();
    style.CoverTextColor = MemoPainter::CoverTextColor();
    style.CoverBackColor = MemoPainter::CoverBackColor();
    style.DigitKeywords = view.DigitKeywords();
    style.DigitColor = MemoPainter::DigitColor();
    return style;
}

} // namespace versewell

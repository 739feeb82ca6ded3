#include "app/page_export.h"

#include "app/save_folder.h"
#include "app/tform1.h"
#include "export/html_page.h"
#include "export/page_file.h"
#include "widgets/memo_painter.h"
#include "widgets/rich_memo.h"

#include <QDir>
#include <QFileDialog>

namespace versewell {

void PageExport::SetUpSaveDialog1(QFileDialog& dialog)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Html files (*.htm)"));
    dialog.setDefaultSuffix(QStringLiteral("htm"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setSizeGripEnabled(true);
    dialog.setDirectory(SaveDialogFolder());
}

QString PageExport::AskPageFileName(QWidget* parent)
{
    QFileDialog dialog(parent);
    SetUpSaveDialog1(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    RememberSaveFolder(path);
    return path;
}

void PageExport::Run(TForm1& form) const
{
    const QString path = AskFileName(&form);
    if (path.isEmpty())
        return;
    const RichMemo& view = *form.View();
    const QStringList page = BuildHtmlPage(view.Text(), PageStyleOf(view, form.FontSize()));
    if (const auto error = WriteHtmlPage(path, page)) {
        form.ShowMessageBox(QStringLiteral("Cannot create file \"%1\". %2")
                                .arg(QDir::toNativeSeparators(path), *error),
                            QStringLiteral("Ok"));
    }
}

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

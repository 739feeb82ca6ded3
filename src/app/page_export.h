// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "export/html_page_style.h"

#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

namespace versewell {

class RichMemo;
class MainWindow;

// Saving the current view as an HTML page or a PDF practice sheet: the save
// dialog, then the file written whole, or the learner told why it could not
// be. A name ending in ".pdf" (any case) gets the sheet, any other the page.
class PageExport {
public:
    // Asks where to save; an empty name means the learner cancelled. Tests
    // put a function of their own here in place of the modal dialog.
    std::function<QString(QWidget* parent)> AskFileName = AskPageFileName;

    void Run(MainWindow& form) const;

    // The save dialog: filters "Html files (*.htm)" and "PDF practice sheet
    // (*.pdf)", default extension "htm" ("pdf" while the sheet's filter is
    // chosen), asks before replacing an existing file, no preset name; it
    // opens in SaveDialogFolder().
    static void SetUpSaveDialog(QFileDialog& dialog);
    static QString PageFilter();
    static QString SheetFilter();
    static bool IsSheetName(const QString& path);
    static QString AskPageFileName(QWidget* parent);
};

// The text view's font, colours, in-text styles, alignment and tab width as
// the page writes them; the size is the view's font size in points.
HtmlPageStyle PageStyleOf(const RichMemo& view, int fontSizePoints);

} // namespace versewell

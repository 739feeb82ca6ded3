// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "collection/texts_table.h"

#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace versewell {

// What the collection and editor panels need from the main window, which
// lives above them: its message box, the view area they cover, and the
// operations on the current text that the main window owns.
class CollectionHost {
public:
    virtual ~CollectionHost() = default;

    // The program's message box, modal; true when its first button was used.
    virtual bool ShowMessageBox(const QString& message, const QString& firstCaption,
                                const QString& secondCaption = QString()) = 0;
    // The view area the panels cover; they are placed on its parent window.
    virtual QWidget* ViewArea() = 0;
    // Hides the options panel and the information panel.
    virtual void HideOtherPanels() = 0;
    virtual void RefreshCollectionList() = 0;
    virtual void LoadSelectedText() = 0;
    // As the tool image "Edit the current text".
    virtual void EditCurrentText() = 0;
    // The editor stored a changed body into an entry of the collection (the
    // file was written): the entry's title after the change and both bodies
    // as stored. A change of the title alone is not told.
    virtual void TextBodyChanged(const std::u16string& title, const std::u16string& oldBody,
                                 const std::u16string& newBody)
    {
        (void)title;
        (void)oldBody;
        (void)newBody;
    }
    // "Restore a backup..." replaced the collection (the file was written):
    // the texts as they were and as restored, in table order.
    virtual void CollectionRestored(const std::vector<TextEntry>& before, const std::vector<TextEntry>& after)
    {
        (void)before;
        (void)after;
    }
};

} // namespace versewell

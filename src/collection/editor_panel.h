// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "collection/texts_table.h"

#include <QWidget>

#include <string>

class QLabel;
class QLineEdit;

namespace versewell {

class CollectionHost;
class CollectionPanel;
class EditorBody;
class FlatButton;
class FlatScrollBar;
class OverlayPlacement;
class TextCollection;
struct TextEntry;

enum class EditorMode { NewText, ChangeText };

// The editor panel (lent by the panel host): a top bar with "Accept"
// and "Cancel", the title box (25 characters can be typed) and the body with
// its own flat scroll bar. It covers the view area while open, above an open
// collection panel, whose list then takes no input.
//
// "Accept" stores into the entry the editor was opened on (or a new one),
// writes the collection, refills the list with the stored entry selected,
// and loads it into the view only when the collection panel is hidden. A
// title blank to both ends is stored as "Untitled".
class EditorPanel : public QWidget {
    Q_OBJECT
public:
    explicit EditorPanel(QWidget* parent = nullptr);
    ~EditorPanel() override;

    void Connect(CollectionHost& host, TextCollection& collection, CollectionPanel& panel);

    // "Add new text to the collection from the clipboard": the clipboard's
    // text replaces the whole body (without text on the clipboard the body
    // keeps its content, all selected); the title is "Untitled".
    void AddNew();
    // "Edit the current text": the list's current entry, noted for "Accept".
    void EditCurrent();
    // The editor in "Add new" holding `entry`: how a text that is shown but
    // no longer in the collection is edited, so that "Accept" puts it back.
    void AddNewHolding(const TextEntry& entry);
    // True while the editor is open with a title or body that differs from
    // what it opened with.
    bool HasUnsavedChanges() const;
    void Accept();
    void Cancel();

    EditorMode Mode() const { return editorMode_; }
    QLineEdit* TitleBox() const { return titleBox_; }
    EditorBody* Body() const { return body_; }
    FlatScrollBar* BodyScrollBar() const { return bodyScrollBar_; }
    FlatButton* AcceptButton() const { return acceptButton_; }
    FlatButton* CancelButton() const { return cancelButton_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SetTitle(const QString& title);
    void Place();

    CollectionHost* host_ = nullptr;
    TextCollection* collection_ = nullptr;
    CollectionPanel* collectionPanel_ = nullptr;
    OverlayPlacement* placement_;
    QWidget* topBar_;
    FlatButton* acceptButton_;
    FlatButton* cancelButton_;
    QLabel* titleLabel_;
    QLineEdit* titleBox_;
    QLabel* bodyLabel_;
    FlatScrollBar* bodyScrollBar_;
    EditorBody* body_;
    EditorMode editorMode_ = EditorMode::NewText;
    // The entry "Accept" changes in ChangeText, by its title and body: its row
    // may move while the editor is open (another program changed texts.dat).
    TextEntry openedEntry_;
    QString openedTitle_;        // the title and body as the editor opened,
    std::u16string openedBody_;  // to tell an edit from none
};

} // namespace versewell

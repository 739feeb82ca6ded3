// SPDX-License-Identifier: GPL-3.0-or-later
// The collection's tool images: the collection panel, adding and editing.
#include "app/tform1.h"
#include "app/tform2.h"
#include "collection/collection_host.h"
#include "collection/collection_model.h"
#include "collection/collection_panel.h"
#include "collection/editor_panel.h"
#include "collection/file_drop.h"
#include "settings/information_panel.h"
#include "settings/options_panel.h"

namespace versewell {

namespace {
// What the collection and editor panels reach of the main window.
class Form1CollectionHost : public CollectionHost {
public:
    // The host holds only references, so it must not outlive either form it was made with.
    Form1CollectionHost(TForm1& form1, TForm2& form2) : form1_(form1), form2_(form2) {}

    bool ShowMessageBox(const QString& message, const QString& firstCaption,
                        const QString& secondCaption) override
    {
        return form1_.ShowMessageBox(message, firstCaption, secondCaption);
    }
    QWidget* ViewArea() override { return form1_.ViewArea(); }
    // Only the options and information panels are hidden here. The collection and editor panels
    // are left to whoever asked.
    void HideOtherPanels() override
    {
        form2_.Options()->hide();
        form2_.Information()->hide();
    }
    void RefreshCollectionList() override { form1_.RefreshCollectionList(); }
    void LoadSelectedText() override { form1_.LoadSelectedText(); }
    // Edits started from the panels go through Image8Click as well, so a deleted loaded text is
    // handled the same way there.
    void EditCurrentText() override { form1_.Image8Click(); }
    void TextBodyChanged(const std::u16string& title, const std::u16string& oldBody,
                         const std::u16string& newBody) override
    {
        form1_.RecordTextEdit(title, oldBody, newBody);
    }
    void CollectionRestored(const std::vector<TextEntry>& before, const std::vector<TextEntry>& after) override
    {
        form1_.RecordRestoredTexts(before, after);
    }

private:
    TForm1& form1_;
    TForm2& form2_;
};
} // namespace

void TForm1::ConnectCollectionPanels()
{
    // Without the second form there are no panels to connect, and collectionHost_ stays unset.
    if (!form2_)
        return;
    // The host is made first because each Connect and FileDrop below takes it by reference. It is
    // kept in collectionHost_ so that it outlives this call.
    collectionHost_ = std::make_unique<Form1CollectionHost>(*this, *form2_);
    form2_->Collection()->Connect(*collectionHost_, *collection_, *form2_->Editor());
    form2_->Editor()->Connect(*collectionHost_, *collection_, *form2_->Collection());
    new FileDrop(*this, *collectionHost_, *collection_, *form2_->Collection(), *form2_->Editor());
    ConnectReviewMarks();
    WatchCollection();
}

void TForm1::Image6Click()
{
    if (!form2_)
        return;
    // Any running practice is stopped before the collection panel opens.
    StopPractice();
    form2_->Collection()->Open();
}

void TForm1::Image7Click()
{
    if (!form2_)
        return;
    // Any running practice is stopped before the editor starts a new text.
    StopPractice();
    form2_->Editor()->AddNew();
}

void TForm1::Image8Click()
{
    if (!form2_)
        return;
    StopPractice();
    // A shown text that was deleted is edited as a new one, so that "Accept"
    // puts it back instead of changing the entry now at its place.
    if (loadedTitle_ && !form2_->Collection()->isVisible()) {
        const TextEntry loaded = LoadedEntry();
        // A row below zero means the loaded entry is no longer in the collection. Editing it in
        // place would change whichever entry now stands at its row.
        if (collection_->RowOf(loaded) < 0) {
            form2_->Editor()->AddNewHolding(loaded);
            return;
        }
    }
    form2_->Editor()->EditCurrent();
}

bool TForm1::MayCloseWithEditor()
{
    // With no second form, or no unsaved editor text, the window may close without asking.
    if (!form2_ || !form2_->Editor()->HasUnsavedChanges())
        return true;
    return ShowMessageBox(QStringLiteral("The text in the editor is not saved. Close anyway?"),
                          QStringLiteral("Close"), QStringLiteral("Back"));
}

void TForm1::WriteCollectionBeforeClose()
{
    // An empty string means the collection was written or had nothing to write. Any other error
    // offers a copy of the collection at close.
    const QString error = collection_->WriteIfUnwritten();
    if (!error.isEmpty())
        collectionCopy_.OfferAtClose(*this, *collection_, error);
}

} // namespace versewell

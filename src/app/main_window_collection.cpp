// SPDX-License-Identifier: GPL-3.0-or-later
// The collection's tool images: the collection panel, adding and editing.
#include "app/main_window.h"
#include "app/panel_host.h"
#include "collection/collection_host.h"
#include "collection/collection_model.h"
#include "collection/collection_panel.h"
#include "collection/editor_panel.h"
#include "collection/file_drop.h"
#include "settings_panels/information_panel.h"
#include "settings_panels/options_panel.h"

namespace versewell {

namespace {
// What the collection and editor panels reach of the main window.
class MainWindowCollectionHost : public CollectionHost {
public:
    // Holds references to the window and the panel host and owns neither, so it must not be used
    // after either is destroyed.
    MainWindowCollectionHost(MainWindow& mainWindow, PanelHost& panelHost) : mainWindow_(mainWindow), panelHost_(panelHost) {}

    bool ShowMessageBox(const QString& message, const QString& firstCaption,
                        const QString& secondCaption) override
    {
        return mainWindow_.ShowMessageBox(message, firstCaption, secondCaption);
    }
    QWidget* ViewArea() override { return mainWindow_.ViewArea(); }
    // Only the options and information panels are hidden; the collection and editor panels are
    // left as they are.
    void HideOtherPanels() override
    {
        panelHost_.Options()->hide();
        panelHost_.Information()->hide();
    }
    void RefreshCollectionList() override { mainWindow_.RefreshCollectionList(); }
    void LoadSelectedText() override { mainWindow_.LoadSelectedText(); }
    void EditCurrentText() override { mainWindow_.EditCurrentText(); }
    void TextBodyChanged(const std::u16string& title, const std::u16string& oldBody,
                         const std::u16string& newBody) override
    {
        mainWindow_.RecordTextEdit(title, oldBody, newBody);
    }
    void CollectionRestored(const std::vector<TextEntry>& before, const std::vector<TextEntry>& after) override
    {
        mainWindow_.RecordRestoredTexts(before, after);
    }

private:
    MainWindow& mainWindow_;
    PanelHost& panelHost_;
};
} // namespace

// Without a panel host nothing is connected: no host object, no file drop, no review marks and no
// watch on texts.dat. The host is made first because the collection panel, the editor and the file
// drop all keep a reference to it, and the first two are joined to each other here.
void MainWindow::ConnectCollectionPanels()
{
    if (!panelHost_)
        return;
    collectionHost_ = std::make_unique<MainWindowCollectionHost>(*this, *panelHost_);
    panelHost_->Collection()->Connect(*collectionHost_, *collection_, *panelHost_->Editor());
    panelHost_->Editor()->Connect(*collectionHost_, *collection_, *panelHost_->Collection());
    new FileDrop(*this, *collectionHost_, *collection_, *panelHost_->Collection(), *panelHost_->Editor());
    ConnectReviewMarks();
    WatchCollection();
}

void MainWindow::ShowCollection()
{
    if (!panelHost_)
        return;
    // A drill under way is stopped before the collection panel opens.
    StopPractice();
    panelHost_->Collection()->Open();
}

void MainWindow::AddFromClipboard()
{
    if (!panelHost_)
        return;
    StopPractice();
    panelHost_->Editor()->AddNew();
}

void MainWindow::EditCurrentText()
{
    if (!panelHost_)
        return;
    StopPractice();
    // A shown text that was deleted is edited as a new one, so that "Accept"
    // puts it back instead of changing the entry now at its place.
    if (loadedTitle_ && !panelHost_->Collection()->isVisible()) {
        const TextEntry loaded = LoadedEntry();
        // A negative row means no entry of the collection matches the loaded title and body any
        // more.
        if (collection_->RowOf(loaded) < 0) {
            panelHost_->Editor()->AddNewHolding(loaded);
            return;
        }
    }
    // Reached when the loaded text is still in the collection, when the collection panel is open,
    // or when no text was loaded.
    panelHost_->Editor()->EditCurrent();
}

bool MainWindow::MayCloseWithEditor()
{
    // Without a panel host or unsaved edits the close goes ahead; otherwise it does only when the
    // learner picks "Close", the first button.
    if (!panelHost_ || !panelHost_->Editor()->HasUnsavedChanges())
        return true;
    return ShowMessageBox(QStringLiteral("The text in the editor is not saved. Close anyway?"),
                          QStringLiteral("Close"), QStringLiteral("Back"));
}

void MainWindow::WriteCollectionBeforeClose()
{
    const QString error = collection_->WriteIfUnwritten();
    // A non-empty string is the write's error, which is handed to the copy offer; an empty one
    // means nothing more is done.
    if (!error.isEmpty())
        collectionCopy_.OfferAtClose(*this, *collection_, error);
}

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard: key preview, the key table's actions, the view's arrows.
#include "app/mode_bar.h"
#include "app/main_window.h"
#include "app/panel_host.h"
#include "collection/collection_panel.h"
#include "collection/editor_panel.h"
#include "interaction/font_size.h"
#include "interaction/key_commands.h"
#include "interaction/key_preview.h"
#include "interaction/page_keys.h"
#include "settings_panels/information_panel.h"
#include "practice_panels/drill_session.h"
#include "practice_panels/heat_map_view.h"
#include "practice_panels/progress_panel.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

namespace versewell {

void MainWindow::InstallKeyPreview()
{
    new KeyPreview(*this, {
        .KeyDown = [this](int key, bool autoRepeat) { KeyDown(key, autoRepeat); },
        .KeyUp = [this](int key, bool autoRepeat) { KeyUp(key, autoRepeat); },
        // A page key the information text took goes no further (not to a
        // list hidden under the panel).
        .Swallow = [this](QWidget* receiver, int key) {
            return (receiver == view_ && ViewKeyDown(key)) || InformationTakesPageKey(key);
        },
        .Typed = [this](int key, const QString& text, bool autoRepeat) { return DrillTyped(key, text, autoRepeat); },
        .Committed = [this](const QString& text) { return DrillCommitted(text); },
    });
}

KeyContext MainWindow::KeysContext() const
{
    const bool editor = panelHost_ && panelHost_->Editor()->isVisible();
    const bool collection = panelHost_ && panelHost_->Collection()->isVisible();
    return {
        .EditorShown = editor,
        .CollectionShown = collection,
        .QuickRevealActive = state_.QuickRevealActive,
        .CheckedMode = state_.CurrentMode,
        // The editor and the collection panel keep their keys over a drill.
        .DrillRunning = drillSession_ && drillSession_->Running() && !editor && !collection,
        .PracticeShown = PracticeShown(),
    };
}

void MainWindow::KeyDown(int key, bool autoRepeat)
{
    ScrollByPageKey(key);
    PerformKeyCommand(CommandFor({.Key = key, .Down = true, .AutoRepeat = autoRepeat}, KeysContext()));
}

void MainWindow::KeyUp(int key, bool autoRepeat)
{
    PerformKeyCommand(CommandFor({.Key = key, .Down = false, .AutoRepeat = autoRepeat}, KeysContext()));
}

void MainWindow::PerformKeyCommand(const KeyCommand& command)
{
    switch (command.Action) {
    case KeyAction::None: break;
    case KeyAction::HideInformationPanel: HideInformationPanel(); break;
    case KeyAction::ToggleFullScreen: ToggleFullScreen(); break;
    case KeyAction::ShowCollection: ShowCollection(); break;
    case KeyAction::PressModeLabel: SelectModeByIndex(command.Argument); break;
    case KeyAction::ToggleSpreadEvenly: ToggleSpreadEvenly(); break;
    case KeyAction::ToggleLineNumbers: ToggleLineNumbersOption(); break;
    case KeyAction::ToggleRevealWholeLine: ToggleRevealWholeLineOption(); break;
    case KeyAction::ToggleRevealOnClick: ToggleRevealOnClickOption(); break;
    // The bar keeps its position within 1..AmountMax and recomposes only
    // when the position really changes.
    case KeyAction::StepAmount: modeBar_->AmountBar()->SetPosition(state_.Amount + command.Argument); break;
    case KeyAction::StepDisplayMode: StepDisplayMode(command.Argument); break;
    case KeyAction::ToggleModeBar: ToggleModeBar(); break;
    case KeyAction::StartQuickReveal: StartQuickReveal(); break;
    case KeyAction::EndQuickReveal: EndQuickReveal(); break;
    case KeyAction::ChangeFontSize: ApplyFontSize(NextFontSize(command.Argument, settings_.FontSize)); break;
    case KeyAction::StartFirstLetterDrill: StartFirstLetterDrill(); break;
    case KeyAction::OpenWriteOut: OpenWriteOut(); break;
    case KeyAction::OpenProgress: OpenProgressPage(); break;
    case KeyAction::EndDrill: EndDrill(); break;
    case KeyAction::ClosePracticePanel: ClosePracticePanel(); break;
    case KeyAction::MovePart: MovePart(command.Argument); break;
    case KeyAction::ShowWholeText: ShowWholeText(); break;
    case KeyAction::StartBuildUp: StartBuildUp(); break;
    }
}

void MainWindow::StepDisplayMode(int delta)
{
    SelectModeByIndex(SteppedModeIndex(state_.CurrentMode, delta));
}

bool MainWindow::InformationTakesPageKey(int key) const
{
    // Opening the collection or the editor closes the panel, so while it is
    // open it lies in front of them.
    return panelHost_ && panelHost_->Information()->isVisible() && IsPageKey(key);
}

void MainWindow::ScrollByPageKey(int key)
{
    if (!panelHost_)
        return;
    // The information text while it is open, else the view; the gutter and
    // the bars follow the scroll. Below the information panel, the
    // collection's list and the editor keep these keys for themselves.
    if (panelHost_->Progress()->isVisible()) {
        // The progress page's text takes them, not the view under it.
        HeatMapView* map = panelHost_->Progress()->HeatMap();
        const int line = FirstLineAfterPageKey(key, map->FirstLine(), map->VisibleLineCount(), map->MaxFirstLine());
        if (line >= 0)
            map->SetFirstLine(line);
        return;
    }
    InformationPanel* information = panelHost_->Information();
    if (!information->isVisible() && (panelHost_->Editor()->isVisible() || panelHost_->Collection()->isVisible()))
        return;
    RichMemo* text = information->isVisible() ? information->Viewer() : view_;
    const int line = FirstLineAfterPageKey(key, text->FirstVisibleLine(), text->VisibleLineCount(),
                                           text->MaxFirstVisibleLine());
    if (line >= 0)
        text->SetFirstVisibleLine(line);
}

bool MainWindow::ViewKeyDown(int key)
{
    // The arrows act only through the key table; the view never scrolls by them.
    return key == KeyLeft || key == versewell::KeyUp || key == KeyRight || key == versewell::KeyDown;
}

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard: key preview, the key table's actions, the view's arrows.
#include "app/mode_bar.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "collection/collection_panel.h"
#include "collection/editor_panel.h"
#include "interaction/font_size.h"
#include "interaction/key_commands.h"
#include "interaction/key_preview.h"
#include "interaction/page_keys.h"
#include "settings/information_panel.h"
#include "practice/drill_session.h"
#include "practice/heat_map_view.h"
#include "practice/progress_panel.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

namespace versewell {

void TForm1::InstallKeyPreview()
{
    new KeyPreview(*this, {
        .KeyDown = [this](int key, bool autoRepeat) { FormKeyDown(key, autoRepeat); },
        .KeyUp = [this](int key, bool autoRepeat) { FormKeyUp(key, autoRepeat); },
        // A page key the information text took goes no further (not to a
        // list hidden under the panel).
        .Swallow = [this](QWidget* receiver, int key) {
            return (receiver == richMemo1_ && RichMemo1KeyDown(key)) || InformationTakesPageKey(key);
        },
        .Typed = [this](int key, const QString& text, bool autoRepeat) { return DrillTyped(key, text, autoRepeat); },
        .Committed = [this](const QString& text) { return DrillCommitted(text); },
    });
}

KeyContext TForm1::KeysContext() const
{
    const bool editor = form2_ && form2_->Editor()->isVisible();
    const bool collection = form2_ && form2_->Collection()->isVisible();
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

void TForm1::FormKeyDown(int key, bool autoRepeat)
{
    ScrollByPageKey(key);
    PerformKeyCommand(CommandFor({.Key = key, .Down = true, .AutoRepeat = autoRepeat}, KeysContext()));
}

void TForm1::FormKeyUp(int key, bool autoRepeat)
{
    PerformKeyCommand(CommandFor({.Key = key, .Down = false, .AutoRepeat = autoRepeat}, KeysContext()));
}

void TForm1::PerformKeyCommand(const KeyCommand& command)
{
    switch (command.Action) {
    case KeyAction::None: break;
    case KeyAction::HideInformationPanel: HideInformationPanel(); break;
    case KeyAction::ToggleFullScreen: FormDblClick(); break;
    case KeyAction::ShowCollection: Image6Click(); break;
    case KeyAction::PressModeLabel: SelectModeByIndex(command.Argument); break;
    case KeyAction::ToggleSpreadEvenly: Label10MouseDown(); break;
    case KeyAction::ToggleLineNumbers: ToggleLineNumbersOption(); break;
    case KeyAction::ToggleRevealWholeLine: ToggleRevealWholeLineOption(); break;
    case KeyAction::ToggleRevealOnClick: ToggleRevealOnClickOption(); break;
    // The bar keeps its position within 1..AmountMax and recomposes only
    // when the position really changes.
    case KeyAction::StepAmount: panel3_->AmountBar()->SetPosition(state_.Amount + command.Argument); break;
    case KeyAction::StepDisplayMode: StepDisplayMode(command.Argument); break;
    case KeyAction::ToggleModeBar: Image12MouseDown(); break;
    case KeyAction::StartQuickReveal: Image10MouseDown(); break;
    case KeyAction::EndQuickReveal: Image10MouseUp(); break;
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

void TForm1::StepDisplayMode(int delta)
{
    SelectModeByIndex(SteppedModeIndex(state_.CurrentMode, delta));
}

bool TForm1::InformationTakesPageKey(int key) const
{
    // Opening the collection or the editor closes the panel, so while it is
    // open it lies in front of them.
    return form2_ && form2_->Information()->isVisible() && IsPageKey(key);
}

void TForm1::ScrollByPageKey(int key)
{
    if (!form2_)
        return;
    // The information text while it is open, else the view; the gutter and
    // the bars follow the scroll. Below the information panel, the
    // collection's list and the editor keep these keys for themselves.
    if (form2_->Progress()->isVisible()) {
        // The progress page's text takes them, not the view under it.
        HeatMapView* map = form2_->Progress()->HeatMap();
        const int line = FirstLineAfterPageKey(key, map->FirstLine(), map->VisibleLineCount(), map->MaxFirstLine());
        if (line >= 0)
            map->SetFirstLine(line);
        return;
    }
    InformationPanel* information = form2_->Information();
    if (!information->isVisible() && (form2_->Editor()->isVisible() || form2_->Collection()->isVisible()))
        return;
    RichMemo* text = information->isVisible() ? information->Viewer() : richMemo1_;
    const int line = FirstLineAfterPageKey(key, text->FirstVisibleLine(), text->VisibleLineCount(),
                                           text->MaxFirstVisibleLine());
    if (line >= 0)
        text->SetFirstVisibleLine(line);
}

bool TForm1::RichMemo1KeyDown(int key)
{
    // The arrows act only through the key table; the view never scrolls by them.
    return key == KeyLeft || key == KeyUp || key == KeyRight || key == KeyDown;
}

} // namespace versewell

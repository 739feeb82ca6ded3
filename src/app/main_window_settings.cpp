// SPDX-License-Identifier: GPL-3.0-or-later
// The settings record at first show and at close, the display options panel
// and the information panel.
#include "app/about_box.h"
#include "app/main_window.h"
#include "app/mode_bar.h"
#include "app/panel_host.h"
#include "app/view_area_panel.h"
#include "collection/collection_panel.h"
#include "interaction/hint_box.h"
#include "settings_panels/information_panel.h"
#include "settings_panels/options_panel.h"
#include "settings_panels/view_colours.h"
#include "storage/data_folder.h"
#include "storage/table_error.h"
#include "widgets/border_panel.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>

namespace versewell {

namespace {
// The settings made safe for the screens and the collection of this run.
SettingsRecord SafeForThisRun(const SettingsRecord& stored, int itemCount)
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->geometry());
    const QScreen* primary = QGuiApplication::primaryScreen();
    return SafeSettings(stored, itemCount, primary ? primary->availableGeometry() : QRect(), screens);
}
} // namespace

void MainWindow::ShowInformation()
{
    if (panelHost_) panelHost_->Information()->OpenOver(this, viewArea_->geometry());
}

void MainWindow::ShowDisplayOptions()
{
    if (panelHost_) panelHost_->Options()->OpenOver(viewArea_);
}

void MainWindow::ToggleLineNumbersOption()
{
    if (panelHost_) panelHost_->Options()->PressAndClick(OptionLabel::LineNumbers);
}

void MainWindow::ToggleRevealWholeLineOption()
{
    if (panelHost_) panelHost_->Options()->PressAndClick(OptionLabel::RevealWholeLine);
}

void MainWindow::ToggleRevealOnClickOption()
{
    if (panelHost_) panelHost_->Options()->PressAndClick(OptionLabel::RevealOnClick);
}

void MainWindow::HideInformationPanel()
{
    if (panelHost_) panelHost_->Information()->hide();
}

void MainWindow::AttachSettingsPanels()
{
    if (!panelHost_)
        return;
    panelHost_->Options()->Attach(OptionsHost{
        .View = view_,
        .State = &state_,
        .Settings = &settings_,
        .UpdateLineNumbers = [this] { UpdateLineNumbers(); },
        .RewrapCurrentText = [this] { RewrapCurrentText(); },
        .ApplyDisplayMode = [this](bool newSelection) { ApplyDisplayMode(newSelection); },
        .HideRevealBox = [this] { HideRevealBox(); },
        .HideHintBox = [this] { HideHintBox(); },
        .HideViewCaret = [this] { PostHideViewCaret(); },
    });
    connect(panelHost_->Information(), &InformationPanel::AboutRequested, this, [this] {
        if (aboutBox_)
            aboutBox_->ShowAbout(this);
    });
}

void MainWindow::ArrangeSettingsPanels()
{
    if (!panelHost_)
        return;
    panelHost_->Information()->FollowViewArea(this, viewArea_->geometry());
    panelHost_->Options()->hide();
}

void MainWindow::ApplySettings()
{
    // 1. The record, made safe for this run's screens and collection.
    settingsTable_.SetActive(true);
    SetSettingsState(settingsTable_, SettingsState::Applied);
    QListWidget* list = panelHost_ ? panelHost_->CollectionList() : nullptr;
    const SettingsRecord record = SafeForThisRun(ReadSettings(settingsTable_), list ? list->count() : 0);
    OptionsPanel* options = panelHost_ ? panelHost_->Options() : nullptr;

    // 2-4. Mode bar, hints, "Spread evenly".
    modeBar_->setVisible(record.Toolbar);
    LayoutViewArea();
    state_.ShowHints = record.Hints;
    if (options)
        options->SetOptionChecked(OptionLabel::Hints, record.Hints);
    if (record.Uniform) {
        state_.SpreadEvenly = true;
        modeBar_->CheckSpreadEvenly(true);
    }
    // 5-6. The mode (chosen at the end) and the amount bar's maximum; a
    // position the new maximum clamps composes nothing yet.
    state_.CurrentMode = record.CurrentLabel;
    state_.AmountMax = record.TrackMax;
    modeBar_->AmountBar()->SetMaximum(record.TrackMax);
    // 7. The window in its normal state; without stored bounds it stays
    // centred at its design size.
    if (record.Bounds) {
        move(record.Bounds->topLeft());
        resize(record.Bounds->size());
    }
    // 8-9. The colour scheme.
    state_.BackgroundImageIndex = record.BackgroundImageIndex;
    settings_.FontColor = record.FontColor;
    settings_.BackgroundColor = record.BackgroundColor;
    ShowViewColours(*view_, record.FontColor, record.BackgroundColor, record.BackgroundImageIndex);
    // 10. The reveal options and the gutter, shown or hidden before wrapping.
    state_.RevealWholeLine = record.ShowLine;
    state_.ShowLineNumbers = record.LineNumbers;
    state_.RevealOnClick = record.ShowOnClick;
    UpdateLineNumbers();
    // 11-12. The view font.
    QFont font = view_->ViewFont();
    font.setBold(record.Bold);
    font.setItalic(record.Italic);
    view_->SetViewFont(font);
    ApplyFontSize(record.FontSize);
    // 13-14. The stored entry, wrapped for the restored font and window.
    if (list && list->count() > 0)
        list->setCurrentRow(record.Item, QItemSelectionModel::Select);
    LoadSelectedText();
    // 15. Full screen.
    if (record.FullScreen && !settings_.FullScreen)
        ToggleFullScreen();
    // 16. The option labels show the options.
    if (options) {
        options->SetOptionChecked(OptionLabel::LineNumbers, state_.ShowLineNumbers);
        options->SetOptionChecked(OptionLabel::Bold, record.Bold);
        options->SetOptionChecked(OptionLabel::Italic, record.Italic);
        options->SetOptionChecked(OptionLabel::RevealOnClick, state_.RevealOnClick);
        options->SetOptionChecked(OptionLabel::RevealWholeLine, state_.RevealWholeLine);
    }
    // 17-19. The first composition, then the stored amount (which composes
    // once more when it moves the bar).
    state_.RenderSuspended = false;
    SelectModeByIndex(state_.CurrentMode);
    modeBar_->AmountBar()->SetPosition(record.TrackPosition);
}

SettingsRecord MainWindow::CollectSettings() const
{
    SettingsRecord record = settings_;  // font size, colour numbers, full screen
    if (!settings_.FullScreen && !isMinimized())
        record.Bounds = QRect(x(), y(), width(), height());
    else
        record.Bounds.reset();  // the stored bounds stay
    record.Item = panelHost_ ? std::max(0, panelHost_->Collection()->CurrentRow()) : 0;
    record.Bold = view_->ViewFont().bold();
    record.Italic = view_->ViewFont().italic();
    record.LineNumbers = state_.ShowLineNumbers;
    record.ShowLine = state_.RevealWholeLine;
    record.ShowOnClick = state_.RevealOnClick;
    record.BackgroundImageIndex = state_.BackgroundImageIndex;
    record.CurrentLabel = state_.CurrentMode;
    record.Uniform = state_.SpreadEvenly;
    record.TrackPosition = state_.Amount;
    record.TrackMax = state_.AmountMax;
    record.Toolbar = modeBar_->isVisibleTo(viewArea_);
    record.Hints = state_.ShowHints;
    return record;
}

void MainWindow::SaveSettings()
{
    try {
        versewell::SaveSettings(settingsTable_, CollectSettings(), SettingsPath());
    } catch (const TableError& error) {
        // The learner hears why the settings are lost; the close goes on.
        ShowMessageBox(QString::fromUtf8(error.what()), QStringLiteral("Ok"));
    }
}

} // namespace versewell

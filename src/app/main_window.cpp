// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"
#include "app/mode_bar.h"
#include "app/panel_host.h"
#include "app/title_strip.h"
#include "app/frame_image.h"
#include "app/view_area_panel.h"
#include "collection/collection_host.h"
#include "collection/collection_model.h"
#include "collection/texts_table.h"
#include "engine/random.h"
#include "widgets/scroll_sync.h"
#include "settings/settings_table.h"
#include "storage/data_folder.h"
#include "storage/default_collection.h"
#include "storage/save_leftovers.h"
#include "storage/table_error.h"
#include "storage/table_file.h"
#include "interaction/reveal_box.h"
#include "practice_panels/drill_session.h"
#include "part/part_file.h"
#include "progress/machine_progress.h"
#include "progress/progress_file.h"
#include "widgets/flat_scroll_bar.h"
#include "widgets/pictures.h"
#include "widgets/rich_memo.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>

namespace versewell {

MainWindow::MainWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Versewell"));
    setMinimumSize(MinimumWindowSize);
    resize(DesignWindowSize);
    // At a first start the window stands in the middle of the screen; stored
    // settings place it later.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    setMouseTracking(true);
    CreateReviewRoom();
    CreateControls();
    InstallKeyPreview();
    LoadAtStart();
}

MainWindow::~MainWindow() = default;

QLabel* MainWindow::Counter() const { return titleStrip_->Counter(); }

QWidget* MainWindow::ViewArea() const { return viewArea_; }

void MainWindow::LoadAtStart()
{
    view_->Clear();
    SetWindowCorners(NormalCornerDiameter);
    ArrangeFrame();
    // ModeLabels live in the mode bar, indexed by DisplayMode.
    state_ = ViewState{};
    titleStrip_->Counter()->clear();

    // The data folder and the two files.
    EnsureDataFolder();
    // The progress files are read off the window's thread from now on,
    // while the window is made and shown; the count of due texts follows.
    reviewRoom_->StartRead();

    // Double buffering: Qt widgets paint through a back buffer already.
    state_.BackgroundImageIndex = 1;
    state_.CurrentMode = static_cast<int>(DisplayMode::ShowAll);
    state_.ScrambleWhole = true;
    state_.ShowAllOn = true;
    ProgramRandom().SeedFromClock();

    revealBox_->hide();

    DefineTextsFields(textsTable_);
    collection_ = std::make_unique<TextCollection>(textsTable_, TextsPath());
    RemoveSaveLeftovers(TextsPath());
    RemoveSaveLeftovers(SettingsPath());
    ApplyFirstRunRule(TextsPath(), SettingsPath());
    try {
        OpenSettings(settingsTable_, SettingsPath());
    } catch (const TableError& error) {
        startupProblems_.append(QString::fromUtf8(error.what()));
    }
    LoadCollection();

    // The word lists start empty with ViewState.
    gutter_->SetViewFont(view_->ViewFont());
    UpdateLineNumbers();
}

void MainWindow::LoadCollection()
{
    startupProblems_.append(collection_->Load());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!MayCloseWithEditor()) {
        event->ignore();
        return;
    }
    StopPractice();  // a drill under way is recorded where it stands
    WriteProgressBeforeClose();
    WriteCollectionBeforeClose();  // a sorted order reaches texts.dat before settings.dat counts in it
    SaveSettings();
    QWidget::closeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        ShowAtStart();
    }
}

void MainWindow::ShowAtStart()
{
    state_.RenderSuspended = true;
    AttachSettingsPanels();
    RefreshCollectionList();
    modeBar_->ApplyFirstShowColours();
    const bool firstText = !state_.ViewComposed && panelHost_ && panelHost_->CollectionList()->count() > 0;
    if (firstText)
        panelHost_->CollectionList()->setCurrentRow(0);  // unless the settings name another entry
    state_.ViewComposed = true;
    if (SettingsStateOf(settingsTable_) == SettingsState::Loaded) {
        ApplySettings();  // loads the stored entry (or the first) and ends with the first composition
    } else {
        if (firstText)
            LoadSelectedText();
        state_.RenderSuspended = false;
        // At a first start the window's first resize composes the view; Qt
        // has delivered that resize before the show, so it is run once here.
        FollowResize();
    }
    state_.RenderSuspended = false;
    ReportStartupProblems();
    // The count of due texts is shown once the window stands on the screen
    // and the progress files are read.
    reviewRoom_->HoldDueCount();
}

} // namespace versewell

#include "app/tform1.h"

#include "app/mode_bar.h"
#include "app/tform2.h"
#include "app/title_strip.h"
#include "app/frame_image.h"
#include "app/view_area_panel.h"
#include "collection/texts_table.h"
#include "engine/random.h"
#include "widgets/scroll_sync.h"
#include "settings/settings_table.h"
#include "storage/data_folder.h"
#include "storage/default_collection.h"
#include "storage/table_error.h"
#include "storage/table_file.h"
#include "interaction/reveal_box.h"
#include "widgets/flat_scroll_bar.h"
#include "widgets/pictures.h"
#include "widgets/rich_memo.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>

namespace versewell {

TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Versewell"));
    setMinimumSize(MinimumWindowSize);
    resize(DesignWindowSize);
    // At a first start the window stands in the middle of the screen; stored
    // settings place it later.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    setMouseTracking(true);
    CreateControls();
    InstallKeyPreview();
    FormCreate();
}

TForm1::~TForm1() = default;

QLabel* TForm1::Counter() const { return widePanel1_->Counter(); }

QWidget* TForm1::ViewArea() const { return panel1_; }

void TForm1::FormCreate()
{
    richMemo1_->Clear();
    SetWindowCorners(NormalCornerDiameter);
    ArrangeFrame();
    // ModeLabels live in the mode bar, indexed by DisplayMode.
    state_ = ViewState{};
    widePanel1_->Counter()->clear();

    // The data folder and the two files.
    EnsureDataFolder();

    // Double buffering: Qt widgets paint through a back buffer already.
    state_.BackgroundImageIndex = 1;
    state_.CurrentMode = static_cast<int>(DisplayMode::ShowAll);
    state_.ScrambleWhole = true;
    state_.ShowAllOn = true;
    ProgramRandom().SeedFromClock();

    borderPanel1_->hide();

    DefineTextsFields(textsTable_);
    ApplyFirstRunRule(TextsPath(), SettingsPath());
    try {
        OpenSettings(settingsTable_, SettingsPath());
    } catch (const TableError& error) {
        startupProblems_.append(QString::fromUtf8(error.what()));
    }
    LoadCollection();

    // The word lists start empty with ViewState.
    richMemo2_->SetViewFont(richMemo1_->ViewFont());
    UpdateLineNumbers();
}

void TForm1::LoadCollection()
{
    if (QFile::exists(TextsPath())) {
        try {
            LoadTableFile(textsTable_, TextsPath());
        } catch (const TableError& error) {
            // The file is left exactly as it is; the texts read before the
            // damage are shown, and the learner is told.
            startupProblems_.append(
                QStringLiteral("The collection \"%1\" could not be read completely (%2). "
                               "The file was left as it is.")
                    .arg(QDir::toNativeSeparators(TextsPath()), QString::fromUtf8(error.what())));
            if (!HasTextsFields(textsTable_)) {
                textsTable_.ReplaceDefinitions({});
                DefineTextsFields(textsTable_);
            }
        }
    }
    textsTable_.SetActive(true);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    SaveSettings();
    QWidget::closeEvent(event);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
}

void TForm1::FormShow()
{
    state_.RenderSuspended = true;
    AttachSettingsPanels();
    RefreshCollectionList();
    panel3_->ApplyFirstShowColours();
    if (!state_.ViewComposed && form2_ && form2_->CollectionList()->count() > 0) {
        form2_->CollectionList()->setCurrentRow(0);
        LoadSelectedText();
    }
    state_.ViewComposed = true;
    if (SettingsStateOf(settingsTable_) == SettingsState::Loaded) {
        ApplySettings();  // ends with the first composition
    } else {
        state_.RenderSuspended = false;
        // At a first start the window's first resize composes the view; Qt
        // has delivered that resize before the show, so it is run once here.
        FormResize();
    }
    state_.RenderSuspended = false;
    if (!startupProblems_.isEmpty()) {
        auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Versewell"),
                                    startupProblems_.join(QStringLiteral("\n\n")), QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
}

} // namespace versewell

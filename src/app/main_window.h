// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/collection_copy.h"
#include "app/drafts_copy.h"
#include "app/page_export.h"
#include "app/progress_copy.h"
#include "app/review_room.h"
#include "app/shown_part.h"
#include "collection/texts_table.h"
#include "collection/wrap.h"
#include "engine/view_state.h"
#include "interaction/window_frame.h"
#include "part/text_part.h"
#include "progress/drill_record.h"
#include "progress/pending_records.h"
#include "settings/settings_table.h"
#include "storage/memory_table.h"

#include <QDateTime>
#include <QFont>
#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QMenu;

namespace versewell {

class BorderPanel;
class CollectionHost;
class CheckLabel;
class FlatScrollBar;
struct KeyCommand;
struct KeyContext;
class ModeBar;
class RichMemo;
class ScrollLink;
class PanelHost;
class MessageDialog;
class AboutBox;
class TitleStrip;
class FrameImage;
class HintSource;
class RevealBox;
class TextCollection;
class TrackBar;
class ViewCaretGuard;
class ViewAreaPanel;
class DrillSession;
class ProgressFile;
class ReviewBook;
class MachineProgress;
struct ProgressRecord;

// The main window: a borderless rounded frame around the view area, the
// tool column, the mode bar and the memorisation view. It owns ViewState
// and both tables; every command ends in ApplyDisplayMode.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void SetPanelHost(PanelHost* holder);
    void SetDialogs(MessageDialog* messageBox, AboutBox* aboutBox);

    // The program's one message box, modal over this window. True
    // when the learner used the first button (MessageResult).
    bool ShowMessageBox(const QString& message, const QString& firstCaption,
                        const QString& secondCaption = QString());

    // --- composition ---
    void ApplyDisplayMode(bool newSelection);
    void SelectModeByIndex(int index);
    // As a press on the label of `mode`: the mode is checked and the view
    // composed anew.
    void ChooseMode(DisplayMode mode);
    void ToggleSpreadEvenly(); // "Spread evenly"
    void ChangeAmount(int position);

    // --- collection and current text ---
    void RefreshCollectionList();
    void LoadSelectedText();
    void RewrapCurrentText();

    // --- gutter, scrolling, font size ---
    void UpdateLineNumbers();
    void ApplyFontSize(int newSize);
    int FontSize() const { return settings_.FontSize; }
    void EnlargeFont();
    void ShrinkFont();

    // --- tool images and overlay panels ---
    void ShowCollection();      // "Show available texts in collection"
    void AddFromClipboard();      // "Add new text to the collection from the clipboard"
    void EditCurrentText();      // "Edit the current text"
    void ShowInformation();      // "Info and keyboard shortcuts"
    void StartQuickReveal(); // quick reveal starts
    void EndQuickReveal();   // quick reveal ends
    void ShowDisplayOptions();     // "Display options"
    void SaveViewAsPage();     // save the view as an HTML page
    // The option labels the keys N, W and H press and click, and Esc's
    // closing of the information panel.
    void ToggleLineNumbersOption();    // "Show line numbers"
    void ToggleRevealWholeLineOption(); // "Reveal the whole line not only a word"
    void ToggleRevealOnClickOption();  // "Reveal text on click instead of hover"
    void HideInformationPanel();

    // --- saving the view as an HTML page ---
    PageExport& PageSaving() { return pageExport_; }
    // --- a copy of the collection when texts.dat cannot be written at close ---
    CollectionCopy& CopySaving() { return collectionCopy_; }
    // --- reveal box, quick reveal, hint band ---
    void ViewMouseMove(QPoint pos);
    void ViewMousePress(QPoint pos);
    void ViewMouseRelease();
    void HideRevealBox();     // e.g. when "Reveal text on click instead of hover" is switched
    void PostHideViewCaret(); // after a change of colour scheme
    void ShowHint(const QString& hint);
    void HideHintBox();       // e.g. when "Show hints" is switched off
    RevealBox* Reveal() const { return revealBox_; }
    FrameImage* Tool(ToolSlot slot) const { return tools_[static_cast<int>(slot)]; }
    FrameImage* Grip() const { return resizeGrip_; }
    ViewCaretGuard* CaretGuard() const { return caretGuard_; }

    // --- recall drills (main_window_drill.cpp) ---
    void ShowRecallMenu();               // the recall image: the drills and "Progress"
    void StartFirstLetterDrill();      // "Type the first letters" (T)
    void OpenWriteOut();               // "Write it out" (R)
    void OpenProgressPage();           // "Progress" (P): the loaded text's progress page
    void EndDrill();                   // Esc, or the last word typed
    void ClosePracticePanel();         // Esc over the write-out, result or progress panel
    // Before another text, part or panel takes the view: a running drill is
    // recorded as stopped where it stands, and the practice panels close (an
    // unchecked write-out keeps its attempt as its text's draft).
    void StopPractice();
    DrillSession& Drill() const { return *drillSession_; }
    QMenu* RecallMenu() const { return recallMenu_; }
    // The last message about the progress file the message box was asked to show.
    QString ProgressMessage() const { return progressMessage_; }
    // The records not written yet to this machine's progress file, in order:
    // written first with the next record that can be written.
    const PendingRecords& Pending() const { return pendingRecords_; }
    // --- a copy of the drills still unwritten at close ---
    ProgressCopy& ProgressCopySaving() { return progressCopy_; }
    // --- a copy of the write-out drafts when drafts.dat cannot be written at close ---
    DraftsCopy& DraftsCopySaving() { return draftsCopy_; }
    // The review schedule (ReviewRoom): every drill record of the data
    // folder, read off the window's thread from the window's making on, and
    // the review state of each text; a call before that read ends waits.
    ReviewBook& Reviews() { return reviewRoom_->Book(); }
    // Whether the progress files have been read (the review marks and the
    // count of due texts follow at once when they have).
    bool ReviewsReady() const { return reviewRoom_->Ready(); }
    // A text's body was changed in the editor: its drills follow it to the
    // new body (an edit row with the bodies' line map in this machine's
    // progress file; main_window_history.cpp).
    void RecordTextEdit(const std::u16string& title, const std::u16string& oldBody, const std::u16string& newBody);
    // A backup was restored over the collection: the drills of every text
    // whose body changed follow it (RestoreContinuations), in one write.
    void RecordRestoredTexts(const std::vector<TextEntry>& before, const std::vector<TextEntry>& after);
    // The review marks of the collection list.
    ReviewMarks& Marks() { return reviewRoom_->Marks(); }

    // --- a part of the text (main_window_part.cpp) ---
    // The part shown instead of the whole text; empty ranges: the whole text.
    const TextPart& Part() const { return shownPart_.Part(); }
    bool BuildingUp() const { return shownPart_.BuildingUp(); }
    // The text's own line (from 1) of each line the view shows; 0 for the
    // view's empty first line. A line the view wraps gives several.
    const std::vector<int>& ShownTextLines() const { return shownPart_.ShownTextLines(); }
    // The text's own lines, as the part and the title strip count them.
    int TextLineCount() const { return shownPart_.TextLineCount(); }
    // The text line of the view's line viewLine (from 0); 0 for none.
    int TextLineOfShown(int viewLine) const { return shownPart_.TextLineOfShown(viewLine); }
    void MovePart(int direction) { shownPart_.Move(direction); }  // [ (-1) and ] (+1)
    void ShowWholeText() { shownPart_.ShowWholeText(); }  // \ or a click on the part's first number
    void GutterClick(int viewLine, bool shift) { shownPart_.GutterClick(viewLine, shift); }
    QString PartMessage() const { return shownPart_.Message(); }

signals:
    // The progress files are read and the count of due texts (with the
    // collection list's marks) is shown: what the learner waits for at start.
    void DueCountShown();

public slots:
    // The progress page's "Practise the weak lines": the weak lines of the
    // loaded text, each after its line of context. False (and the part kept)
    // when the text has no weak lines.
    bool PractiseWeakLines();
    // U and the progress page's "Build up": the part is line 1, and every
    // first-letter drill with every word recalled adds the next line.
    void StartBuildUp();

public:
    // --- frame ---
    void SetWindowCorners(int diameter);
    void ArrangeFrame();
    void FollowResize();
    void ToggleFullScreen();
    void ToggleModeBar();
    void CloseWindow();
    bool IsFullScreen() const { return settings_.FullScreen; }

    // --- keys ---
    // The key handlers, shown every key before the focused control: `key` is
    // the virtual-key code of the physical key; modifiers are never looked at.
    void KeyDown(int key, bool autoRepeat = false);
    void KeyUp(int key, bool autoRepeat = false);
    void StepDisplayMode(int delta);  // -1 or +1, wrapping around the eight modes

    // --- state the tests and the other windows read ---
    ViewState& State() { return state_; }
    const ViewState& State() const { return state_; }
    TMemoryTable& TextsTable() { return textsTable_; }
    TMemoryTable& SettingsTable() { return settingsTable_; }
    RichMemo* View() const { return view_; }
    RichMemo* Gutter() const { return gutter_; }
    FlatScrollBar* ScrollBar() const { return scrollBar_; }
    ModeBar* Modes() const { return modeBar_; }
    TitleStrip* Title() const { return titleStrip_; }
    QLabel* Counter() const;
    QWidget* ViewArea() const;
    int CompositionCount() const { return compositions_; }
    int WrapCount() const { return wraps_; }
    // What went wrong reading the files at start-up, as told to the learner.
    const QStringList& StartupProblems() const { return startupProblems_; }

    // --- settings record, display options, information panel ---
    // The settings record as the close would write it now.
    SettingsRecord CollectSettings() const;
    // --- collection model and panels (main_window_collection.cpp) ---
    TextCollection& Collection() { return *collection_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadAtStart();
    void ShowAtStart();
    void CreateControls();
    void LayoutViewArea();
    void StartFrameDrag(QPoint pos, QPoint globalPos);
    bool PressOnBackground(QPoint pos) const;
    void LoadCollection();

    // --- settings record, display options, information panel ---
    void AttachSettingsPanels();
    void ApplySettings();
    void SaveSettings();
    void ArrangeSettingsPanels();

    // Keys.
    void InstallKeyPreview();
    KeyContext KeysContext() const;
    void PerformKeyCommand(const KeyCommand& command);
    bool ViewKeyDown(int key);  // true: the view swallows the key
    void ScrollByPageKey(int key);    // Page Up, Page Down, Home, End
    bool InformationTakesPageKey(int key) const;  // the open panel's text scrolls by it

    ViewState state_;
    TMemoryTable textsTable_;
    TMemoryTable settingsTable_;
    PanelHost* panelHost_ = nullptr;
    MessageDialog* messageDialog_ = nullptr;
    AboutBox* aboutBox_ = nullptr;

    // Controls.
    FrameImage* logo_ = nullptr;
    std::array<FrameImage*, ToolSlotCount> tools_{};  // the tool column, in ToolSlot order
    FrameImage* modeBarToggle_ = nullptr;  // show/hide the mode bar
    FrameImage* resizeGrip_ = nullptr;
    ViewAreaPanel* viewArea_ = nullptr;
    TitleStrip* titleStrip_ = nullptr;
    ModeBar* modeBar_ = nullptr;
    RichMemo* view_ = nullptr;  // the text view
    RichMemo* gutter_ = nullptr;  // the line-number gutter
    FlatScrollBar* scrollBar_ = nullptr;
    RevealBox* revealBox_ = nullptr;
    std::unique_ptr<ScrollLink> viewScroll_;

    QRect outerFrame_, innerFrame_;  // the two frames around the view area
    QRect normalGeometry_;
    bool shownOnce_ = false;
    int compositions_ = 0;
    int wraps_ = 0;
    FrameDrag drag_;
    QStringList startupProblems_;
    PageExport pageExport_;
    ViewCaretGuard* caretGuard_ = nullptr;
    HintSource* hintSource_ = nullptr;  // the application's current hint
    // Reveal area: a composition that ran during a quick reveal.
    void QuickRevealRecomposed();

    // --- one layout per change ---
    // A resize or a full-screen switch re-wraps only when the view's wrap
    // width or font differs from those of the last wrap.
    void RewrapAfterResize();
    int wrappedWidth_ = -1;
    bool wrapPending_ = false;  // a wrap asked for while rendering was suspended
    bool holdLayout_ = false;   // a full-screen switch re-wraps once at its end
    QFont wrappedFont_;
    // The settings record. The view's font size, its colour numbers and full
    // screen are kept here as they change; the close fills in the rest from
    // the windows and ViewState (CollectSettings).
    SettingsRecord settings_;

    // Recall drills (main_window_drill.cpp).
    void CreateDrillControls();
    void ConnectPracticePanels();
    bool DrillTakesTyping() const;
    bool DrillTyped(int key, const QString& text, bool autoRepeat);
    bool DrillCommitted(const QString& text);  // an input method's text
    void TypeInDrill(const QString& letter);
    void DrillRecomposed();
    void DrillRevealed(QPoint pos);
    void ShowDrillCaption();
    void AppendProgress(const ProgressRecord& record);
    // Whether a kept drill graded its text, for the drill's panel.
    QString GradingLineOf(const ProgressRecord& record);
    // Appends records to this machine's progress file in one write, tells
    // the review book, and tells the learner of any trouble.
    void AppendRecords(const std::vector<ProgressRecord>& records);
    // Shows a message about the progress or drafts file once the window
    // settles (ProgressMessage keeps it).
    void TellProgressTrouble(const QString& message);
    void PlacePracticePanels();
    bool PracticeShown() const;
    std::unique_ptr<DrillSession> drillSession_;
    std::unique_ptr<MachineProgress> progress_;  // this machine's file of each month
    PendingRecords pendingRecords_;  // what progress_ could not take yet
    ProgressCopy progressCopy_;
    DraftsCopy draftsCopy_;
    // At close: the records still pending, and write-out drafts that could
    // not be written, are written once more, or offered as a copy.
    void WriteProgressBeforeClose();
    bool closing_ = false;  // no box of a failed write while the close tells it
    // The review book, the list's marks, the count of due texts and the
    // desired retention (main_window_reviews.cpp); a child of the window.
    ReviewRoom* reviewRoom_ = nullptr;
    void CreateReviewRoom();

    // The progress page and the desired retention (main_window_progress.cpp).
    void ConnectProgressPage();
    void FillProgressPage(bool withText);
    void ProgressRecomposed();
    QMenu* recallMenu_ = nullptr;
    QString progressMessage_;
    DrillStart CaptureDrillStart() const;
    DrillStart writeOutStart_;  // what the open write-out was opened for

    // A part of the text (main_window_part.cpp).
    void ConnectGutter();
    QString CountsCaption() const;  // the counter: mask counts, then the part
    ShownPartHooks PartHooks();     // what the shown part asks of the window
    ShownPart shownPart_{state_, PartHooks()};
    // The collection list's marks come from the review room (main_window_reviews.cpp).
    void ConnectReviewMarks();

    // Collection model and panels (main_window_collection.cpp, main_window_messages.cpp).
    void ConnectCollectionPanels();
    // texts.dat changed by another program (main_window_outside.cpp).
    void WatchCollection();
    void FollowCollectionOnDisk(const QStringList& notes);
    // What another program's change is told waits while the learner types a
    // drill or a write-out, and is told once it stops.
    bool Practising() const;
    void TellHeldOutsideNotes();
    QStringList heldOutsideNotes_;
    void WriteCollectionBeforeClose();
    bool MayCloseWithEditor();  // false: the learner went back to unsaved edits
    void ReportStartupProblems();
    std::unique_ptr<TextCollection> collection_;
    std::unique_ptr<CollectionHost> collectionHost_;
    // The entry the view shows, as loaded. Its body is kept once, as
    // state_.CurrentText; only a body with style marks (which the view shows
    // as blanks) is kept as stored too.
    TextEntry LoadedEntry() const;
    std::optional<std::u16string> loadedTitle_;
    std::optional<std::u16string> loadedMarkedBody_;
    CollectionCopy collectionCopy_;
};

} // namespace versewell

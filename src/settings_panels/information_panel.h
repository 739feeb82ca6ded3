// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

#include <memory>

namespace versewell {

class FlatButton;
class FlatScrollBar;
class RichMemo;
class ScrollLink;

// The information panel: a top bar with "Close", "About" and "Open
// Application Folder", and below it the help text in a read-only viewer with
// its own scroll bar. It lies over the whole view area of the main window
// and keeps its scroll position between openings.
//
// The bar and the viewer follow each other: moving the bar makes its
// position the first visible line, and scrolling the viewer (wheel, page
// keys) moves the bar.
class InformationPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int TopBarHeight = 41;
    static constexpr int ScrollBarWidth = 26;

    explicit InformationPanel(QWidget* parent = nullptr);
    ~InformationPanel() override;

    // Makes the panel a child of `window` at `viewArea` (in the window's
    // coordinates), fits the bar to the viewer and shows the panel in front
    // of the window's other overlays.
    void OpenOver(QWidget* window, const QRect& viewArea);
    // The main window's layout pass: the panel follows the view area once it
    // lies on the window, and the bar is fitted to the viewer again.
    void FollowViewArea(QWidget* window, const QRect& viewArea);

    // "Open Application Folder": shows the data folder in the file manager;
    // nothing when the folder is missing.
    void OpenApplicationFolder();

    RichMemo* Viewer() const { return viewer_; }
    FlatScrollBar* ScrollBar() const { return scrollBar_; }
    FlatButton* CloseButton() const { return closeButton_; }
    FlatButton* AboutButton() const { return aboutButton_; }
    FlatButton* FolderButton() const { return folderButton_; }

signals:
    // "About": the main window shows its About box.
    void AboutRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOutChildren();
    void FitScrollBar();

    QWidget* topBar_;
    FlatButton* closeButton_;    // "Close"
    FlatButton* aboutButton_;    // "About"
    FlatButton* folderButton_;    // "Open Application Folder"
    RichMemo* viewer_;        // the help text
    FlatScrollBar* scrollBar_;
    std::unique_ptr<ScrollLink> scroll_;
};

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_panels/information_panel.h"

#include "settings_panels/help_text.h"
#include "settings_panels/panel_font.h"
#include "storage/data_folder.h"
#include "widgets/flat_button.h"
#include "widgets/flat_scroll_bar.h"
#include "widgets/panel_look.h"
#include "widgets/rich_memo.h"
#include "widgets/scroll_sync.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace versewell {

namespace {
const QColor PanelColour(70, 70, 70);
const QColor BarColour(55, 55, 55);
const QColor LineGrey(128, 128, 128);
const QColor Silver(192, 192, 192);

void Fill(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
}

// The look the flat buttons of the overlay panels share.
FlatButton* PanelButton(const QString& caption, int pixelSize, QWidget* parent)
{
    auto* button = new FlatButton(caption, parent);
    button->SetColor(BarColour);
    button->SetDownColor(PanelColour);
    button->SetBorderColor(LineGrey);
    button->SetTextColor(LineGrey);
    button->setFont(PanelButtonFont(pixelSize));
    return button;
}

} // namespace

InformationPanel::InformationPanel(QWidget* parent)
    : QWidget(parent),
      topBar_(new QWidget(this)),
      closeButton_(PanelButton(QStringLiteral("Close"), 13, topBar_)),
      aboutButton_(PanelButton(QStringLiteral("About"), 13, topBar_)),
      folderButton_(PanelButton(QStringLiteral("Open Application Folder"), 11, topBar_)),
      viewer_(new RichMemo(this)),
      scrollBar_(new FlatScrollBar(this))
{
    setObjectName(QStringLiteral("InformationPanel"));
    Fill(this, PanelColour);
    Fill(topBar_, BarColour);
    closeButton_->setGeometry(3, 5, 74, 25);
    aboutButton_->setGeometry(83, 5, 74, 25);
    folderButton_->resize(121, 25);

    viewer_->setAccessibleName(QStringLiteral("Help"));
    scrollBar_->setAccessibleName(QStringLiteral("Help scroll bar"));
    viewer_->SetViewFont(PixelFont(QStringLiteral("Courier New"), 13));
    viewer_->SetWordWrap(true);
    viewer_->SetDigitKeywords(false);
    viewer_->SetBackgroundColor(PanelColour);
    viewer_->SetTextColor(Silver);
    viewer_->SetText(HelpTextLines().join(QStringLiteral("\r\n")));

    // The editor's look: a dark thumb on a grey track.
    scrollBar_->SetBarColor(LineGrey);
    scrollBar_->SetArrowColor(LineGrey);
    scrollBar_->SetBorderColor(LineGrey);
    scrollBar_->SetFaceColor(PanelColour);
    // The bar follows the text (wheel, page keys, a new wrap) as the
    // editor's does, and the text follows the bar; neither takes the focus.
    scroll_ = std::make_unique<ScrollLink>(*viewer_, *scrollBar_,
                                           ScrollLink::Options{.BarFollowsView = true, .UseEchoMark = false, .BeforeBarFollows = {}});

    connect(closeButton_, &FlatButton::clicked, this, &QWidget::hide);
    connect(aboutButton_, &FlatButton::clicked, this, &InformationPanel::AboutRequested);
    connect(folderButton_, &FlatButton::clicked, this, &InformationPanel::OpenApplicationFolder);
    hide();
}

InformationPanel::~InformationPanel() = default;

void InformationPanel::OpenOver(QWidget* window, const QRect& viewArea)
{
    if (parentWidget() != window)
        setParent(window);  // on top of the overlays placed before it
    setGeometry(viewArea);
    LayOutChildren();
    FitScrollBar();
    show();
    raise();  // in front of every overlay, also of one placed after it
}

void InformationPanel::FollowViewArea(QWidget* window, const QRect& viewArea)
{
    if (parentWidget() != window)
        return;
    setGeometry(viewArea);
    LayOutChildren();
    FitScrollBar();
}

void InformationPanel::OpenApplicationFolder()
{
    const QString folder = QFileInfo(SettingsPath()).absolutePath();
    if (QFileInfo(folder).isDir())
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));  // a failure is left to the desktop
}

void InformationPanel::resizeEvent(QResizeEvent*)
{
    LayOutChildren();
}

void InformationPanel::LayOutChildren()
{
    // A hidden panel hears of its new size only when shown, so the panel's
    // own steps lay it out at once as well.
    const int w = width();
    const int h = height();
    topBar_->setGeometry(0, 0, w, TopBarHeight);
    folderButton_->move(w - 3 - folderButton_->width(), 5);
    const int below = std::max(0, h - TopBarHeight);
    viewer_->setGeometry(0, TopBarHeight, std::max(0, w - ScrollBarWidth), below);
    scrollBar_->setGeometry(w - ScrollBarWidth, TopBarHeight, ScrollBarWidth, below);
}

void InformationPanel::FitScrollBar()
{
    SyncScrollBar(*viewer_, *scrollBar_);
}

} // namespace versewell

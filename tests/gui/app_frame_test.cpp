// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fixture.h"

#include "app/frame_image.h"
#include "collection/collection_panel.h"
#include "collection/editor_panel.h"
#include "settings_panels/information_panel.h"
#include "settings_panels/options_panel.h"
#include "app/mode_bar.h"
#include "app/title_strip.h"
#include "widgets/flat_scroll_bar.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <initializer_list>

namespace versewell {

namespace {

enum class Effect { Nothing, Moves, Resizes };

const char* NameOf(Effect effect)
{
    switch (effect) {
    case Effect::Nothing: return "nothing";
    case Effect::Moves: return "moves";
    case Effect::Resizes: return "resizes";
    }
    return "?";
}

// What a left-button drag of 10 pixels towards the window's middle, started
// at `at` (window coordinates), did to the window. The events go through the
// window as the window system delivers them, so they reach whatever
// control lies under the pointer.
Effect DragFrom(MainWindow& form, QPoint at)
{
    QWindow* window = form.windowHandle();
    const QRect before = form.geometry();
    const QPoint to = at + QPoint(at.x() < form.width() / 2 ? 10 : -10, at.y() < form.height() / 2 ? 10 : -10);
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    const QRect after = form.geometry();
    if (after.size() != before.size())
        return Effect::Resizes;
    return after.topLeft() != before.topLeft() ? Effect::Moves : Effect::Nothing;
}

// The point `local` of `widget` in the window's coordinates.
QPoint In(const QWidget* widget, QPoint local, const MainWindow& form) { return widget->mapTo(&form, local); }

struct PressCase {
    const char* Area;
    std::function<QPoint(const MainWindow&)> At;
    Effect Drag;
};

const PressCase PressCases[] = {
    // Inside the view area every press belongs to a control, never to the window.
    {"gutter", [](const MainWindow& f) { return In(f.Gutter(), {20, 40}, f); }, Effect::Nothing},
    {"title strip", [](const MainWindow& f) { return In(f.Title(), {200, 8}, f); }, Effect::Nothing},
    {"counter", [](const MainWindow& f) { return In(f.Counter(), {150, 8}, f); }, Effect::Nothing},
    {"mode bar, left part", [](const MainWindow& f) { return In(f.Modes(), {2, 80}, f); }, Effect::Nothing},
    {"mode bar, beside the amount bar",
     [](const MainWindow& f) { return In(f.Modes()->AmountBar(), {f.Modes()->AmountBar()->width() + 4, 10}, f); },
     Effect::Nothing},
    {"mode bar, right part", [](const MainWindow& f) { return In(f.Modes(), {650, 40}, f); }, Effect::Nothing},
    {"view", [](const MainWindow& f) { return In(f.View(), {200, 100}, f); }, Effect::Nothing},
    {"scroll bar", [](const MainWindow& f) { return In(f.ScrollBar(), {12, 100}, f); }, Effect::Nothing},
    {"view area's left border", [](const MainWindow& f) { return In(f.ViewArea(), {-1, 200}, f); }, Effect::Nothing},
    {"view area's right border",
     [](const MainWindow& f) { return In(f.ViewArea(), {f.ViewArea()->width() + 1, 300}, f); }, Effect::Nothing},
    {"view area's top border", [](const MainWindow& f) { return In(f.ViewArea(), {500, -2}, f); }, Effect::Nothing},
    // The background, and the pictures that let presses through to it.
    {"top strip", [](const MainWindow&) { return QPoint(600, 20); }, Effect::Moves},
    {"logo", [](const MainWindow&) { return QPoint(400, 26); }, Effect::Moves},
    {"left strip", [](const MainWindow&) { return QPoint(20, 300); }, Effect::Moves},
    {"bottom strip, left half", [](const MainWindow&) { return QPoint(200, 580); }, Effect::Moves},
    {"bottom strip, right half", [](const MainWindow&) { return QPoint(600, 580); }, Effect::Resizes},
    {"between the tool images", [](const MainWindow&) { return QPoint(775, 264); }, Effect::Resizes},
    {"grip", [](const MainWindow&) { return QPoint(773, 574); }, Effect::Resizes},
};

} // namespace

TEST_F(AppFixture, OnlyTheBackgroundMovesOrResizesTheWindow)
{
    Start();
    ASSERT_TRUE(mainWindow_->ScrollBar()->isVisible());  // the default text is longer than the view
    for (const PressCase& c : PressCases) {
        mainWindow_->setGeometry(QRect(QPoint(100, 80), QSize(800, 600)));
        QApplication::processEvents();
        EXPECT_STREQ(NameOf(DragFrom(*mainWindow_, c.At(*mainWindow_))), NameOf(c.Drag)) << c.Area;
    }
}

TEST_F(AppFixture, OnlyADoubleClickOnTheBackgroundTogglesFullScreen)
{
    Start();
    for (const PressCase& c : PressCases) {
        mainWindow_->setGeometry(QRect(QPoint(100, 80), QSize(800, 600)));
        QApplication::processEvents();
        QTest::mouseDClick(mainWindow_->windowHandle(), Qt::LeftButton, {}, c.At(*mainWindow_));
        EXPECT_EQ(mainWindow_->IsFullScreen(), c.Drag != Effect::Nothing) << c.Area;
        if (mainWindow_->IsFullScreen())
            mainWindow_->ToggleFullScreen();
    }
}

// Only the left button runs a tool image's command: a right or middle click
// on any of them, the close image too, leaves everything as it was.
TEST_F(AppFixture, ToolImagesActOnTheLeftButtonOnly)
{
    WriteCollection({{u"Annabel Lee", u"It was many and many a year ago"}});
    Start();
    const int size = mainWindow_->FontSize();
    const auto panelsShown = [this] {
        int shown = 0;
        for (const QWidget* panel : std::initializer_list<const QWidget*>{
                 panelHost_->Collection(), panelHost_->Editor(), panelHost_->Information(), panelHost_->Options()})
            shown += panel->isVisible();
        return shown;
    };
    for (int slot = 0; slot < ToolSlotCount; ++slot) {
        const FrameImage* image = mainWindow_->Tool(static_cast<ToolSlot>(slot));
        SCOPED_TRACE(image->Hint().toStdString());
        const QPoint at = In(image, image->rect().center(), *mainWindow_);
        for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            QTest::mousePress(mainWindow_->windowHandle(), button, {}, at);
            EXPECT_FALSE(mainWindow_->State().QuickRevealActive);
            QTest::mouseRelease(mainWindow_->windowHandle(), button, {}, at);
        }
        EXPECT_TRUE(mainWindow_->isVisible());
        EXPECT_EQ(mainWindow_->FontSize(), size);
        EXPECT_EQ(panelsShown(), 0);
    }
    const FrameImage* larger = mainWindow_->Tool(ToolSlot::IncreaseFont);
    QTest::mouseClick(mainWindow_->windowHandle(), Qt::LeftButton, {}, In(larger, larger->rect().center(), *mainWindow_));
    EXPECT_EQ(mainWindow_->FontSize(), size + 1) << "the left button still acts";
}

// A click on the close image ends the program's event loop: no window, box
// or panel stays shown to keep the program alive once the main window is
// gone. The guard only turns a loop that never ends into a failure instead
// of a hang.
TEST_F(AppFixture, ClosingTheMainWindowEndsTheEventLoop)
{
    Start();
    const QPoint closeImage(759 + 14, 40 + 14);
    QTimer::singleShot(0, mainWindow_.get(), [this, closeImage] {
        QTest::mouseClick(mainWindow_->windowHandle(), Qt::LeftButton, {}, closeImage);
    });
    bool guardFired = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&guardFired] {
        guardFired = true;
        QCoreApplication::exit(1);
    });
    guard.start(60'000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(guardFired);
    EXPECT_FALSE(mainWindow_->isVisible());
    for (const QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->metaObject()->className();
    EXPECT_TRUE(QFileInfo::exists(SettingsFile()));
}

} // namespace versewell

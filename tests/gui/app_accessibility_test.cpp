// SPDX-License-Identifier: GPL-3.0-or-later
// Real pointer events through the window, as the reveal box follows them.
#define QTEST_QPA_MOUSE_HANDLING
#include "app_fixture.h"

#include "app/message_dialog.h"
#include "app/frame_image.h"
#include "app/mode_bar.h"
#include "app/panel_host.h"
#include "settings_panels/options_panel.h"
#include "interaction/reveal_box.h"
#include "widgets/check_label.h"
#include "widgets/rich_memo.h"
#include "widgets/text_label.h"
#include "widgets/track_bar.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <string>

namespace versewell {

namespace {

// What a screen reader learns of one control.
std::string Said(QWidget* w, QAccessible::Text t)
{
    // A missing interface gives a placeholder string, so the comparison fails with a readable
    // value instead of dereferencing null.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(t).toStdString() : "<no interface>";
}

// Roles a user acts on; a widget with any other role is checked only when it carries a status tip.
bool Interactive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Slider:
    case QAccessible::ScrollBar:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// Every control under `root`, hidden panels included (the panel host
// lends them out later), that a reader lists: interactive ones and those
// with a hint, each without a name or with a description other than its
// hint, one a line, as "class 'name' / 'description'".
std::string Unnamed(QWidget* root)
{
    QStringList faults;
    // findChildren searches recursively by default and includes hidden widgets, so panels not on
    // screen are checked too.
    QList<QWidget*> all = root->findChildren<QWidget*>();
    // The root itself is checked as well.
    all.prepend(root);
    for (QWidget* w : all) {
        // Qt's own parts of a scroll area (its spare scroll bars) are
        // presented by the area itself.
        const QWidget* parent = w->parentWidget();
        if (w->objectName().startsWith(QLatin1StringView("qt_"))
            || (parent && parent->objectName().startsWith(QLatin1StringView("qt_"))))
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        // A widget without any accessible interface is reported rather than skipped.
        if (!iface) {
            faults << QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" has no interface");
            continue;
        }
        const bool hinted = !w->statusTip().isEmpty();
        if (!Interactive(iface->role()) && !hinted)
            continue;
        const QString name = iface->text(QAccessible::Name);
        const QString description = iface->text(QAccessible::Description);
        // A fault is an empty name, or a status tip that the description does not repeat exactly.
        if (name.isEmpty() || (hinted && description != w->statusTip()))
            faults << QStringLiteral("%1 '%2' / '%3'").arg(QString::fromLatin1(w->metaObject()->className()), name, description);
    }
    // One fault per line; an empty string means every listed control passed, which is what the
    // tests expect.
    return faults.join(QLatin1Char('\n')).toStdString();
}

class AccessibilityTest : public AppFixture {
protected:
    // The collection is written before Start so the window opens on this one poem, whose words the
    // later tests measure.
    void SetUp() override
    {
        WriteCollection({{u"Poem", u"It was many and many a year ago"}});
        Start();
    }
};

} // namespace

TEST_F(AccessibilityTest, EveryControlOfBothWindowsIsNamedAndDescribedByItsHint)
{
    // Both top-level windows are scanned, since the panel host holds the panels apart from the
    // main window.
    EXPECT_EQ(Unnamed(mainWindow_.get()), "");
    EXPECT_EQ(Unnamed(panelHost_.get()), "");

    // A few by hand: a caption names, a hint describes, a picture is named by its hint.
    CheckLabel* spread = mainWindow_->Modes()->SpreadLabel();
    EXPECT_EQ(Said(spread, QAccessible::Name), "Spread evenly");
    EXPECT_EQ(Said(spread, QAccessible::Description), spread->statusTip().toStdString());
    // The spread label reports itself as a check box, so a reader announces its checked state.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(spread)->role(), QAccessible::CheckBox);
    TrackBar* amount = mainWindow_->Modes()->AmountBar();
    // The bar's name carries its key list after the caption.
    EXPECT_EQ(Said(amount, QAccessible::Name), "Amount of the effect  [ Left, Right ]");
}

TEST_F(AccessibilityTest, TheAmountBarExposesItsValueAndAReaderCanSetIt)
{
    // A real click on the Blanks label selects that mode before the bar is inspected.
    QTest::mouseClick(mainWindow_->Modes()->ModeLabel(DisplayMode::Blanks), Qt::LeftButton);
    TrackBar* amount = mainWindow_->Modes()->AmountBar();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(amount);
    ASSERT_NE(iface->valueInterface(), nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Slider);
    // The range runs from 1 to the bar's own Maximum, and the current value mirrors Position.
    EXPECT_EQ(iface->valueInterface()->minimumValue().toInt(), 1);
    EXPECT_EQ(iface->valueInterface()->maximumValue().toInt(), amount->Maximum());
    EXPECT_EQ(iface->valueInterface()->currentValue().toInt(), amount->Position());

    // Setting the value as a reader would must move the bar and, through it, the program's Amount;
    // the Value text then reads the new number.
    iface->valueInterface()->setCurrentValue(3);
    EXPECT_EQ(amount->Position(), 3);
    EXPECT_EQ(mainWindow_->State().Amount, 3) << "the program follows the bar as it follows a drag";
    EXPECT_EQ(iface->text(QAccessible::Value).toStdString(), "3");
}

TEST_F(AccessibilityTest, AReaderPressesAModeLabelAndReadsTheView)
{
    CheckLabel* blanks = mainWindow_->Modes()->ModeLabel(DisplayMode::Blanks);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(blanks);
    ASSERT_NE(iface->actionInterface(), nullptr);
    // The press action selects the mode as a click does, and the label then reports itself
    // checked.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(mainWindow_->State().CurrentMode, static_cast<int>(DisplayMode::Blanks));
    EXPECT_TRUE(iface->state().checked);

    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(mainWindow_->View());
    ASSERT_NE(view->textInterface(), nullptr);
    // Reading the whole text, from 0 to characterCount, must give exactly what the fixture's
    // Shown() reports for the view.
    EXPECT_EQ(view->textInterface()->text(0, view->textInterface()->characterCount()).toStdString(),
              Shown().toStdString());
    EXPECT_FALSE(view->text(QAccessible::Name).isEmpty());
}

TEST_F(AccessibilityTest, TheRevealBoxSaysTheRevealedWord)
{
    mainWindow_->ChooseMode(DisplayMode::FirstLetter);  // "First letter": "I w m a m a y a"
    RichMemo* view = mainWindow_->View();
    // "m " of "many", the third token of the text's first line: two
    // characters of the monospaced view after "I w ".
    const int charWidth = view->TextWidth(u"m");
    const QPoint onMany(view->LeftMargin() + 4 * charWidth + charWidth / 2,
                        (1 - view->FirstVisibleLine()) * view->LineHeight() + view->LineHeight() / 2);
    QTest::mouseMove(view, onMany);
    // Asserted, because the lines below read the box's caption and name.
    ASSERT_TRUE(mainWindow_->Reveal()->isVisible());
    // The caption is the whole token, trailing blank included.
    EXPECT_EQ(mainWindow_->Reveal()->Caption(), QStringLiteral("many "));
    EXPECT_EQ(Said(mainWindow_->Reveal(), QAccessible::Name), "many ");
    EXPECT_EQ(Said(mainWindow_->Reveal()->Label(), QAccessible::Name), "many ");
}

TEST_F(AccessibilityTest, AReaderHearsWhatTheMessageBoxAsks)
{
    MessageDialog messageBox;
    mainWindow_->SetDialogs(&messageBox, nullptr);
    const QString message = QStringLiteral("Delete selected items?");
    QString described;
    QStringList named;
    // The expectations below need the box read while ShowMessageBox runs, so a zero-delay timer
    // reads it from inside the event loop and closes it; if another widget is modal, nothing is
    // read and they fail.
    QTimer::singleShot(0, [&] {
        if (QApplication::activeModalWidget() != &messageBox)
            return;
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&messageBox);
        described = box->text(QAccessible::Description);
        // Each child's name is collected: the message text and both button captions must be among
        // them.
        for (int i = 0; i < box->childCount(); ++i)
            named << box->child(i)->text(QAccessible::Name);
        messageBox.close();
    });
    mainWindow_->ShowMessageBox(message, QStringLiteral("Yes"), QStringLiteral("Cancel"));
    EXPECT_EQ(described.toStdString(), message.toStdString()) << "the box says what it asks";
    EXPECT_TRUE(named.contains(message)) << named.join(QLatin1String(" | ")).toStdString();
    EXPECT_TRUE(named.contains(QStringLiteral("Yes")));
    EXPECT_TRUE(named.contains(QStringLiteral("Cancel")));
}

TEST_F(AccessibilityTest, AReaderPressesTheToolImages)
{
    const struct {
        ToolSlot Slot;
        int Font;  // the font size after the press; 0: unchanged
    } cases[] = {{ToolSlot::IncreaseFont, 1}, {ToolSlot::DecreaseFont, -1}};
    // Each press must move the font size by exactly the case's step.
    for (const auto& c : cases) {
        FrameImage* image = mainWindow_->Tool(c.Slot);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(image);
        EXPECT_EQ(iface->role(), QAccessible::Button) << image->Hint().toStdString();
        ASSERT_NE(iface->actionInterface(), nullptr) << image->Hint().toStdString();
        const int before = mainWindow_->FontSize();
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(mainWindow_->FontSize(), before + c.Font) << image->Hint().toStdString();
    }

    QAccessibleInterface* options = QAccessible::queryAccessibleInterface(mainWindow_->Tool(ToolSlot::Options));
    ASSERT_NE(options->actionInterface(), nullptr);
    // The Options image opens its panel in the separate panel host.
    options->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(panelHost_->Options()->isVisible()) << "\"Display options\" opens its panel";

    // The logo and the grip only show; they take no press.
    QAccessibleInterface* grip = QAccessible::queryAccessibleInterface(mainWindow_->Grip());
    EXPECT_NE(grip->role(), QAccessible::Button);
    // The grip passes with no action interface or with one that offers no actions.
    EXPECT_TRUE(!grip->actionInterface() || grip->actionInterface()->actionNames().isEmpty());
}

} // namespace versewell

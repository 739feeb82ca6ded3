// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/border_panel.h"
#include "widgets/check_label.h"
#include "widgets/flat_button.h"
#include "widgets/flat_scroll_bar.h"
#include "widgets/marked_text_view.h"
#include "widgets/rich_memo.h"
#include "widgets/text_label.h"
#include "widgets/track_bar.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace versewell {
namespace {

// What an assistive reader is told about a widget: its accessible name, description and role.
struct Heard {
    std::string Name;
    std::string Description;
    QAccessible::Role Role;
};

Heard HeardOf(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    // A widget with no interface gets a placeholder name, so the test fails on a comparison
    // instead of dereferencing null.
    if (!iface)
        return {"<no interface>", "", QAccessible::NoRole};
    return {iface->text(QAccessible::Name).toStdString(), iface->text(QAccessible::Description).toStdString(),
            iface->role()};
}

// Each control with its caption set (or none), then its hint; a caption
// names, the hint describes, and names a control that has no caption.
struct ControlCase {
    const char* What;
    // Builds a new, parentless widget; the uncaptioned controls ignore the caption they are given.
    std::function<QWidget*(const QString& caption)> Make;
    QAccessible::Role Role;
    // Chooses whether the expected name is the caption or, failing that, the status tip.
    bool HasCaption;
};

TEST(WidgetAccessibility, EachControlIsNamedByItsCaptionOrHintAndDescribedByItsHint)
{
    const ControlCase cases[] = {
        {"check label", [](const QString& c) { return new CheckLabel(c); }, QAccessible::CheckBox, true},
        {"flat button", [](const QString& c) { return new FlatButton(c); }, QAccessible::Button, true},
        {"caption panel", [](const QString& c) { auto* p = new BorderPanel; p->SetCaption(c); return p; },
         QAccessible::Button, true},
        {"text label", [](const QString& c) { auto* l = new TextLabel; l->SetText(c); return l; },
         QAccessible::StaticText, true},
        {"track bar", [](const QString&) { return new TrackBar; }, QAccessible::Slider, false},
        {"scroll bar", [](const QString&) { return new FlatScrollBar; }, QAccessible::ScrollBar, false},
        {"text view", [](const QString&) { return new RichMemo; }, QAccessible::EditableText, false},
        {"marked text view", [](const QString&) { return new MarkedTextView; }, QAccessible::EditableText, false},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.What);
        // The widget has no parent, so the unique_ptr is what deletes it after each case.
        std::unique_ptr<QWidget> w(c.Make(QStringLiteral("Close")));
        // The status tip is the hint: it is always the description, and it is the name only when
        // there is no caption.
        w->setStatusTip(QStringLiteral("Close this panel"));
        const Heard heard = HeardOf(w.get());
        EXPECT_EQ(heard.Role, c.Role);
        EXPECT_EQ(heard.Name, c.HasCaption ? "Close" : "Close this panel");
        EXPECT_EQ(heard.Description, "Close this panel");

        // Later changes are read, not a copy made once.
        w->setStatusTip(QStringLiteral("Another hint"));
        EXPECT_EQ(HeardOf(w.get()).Description, "Another hint");
        // A name set where the control is made wins over the caption.
        w->setAccessibleName(QStringLiteral("Own name"));
        EXPECT_EQ(HeardOf(w.get()).Name, "Own name");
    }
}

// The label's text is set only after SetChild, so the panel cannot have copied it when the child
// was attached.
TEST(WidgetAccessibility, APanelWithALabelInsideIsNamedByTheLabelsText)
{
    BorderPanel box;
    auto* label = new TextLabel;
    box.SetChild(label);
    label->SetText(QStringLiteral("many"));
    EXPECT_EQ(HeardOf(&box).Name, "many");
    label->SetText(QStringLiteral("year"));
    EXPECT_EQ(HeardOf(&box).Name, "year");
    // The label itself keeps its own text as its name.
    EXPECT_EQ(HeardOf(label).Name, "year");
}

TEST(WidgetAccessibility, TheScrollBarExposesItsPosition)
{
    FlatScrollBar bar;
    bar.SetMaximum(40);
    bar.SetPosition(7);
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(&bar)->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 7);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 40);
    QSignalSpy moved(&bar, &FlatScrollBar::UserMoved);
    // 99 is above the maximum of 40, so the value is clamped to 40; the move also emits UserMoved
    // once.
    value->setCurrentValue(99);
    EXPECT_EQ(bar.Position(), 40) << "a reader's value is clamped like any other";
    EXPECT_EQ(moved.count(), 1) << "a reader moves the bar for the user, so the text follows";
}

TEST(WidgetAccessibility, TheMarkedTextViewExposesItsTextAndSelection)
{
    MarkedTextView view;
    // The mark covers 4 characters from offset 7, which is "many".
    view.SetText(QStringLiteral("It was many\na year ago"), {{7, 4, QColor(Qt::red), false}});
    // Offsets 3 to 11 cover "was many".
    view.Select(3, 11);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&view)->textInterface();
    ASSERT_NE(text, nullptr);
    // 22 = 11 characters of "It was many", 1 for the line break and 10 for "a year ago"; the break
    // counts as one character.
    EXPECT_EQ(text->characterCount(), 22);
    // The second line starts at offset 12, just past the break.
    EXPECT_EQ(text->text(12, 22), QStringLiteral("a year ago"));
    ASSERT_EQ(text->selectionCount(), 1);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 11);
}

TEST(WidgetAccessibility, APressActsLikeALeftClickAndADisabledControlOffersNone)
{
    CheckLabel label(QStringLiteral("Spread evenly"));
    QSignalSpy pressed(&label, &CheckLabel::Pressed);
    QSignalSpy clicked(&label, &CheckLabel::Clicked);
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(&label)->actionInterface();
    ASSERT_NE(actions, nullptr);
    // The press action reports a left-button press and then a click, as a real left click would.
    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);

    label.setEnabled(false);
    // A disabled label stops offering the press action.
    EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Running the action anyway adds no click; the count stays at the 1 from before.
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/accessibility.h"

#include "widgets/border_panel.h"
#include "widgets/check_label.h"
#include "widgets/flat_button.h"
#include "widgets/flat_scroll_bar.h"
#include "widgets/marked_text_view.h"
#include "widgets/rich_memo.h"
#include "widgets/text_label.h"
#include "widgets/track_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>

#include <tuple>
#include <type_traits>

namespace versewell {

QStringList PressableInterface::actionNames() const
{
    // The press action is put first, ahead of any actions the base class offers.
    QStringList names = QAccessibleWidget::actionNames();
    if (Pressable())
        names.prepend(pressAction());
    return names;
}

void PressableInterface::doAction(const QString& action)
{
    // Pressable is asked again here, so a control disabled after the names were read is not
    // pressed.
    if (action == pressAction() && Pressable())
        Press();
    else
        QAccessibleWidget::doAction(action);
}

namespace {

// The casts are tried in order, and the first match gives the caption. A panel without a caption
// falls back to the text of a label directly inside it, and any other widget gives empty.
QString CaptionOf(QWidget* widget)
{
    if (auto* label = qobject_cast<CheckLabel*>(widget))
        return label->Caption();
    if (auto* button = qobject_cast<FlatButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<TextLabel*>(widget))
        return label->Text();
    if (auto* panel = qobject_cast<BorderPanel*>(widget)) {
        if (!panel->Caption().isEmpty())
            return panel->Caption();
        if (auto* inner = qobject_cast<TextLabel*>(panel->Child()))
            return inner->Text();
    }
    return {};
}

// Name, description, role and press for one of our controls.
class Control : public PressableInterface {
public:
    using PressableInterface::PressableInterface;

    QString text(QAccessible::Text t) const override
    {
        // The base text holds any accessible name or description set on the widget.
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty()) {
            const QString caption = CaptionOf(widget());
            // A control with neither a name nor a caption is named by its status tip, which may
            // itself be empty.
            return caption.isEmpty() ? widget()->statusTip() : caption;
        }
        // The widget's own accessible description is checked rather than own, so a description set
        // there is always kept.
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return widget()->statusTip();
        return own;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // A check label reports checkable, with its checked state read live on each call.
        if (auto* label = qobject_cast<CheckLabel*>(widget())) {
            s.checkable = true;
            s.checked = label->Checked();
        }
        // Both text views show text the reader cannot edit, across many lines.
        if (qobject_cast<RichMemo*>(widget()) || qobject_cast<MarkedTextView*>(widget())) {
            s.readOnly = true;
            s.multiLine = true;
        }
        return s;
    }

protected:
    void Press() override
    {
        QWidget* w = widget();
        if (auto* button = qobject_cast<FlatButton*>(w)) {
            // click() is used for a button instead of a synthetic press.
            button->click();
            return;
        }
        // A left press and release, as the pointer makes them.
        QMetaObject::invokeMethod(w, "Pressed", Q_ARG(Qt::MouseButton, Qt::LeftButton));
        if (qobject_cast<CheckLabel*>(w))
            QMetaObject::invokeMethod(w, "Clicked");
    }

    bool Pressable() const override
    {
        QWidget* w = widget();
        // A disabled control never offers the press action.
        if (!w->isEnabled())
            return false;
        // Only a panel with a caption is pressable, matching the Button role that Factory gives
        // it.
        if (auto* panel = qobject_cast<BorderPanel*>(w))
            return !panel->Caption().isEmpty();
        return qobject_cast<CheckLabel*>(w) || qobject_cast<FlatButton*>(w);
    }
};

// A bar with a position: the amount bar and the scroll bars.
template <typename Bar>
class RangeControl : public Control, public QAccessibleValueInterface {
public:
    // The bar is stored as the widget, and BarOf casts it back.
    RangeControl(Bar* bar, QAccessible::Role role) : Control(bar, role) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Only the value interface is added; every other type is left to Control.
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return Control::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        // The Value text is the position as a decimal number, for example 42 gives "42".
        if (t == QAccessible::Value)
            return QString::number(BarOf()->Position());
        return Control::text(t);
    }

    QVariant currentValue() const override { return BarOf()->Position(); }
    // A reader moves the bar for the user, as a drag would.
    void setCurrentValue(const QVariant& value) override
    {
        // The branch is chosen at compile time, so each bar type needs only the method it uses.
        if constexpr (std::is_same_v<Bar, FlatScrollBar>)
            BarOf()->MoveAsUser(value.toInt());
        else
            BarOf()->SetPosition(value.toInt());
    }
    // The range comes live from the bar; step size is fixed at 1.
    QVariant maximumValue() const override { return BarOf()->Maximum(); }
    QVariant minimumValue() const override { return BarOf()->Minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    // The cast holds because the constructor accepts only a Bar*.
    Bar* BarOf() const { return static_cast<Bar*>(widget()); }
};

// A text view: its shown text, and the selection of a marked text view.
class TextView : public Control, public QAccessibleTextInterface {
public:
    // The role is EditableText, yet state() marks it read-only.
    explicit TextView(QWidget* view) : Control(view, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return Control::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Shown();
        return Control::text(t);
    }

    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (const auto* marked = qobject_cast<const MarkedTextView*>(widget()))
            std::tie(*startOffset, *endOffset) = marked->Selection();
    }
    int selectionCount() const override
    {
        const auto* marked = qobject_cast<const MarkedTextView*>(widget());
        // A selection counts only when start is before end; an empty range gives 0.
        return marked && marked->Selection().first < marked->Selection().second ? 1 : 0;
    }
    // Selection, cursor and scrolling requests are ignored, and the cursor always reports 0.
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        // Offsets are in UTF-16 units of the shown text; start 2 and end 5 give 3 characters, and
        // mid clips a range past the end.
        return Shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    // No geometry is offered: an empty rectangle, and -1 for any point.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString Shown() const
    {
        if (const auto* marked = qobject_cast<const MarkedTextView*>(widget()))
            return marked->Text();
        // The static_cast holds because Factory creates a TextView only for a RichMemo or a
        // MarkedTextView.
        return static_cast<RichMemo*>(widget())->Text();
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    // Non-widgets and null objects are left to other factories.
    if (!object || !object->isWidgetType())
        return nullptr;
    // Asked once per class of the object's chain: answer for the most
    // derived of ours only.
    if (className != QLatin1StringView(object->metaObject()->className()))
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    // The first matching type wins. A panel is a Button when it has a caption and a Pane
    // otherwise, agreeing with Pressable.
    if (auto* bar = qobject_cast<TrackBar*>(w))
        return new RangeControl<TrackBar>(bar, QAccessible::Slider);
    if (auto* bar = qobject_cast<FlatScrollBar*>(w))
        return new RangeControl<FlatScrollBar>(bar, QAccessible::ScrollBar);
    if (qobject_cast<RichMemo*>(w) || qobject_cast<MarkedTextView*>(w))
        return new TextView(w);
    if (qobject_cast<CheckLabel*>(w))
        return new Control(w, QAccessible::CheckBox);
    if (qobject_cast<FlatButton*>(w))
        return new Control(w, QAccessible::Button);
    if (qobject_cast<TextLabel*>(w))
        return new Control(w, QAccessible::StaticText);
    if (auto* panel = qobject_cast<BorderPanel*>(w))
        return new Control(w, panel->Caption().isEmpty() ? QAccessible::Pane : QAccessible::Button);
    return nullptr;
}

} // namespace

void EnableAccessibility()
{
    // A function-local static is initialised once, even under concurrent first calls, so the
    // factory is installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

void Announce(QWidget* widget, QAccessible::Event change)
{
    QAccessibleEvent event(widget, change);
    // The event is built on the stack and passed to Qt, which notifies any listening reader.
    QAccessible::updateAccessibility(&event);
}

void AnnounceValue(QWidget* widget, int value)
{
    // The event carries the new value directly.
    QAccessibleValueChangeEvent event(widget, value);
    QAccessible::updateAccessibility(&event);
}

void AnnounceChecked(QWidget* widget)
{
    // Only the checked flag is marked as changed; the reader asks state() for its new value.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace versewell

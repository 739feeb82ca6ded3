// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAccessible>
#include <QAccessibleWidget>

class QWidget;

namespace versewell {

// What a screen reader learns about our own controls (CheckLabel,
// FlatButton, TrackBar, FlatScrollBar, RichMemo, MarkedTextView, TextLabel,
// BorderPanel):
// - name: the accessible name when one is set, else the caption (a check
//   label's or a button's caption, a label's text, a panel's caption or the
//   text of the label inside it), else the hint, so a control without a
//   caption is still named;
// - description: the accessible description when set, else the hint (the
//   status tip);
// - role: check box, push button, slider, scroll bar, read-only text or
//   static text; the bars expose their value, the text view its text;
// - a press (check label, button, caption panel) acts like a left click.
// Each control calls this on construction; the first call installs the
// interfaces for the whole program.
void EnableAccessibility();

// A control a screen reader can press: its "press" action is offered while
// Pressable() holds and carried out by Press(), which acts as a left click.
class PressableInterface : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;

protected:
    virtual bool Pressable() const = 0;
    virtual void Press() = 0;
};

// Tell a screen reader what changed (as Qt's own controls do, also when
// none listens). `change` is a plain event: NameChanged, VisibleDataChanged.
void Announce(QWidget* widget, QAccessible::Event change);
void AnnounceValue(QWidget* widget, int value);
void AnnounceChecked(QWidget* widget);

} // namespace versewell

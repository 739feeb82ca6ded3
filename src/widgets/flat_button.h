// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractButton>
#include <QColor>

class QKeyEvent;

namespace versewell {

// A flat push button: a filled face with a one-pixel border and a centred
// caption (setText; font with setFont). The face keeps Color() when focused;
// while pressed it shows DownColor(), which is Color() unless set.
// clicked() comes from QAbstractButton (left press and release inside).
class FlatButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit FlatButton(const QString& caption = QString(), QWidget* parent = nullptr);

    void SetColor(const QColor& color);       // RGB (41, 41, 41)
    QColor Color() const { return color_; }
    void SetDownColor(const QColor& color);
    QColor DownColor() const { return downColor_.isValid() ? downColor_ : color_; }
    void SetBorderColor(const QColor& color); // grey
    QColor BorderColor() const { return borderColor_; }
    void SetTextColor(const QColor& color);   // silver
    QColor TextColor() const { return textColor_; }

    QSize sizeHint() const override { return QSize(74, 25); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_{41, 41, 41};
    QColor downColor_;
    QColor borderColor_{128, 128, 128};
    QColor textColor_{192, 192, 192};
};

// Enter over a panel presses its focused flat button, as Space does. True
// when it did (the key is then used up).
bool PressFocusedButtonOnEnter(QWidget& panel, const QKeyEvent& event);

} // namespace versewell

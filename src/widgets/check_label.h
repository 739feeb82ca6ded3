// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QString>
#include <QWidget>

namespace versewell {

// A label that acts as a check button: white caption in 13-pixel "Arial",
// with a coloured box behind it while it is opaque. The label only keeps the
// flags; its owner decides the look (typically opaque while checked or
// under the pointer) from Pressed, Entered and Left.
// It sizes itself to its caption.
class CheckLabel : public QWidget {
    Q_OBJECT
public:
    explicit CheckLabel(const QString& caption = QString(), QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    void SetChecked(bool checked);
    bool Checked() const { return checked_; }
    void SetOpaque(bool opaque);
    bool Opaque() const { return opaque_; }
    void SetBoxColor(const QColor& color); // RGB (206, 103, 0)
    QColor BoxColor() const { return boxColor_; }
    void SetTextColor(const QColor& color); // white
    QColor TextColor() const { return textColor_; }

    static QFont DefaultFont();
    QSize sizeHint() const override;

signals:
    void Pressed(Qt::MouseButton button);
    // A left press and release inside the label.
    void Clicked();
    void Entered();
    void Left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FitToCaption();

    QString caption_;
    bool checked_ = false;
    bool opaque_ = false;
    bool leftDown_ = false;
    QColor boxColor_{206, 103, 0};
    QColor textColor_{255, 255, 255};
};

} // namespace versewell

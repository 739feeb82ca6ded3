// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace versewell {

// A panel with a border that sizes itself to its child.
//
// The child sits BorderWidth() + Padding() pixels inside each edge; with
// AutoSize() on (the default) the panel follows every size change of the
// shown child (see FitToChild for a hidden one): width = child width + 2 (border + padding), the same for height.
// Example: border 1, padding 1, child 40 x 15 at (2, 2) → panel 44 x 19.
//
// Without a child it can show a centred caption on its colour or on a tiled
// picture (the colour-scheme buttons), and it reports presses.
// For an overlay that must let the pointer through to what lies beneath
// (the reveal box), call SetMouseTransparent(true).
class BorderPanel : public QWidget {
    Q_OBJECT
public:
    explicit BorderPanel(QWidget* parent = nullptr);

    // Takes the child (reparents it) and fits itself to it; null removes it.
    void SetChild(QWidget* child);
    QWidget* Child() const { return child_; }
    void SetAutoSize(bool on);
    bool AutoSize() const { return autoSize_; }
    void SetBorderWidth(int width); // 1
    int BorderWidth() const { return borderWidth_; }
    void SetPadding(int padding);   // 0
    int Padding() const { return padding_; }
    void SetBorderColor(const QColor& color); // black
    QColor BorderColor() const { return borderColor_; }
    void SetColor(const QColor& color);       // white
    QColor Color() const { return color_; }
    void SetPicture(const QPixmap& picture);  // tiled inside the border; null removes it
    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    void SetCaptionColor(const QColor& color);
    // Fits the panel to the child now. Needed only while the panel is hidden:
    // a hidden child reports its resize only when it is shown.
    void FitToChild();
    // The panel and its child let pointer events through.
    void SetMouseTransparent(bool on);

signals:
    void Pressed(Qt::MouseButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointer<QWidget> child_;
    bool autoSize_ = true;
    int borderWidth_ = 1;
    int padding_ = 0;
    QColor borderColor_{0, 0, 0};
    QColor color_{255, 255, 255};
    QPixmap picture_;
    QString caption_;
    QColor captionColor_{0, 0, 0};
};

} // namespace versewell

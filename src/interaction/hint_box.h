// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

namespace versewell {

// How a control gets its hint: control->setStatusTip(text). The band shows
// the hint of the control under the pointer, or of its nearest parent with
// one, disabled and pointer-transparent controls included; tool tips are
// never used and never appear.

// Where the band goes: the view area in the host window's
// coordinates, the text view's line height, whether the mode bar is shown,
// and the heights of the title strip and the text view.
struct HintPlacement {
    QRect ViewArea;
    int LineHeight = 0;
    bool ModeBarShown = true;
    int TitleHeight = 0;
    int ViewHeight = 0;
};

// The band's bounds for a hint `textWidth` pixels wide: as wide as the view
// area plus one pixel, one view line high, one more line for each whole view
// area width the text exceeds; its lower edge on the text view's lower edge
// (just above the mode bar) or, with the mode bar hidden, on the view area's.
// Example: view area 700 wide, line 15: text 1050 wide -> 30 high; 1400 -> 45.
QRect HintBandGeometry(const HintPlacement& placement, int textWidth);

// The hint band: white 13-pixel Courier New, centred
// and wrapped, on RGB (0, 64, 128). Prepare() readies it for a hint and
// starts ShowTimer; 150 ms later the band comes to the front of its host and
// shows, unless another hint came first.
class HintBox : public QWidget {
    Q_OBJECT
public:
    explicit HintBox(QWidget* parent = nullptr);

    // Steps of a hint change once the band may show: becomes a child of
    // `host`, takes its bounds and caption, starts the timer.
    void Prepare(const QString& hint, QWidget* host, const HintPlacement& placement);
    // Hides the band and drops a hint that is waiting.
    void HideHint();
    // The band gives way to `panel`: it hides whenever the panel is shown,
    // even while the control under the pointer (and so its hint) stays.
    void HideWhenShown(QWidget* panel);

    QLabel* Label() const { return label_; }
    QTimer* ShowTimer() const { return showTimer_; } // 150 ms, one shot

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPrepared();

    QLabel* label_;
    QTimer* showTimer_;
};

// The application's current hint: watches every pointer move of the
// application and every control shown or hidden under the resting pointer,
// and when the control under the pointer changes takes its hint
// (see above) and reports HintChanged when the text differs from the last
// one; a pointer that leaves the program's windows has no control under it
// and so an empty hint. It also swallows every tool-tip request, so the
// window system's own tips never appear.
class HintSource : public QObject {
    Q_OBJECT
public:
    explicit HintSource(QObject* parent = nullptr);

    QString Hint() const { return hint_; }

    // The hint for the point `pos` of the top-level widget `window`.
    static QString HintAt(QWidget* window, QPoint pos);

signals:
    void HintChanged(const QString& hint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The pointer is at `pos` of the top-level widget `window`.
    void Follow(QWidget* window, QPoint pos);

    QPointer<QWidget> control_;
    QPointer<QWidget> window_;  // where the pointer was last seen, and at
    QPoint pos_;                // which point of it
    bool recheckQueued_ = false;
    QString hint_;
};

} // namespace versewell

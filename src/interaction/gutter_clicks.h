// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include <functional>

namespace versewell {

class RichMemo;

// A left-button press on a number of the line-number gutter, reported as the
// view line beside it (the view's first visible line plus the gutter row)
// and whether Shift was held. Presses below the view's last line are not
// reported. The gutter takes no focus, so the view keeps the keys; the wheel
// over it scrolls the view.
class GutterClicks : public QObject {
public:
    using Handler = std::function<void(int viewLine, bool shift)>;
    GutterClicks(RichMemo& gutter, RichMemo& view, Handler onClick);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RichMemo& gutter_;
    RichMemo& view_;
    Handler onClick_;
};

} // namespace versewell

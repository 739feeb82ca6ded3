// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/view_state.h"

#include <QWidget>

#include <array>

namespace versewell {

class CheckLabel;
class Gradient;
class TrackBar;

// The mode bar: an 84-pixel band along the bottom of the view area
// with its gradient, the eight mode labels, the "Spread evenly" switch and
// the amount bar at their designed places. It only holds and draws the
// controls; the main window handles their presses.
class ModeBar : public QWidget {
    Q_OBJECT
public:
    explicit ModeBar(QWidget* parent);

    static constexpr int Height = 84;

    // The label of a mode, 1..8 (ModeLabels).
    CheckLabel* ModeLabel(DisplayMode mode) const;
    CheckLabel* SpreadLabel() const { return spreadLabel_; }  // "Spread evenly"
    TrackBar* AmountBar() const { return amountBar_; }
    Gradient* Background() const { return background_; }

    // Checks the label of `mode` and unchecks the others, with their looks.
    void CheckMode(DisplayMode mode);
    // Checks or unchecks "Spread evenly", with its look.
    void CheckSpreadEvenly(bool on);

    // The colours given at the first show: the gradient of the options panel
    // and a see-through amount bar.
    void ApplyFirstShowColours();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Gradient* background_;
    std::array<CheckLabel*, 8> modeLabels_{};
    CheckLabel* spreadLabel_;
    TrackBar* amountBar_;
};

// Gives a check label the look of its state: opaque while checked or under
// the pointer, transparent otherwise.
void ConnectHoverLook(CheckLabel* label);

} // namespace versewell

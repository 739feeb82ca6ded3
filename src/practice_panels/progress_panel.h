// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/progress_figures.h"

#include <QWidget>
#include <string>
#include <vector>

class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;

namespace versewell {

class FlatButton;
class HeatLegend;
class HeatMapView;
class RecallChart;

// The progress page of the loaded text over the view area: its state, the
// retention the model expects today, the weak lines, the last drills, a
// chart of the words recalled, and the text as a heat map; the buttons
// "Practise the weak lines", "Build up" and "Close", and the desired
// retention (0.80 to 0.97). It shows figures; what the buttons start and
// where the option is kept are the window's business.
class ProgressPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProgressPanel(QWidget* parent = nullptr);

    // The text the page is about; lines: the view lines' tokens, each
    // followed by NUL (the heat map's text); textLines: the text's own
    // line of each (HeatMapView::SetText).
    void SetText(const QString& title, std::vector<std::string> lines, std::vector<int> textLines = {});
    // The figures of that text.
    void SetFigures(const ProgressFigures& figures);
    // Shows the page where it stands, "Close" focused.
    void Open();
    // Shown without sending RetentionChanged.
    void SetRetention(double retention);
    double Retention() const;

    QString Heading() const;
    QString StatusText() const;    // the state and the expected retention
    QString WeakLinesText() const; // the whole list
    QString DrillList() const;     // one line a drill, newest first
    // The weak lines wrap, up to three lines high, and scroll beyond.
    QPlainTextEdit* WeakLinesBox() const { return weak_; }
    // The last drills: as wide as their rows where there is room; each row
    // wraps where there is not, so no time is ever cut off.
    QPlainTextEdit* DrillsBox() const { return drills_; }
    RecallChart* Chart() const { return chart_; }
    HeatMapView* HeatMap() const { return heatMap_; }
    HeatLegend* Legend() const { return legend_; }
    QDoubleSpinBox* RetentionBox() const { return retention_; }
    FlatButton* WeakLinesButton() const { return weakLines_; }
    FlatButton* BuildUpButton() const { return buildUp_; }
    FlatButton* CloseButton() const { return close_; }

signals:
    void PractiseWeakLines();
    void BuildUp();
    void RetentionChanged(double retention);
    void Closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Arrange();
    int WeakLinesHeight(int width) const;
    int DrillsWidth() const;  // the rows' width, unwrapped

    QLabel* heading_;
    QLabel* status_;
    QPlainTextEdit* weak_;
    QLabel* retentionLabel_;
    QDoubleSpinBox* retention_;
    FlatButton* weakLines_;
    FlatButton* buildUp_;
    FlatButton* close_;
    QPlainTextEdit* drills_;
    RecallChart* chart_;
    HeatMapView* heatMap_;
    HeatLegend* legend_;
};

} // namespace versewell

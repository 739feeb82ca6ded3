// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/progress_panel.h"

#include "practice/heat_map_view.h"
#include "practice/recall_chart.h"
#include "practice/review_schedule.h"
#include "widgets/flat_button.h"
#include "widgets/panel_look.h"

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>

namespace versewell {

namespace {
// Pixel sizes used by resizeEvent to lay out the panel's rows, lists and chart.
constexpr int Margin = 10;
constexpr int ButtonHeight = 25;
constexpr int ListHeight = 150;
constexpr int ListWidth = 480;      // a drill's row in the list's font
constexpr int ChartMinWidth = 160;
} // namespace

ProgressPanel::ProgressPanel(QWidget* parent)
    : QWidget(parent),
      heading_(new QLabel(this)),
      status_(new QLabel(this)),
      weak_(new QLabel(this)),
      retentionLabel_(new QLabel(QStringLiteral("Desired retention"), this)),
      retention_(new QDoubleSpinBox(this)),
      weakLines_(new FlatButton(QStringLiteral("Practise the weak lines"), this)),
      buildUp_(new FlatButton(QStringLiteral("Build up"), this)),
      close_(new FlatButton(QStringLiteral("Close"), this)),
      drills_(new QPlainTextEdit(this)),
      chart_(new RecallChart(this)),
      heatMap_(new HeatMapView(this))
{
    setObjectName(QStringLiteral("ProgressPanel"));
    SetPanelColours(this, Grey(70), Grey(192));
    setAutoFillBackground(true);
    // The panel stays hidden until Open shows it.
    hide();
    heading_->setFont(PixelFont(QStringLiteral("Arial"), 15));
    for (QLabel* label : {status_, weak_, retentionLabel_})
        label->setFont(PixelFont(QStringLiteral("Arial"), 13));
    for (QLabel* label : {heading_, status_, weak_, retentionLabel_}) {
        // Plain text, so a title or line list containing markup is shown as typed.
        label->setTextFormat(Qt::PlainText);
        SetPanelColours(label, Grey(70), Qt::white);
    }
    // The range and default come from the review schedule's constants; SetRetention clamps with
    // the same schedule.
    retention_->setRange(kMinDesiredRetention, kMaxDesiredRetention);
    retention_->setDecimals(2);
    retention_->setSingleStep(0.01);
    retention_->setValue(kDefaultDesiredRetention);
    retention_->setAccessibleName(retentionLabel_->text());
    retention_->setFont(PixelFont(QStringLiteral("Courier New"), 13));
    retention_->setStyleSheet(QStringLiteral(
        "QDoubleSpinBox { background: rgb(55,55,55); color: rgb(192,192,192); border: 1px solid rgb(128,128,128); "
        "padding: 1px 3px; } QDoubleSpinBox::up-button, QDoubleSpinBox::down-button { background: rgb(90,90,90); "
        "width: 14px; }"));
    drills_->setReadOnly(true);
    drills_->setFrameShape(QFrame::NoFrame);
    drills_->setLineWrapMode(QPlainTextEdit::NoWrap);
    drills_->setFont(PixelFont(QStringLiteral("Courier New"), 12));
    drills_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    drills_->setAccessibleName(QStringLiteral("The last drills"));
    SetPanelColours(drills_, Grey(55), Grey(192));
    SetPanelColours(drills_->viewport(), Grey(55), Grey(192));
    for (FlatButton* button : {weakLines_, buildUp_, close_}) {
        button->SetColor(Grey(55));
        button->setFocusPolicy(Qt::StrongFocus);
    }
    weakLines_->resize(170, ButtonHeight);
    buildUp_->resize(90, ButtonHeight);
    close_->resize(74, ButtonHeight);
    // Tab goes across the buttons, then to the retention box, then to the drill list.
    setTabOrder(weakLines_, buildUp_);
    setTabOrder(buildUp_, close_);
    setTabOrder(close_, retention_);
    setTabOrder(retention_, drills_);
    connect(weakLines_, &FlatButton::clicked, this, [this] { emit PractiseWeakLines(); });
    connect(buildUp_, &FlatButton::clicked, this, [this] { emit BuildUp(); });
    // The panel is hidden before Closed is emitted, so a receiver already sees it closed.
    connect(close_, &FlatButton::clicked, this, [this] { hide(); emit Closed(); });
    connect(retention_, &QDoubleSpinBox::valueChanged, this, [this](double value) { emit RetentionChanged(value); });
}

void ProgressPanel::SetText(const QString& title, std::vector<std::string> lines, std::vector<int> numbers)
{
    heading_->setText(QStringLiteral("Progress: ") + title);
    heatMap_->SetText(std::move(lines), std::move(numbers));
}

// Raised above its siblings, with focus starting on Close.
void ProgressPanel::Open()
{
    show();
    raise();
    close_->setFocus();
}

// The status joins the expected-recall text after a middle dot only when that text is not empty.
// The full weak-lines text is kept in weakText_; the label shows it elided to fit.
void ProgressPanel::SetFigures(const ProgressFigures& figures)
{
    const QString expected = ExpectedLine(figures);
    status_->setText(expected.isEmpty() ? StatusLine(figures)
                                        : StatusLine(figures) + QStringLiteral(" \u00B7 ") + expected);
    weakText_ = WeakLinesLine(figures.Weak);
    ElideWeakLines();
    QStringList rows;
    for (const DrillRow& row : figures.LastDrills)
        rows.append(DrillRowLine(row));
    drills_->setPlainText(rows.join(QLatin1Char('\n')));
    chart_->SetPoints(figures.Chart);
    heatMap_->SetHeat(figures.Heat);
}

// The blocker stops setValue from emitting RetentionChanged, so setting the value from code does
// not echo back as a user change.
void ProgressPanel::SetRetention(double retention)
{
    const QSignalBlocker blocker(retention_);
    retention_->setValue(ClampDesiredRetention(retention));
}

double ProgressPanel::Retention() const { return retention_->value(); }

QString ProgressPanel::Heading() const { return heading_->text(); }
QString ProgressPanel::StatusText() const { return status_->text(); }
// Returns the full text, not the elided one the label shows.
QString ProgressPanel::WeakLinesText() const { return weakText_; }

// The elision depends on the label's width, so resizeEvent calls this again after placing the
// label.
void ProgressPanel::ElideWeakLines()
{
    // A long list ends in an ellipsis; a screen reader hears the whole of it.
    weak_->setText(weak_->fontMetrics().elidedText(weakText_, Qt::ElideRight, weak_->width()));
    weak_->setAccessibleName(weakText_);
}
QString ProgressPanel::DrillList() const { return drills_->toPlainText(); }

// Three text rows at Margin, +24 and +44, and the buttons at Margin + 68. For example, at 800 by
// 500: inner 780, chart width max(160, 780-10-480) = 290, list width 480; the lists start at 113
// with height min(150, 188) = 150; the heat map gets the remaining 217 from 273 down. At width 400
// the chart keeps its 160 and the list shrinks to 210.
void ProgressPanel::resizeEvent(QResizeEvent*)
{
    const int inner = width() - 2 * Margin;
    heading_->setGeometry(Margin, Margin, inner, 20);
    status_->setGeometry(Margin, Margin + 24, inner, 18);
    weak_->setGeometry(Margin, Margin + 44, inner, 18);
    ElideWeakLines();
    const int buttons = Margin + 68;
    weakLines_->move(Margin, buttons);
    buildUp_->move(weakLines_->geometry().right() + 11, buttons);
    close_->move(buildUp_->geometry().right() + 11, buttons);
    retention_->setGeometry(width() - Margin - 70, buttons, 70, ButtonHeight);
    // The label sits right-aligned just left of the spin box, which is pinned to the right edge.
    retentionLabel_->setGeometry(retention_->x() - 130, buttons + 3, 124, 18);
    retentionLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int lists = buttons + ButtonHeight + 10;
    const int listHeight = std::min(ListHeight, std::max(0, (height() - lists - Margin) / 2));
    // The list as wide as its rows where there is room; the chart takes the rest.
    const int chartWidth = std::max(ChartMinWidth, inner - Margin - ListWidth);
    drills_->setGeometry(Margin, lists, std::max(0, inner - Margin - chartWidth), listHeight);
    chart_->setGeometry(drills_->geometry().right() + 1 + Margin, lists, chartWidth, listHeight);
    const int map = lists + listHeight + Margin;
    heatMap_->setGeometry(Margin, map, inner, std::max(0, height() - map - Margin));
}

// Keys the Enter handling does not take go on to QWidget's own handling.
void ProgressPanel::keyPressEvent(QKeyEvent* event)
{
    if (!PressFocusedButtonOnEnter(*this, *event))
        QWidget::keyPressEvent(event);
}

} // namespace versewell

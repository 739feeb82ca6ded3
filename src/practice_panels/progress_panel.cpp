// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_panels/progress_panel.h"

#include "practice_panels/heat_legend.h"
#include "practice_panels/heat_map_view.h"
#include "practice_panels/recall_chart.h"
#include "progress/review_schedule.h"
#include "widgets/flat_button.h"
#include "widgets/panel_look.h"

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>

namespace versewell {

namespace {
constexpr int Margin = 10;
constexpr int ButtonHeight = 25;
// The most height the drill list and the chart get; Arrange gives each of them less when the page
// is short, at most half of what is left below the buttons.
constexpr int ListHeight = 150;
// The chart never gets narrower than this. A drill list too wide for the rest gives up width
// instead, and its rows wrap.
constexpr int ChartMinWidth = 160;
constexpr int WeakLinesShown = 3;   // lines of the weak list before it scrolls
// The height of the legend row between the lists and the heat map; Arrange leaves 4 more pixels
// below it before the map.
constexpr int LegendHeight = 16;

// A read-only text box that looks like the page: no frame, wrapped rows.
void MakeReadOnlyBox(QPlainTextEdit* box, const QFont& font, const QColor& background, const QColor& text)
{
    // Text is drawn on the viewport, which is a widget of its own, so the box and its viewport
    // both get the page's colours below.
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setFont(font);
    // Long rows wrap at the box's width instead of scrolling sideways, which is what
    // WeakLinesHeight counts.
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetPanelColours(box, background, text);
    SetPanelColours(box->viewport(), background, text);
    // A flat bar in the page's greys, as the heat map's.
    box->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: rgb(55,55,55); width: 12px; margin: 0; } "
        "QScrollBar::handle:vertical { background: rgb(128,128,128); min-height: 12px; } "
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; } "
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
}
} // namespace

// Every child is created with this panel as parent, so Qt deletes them together with it.
ProgressPanel::ProgressPanel(QWidget* parent)
    : QWidget(parent),
      heading_(new QLabel(this)),
      status_(new QLabel(this)),
      weak_(new QPlainTextEdit(this)),
      retentionLabel_(new QLabel(QStringLiteral("Desired retention"), this)),
      retention_(new QDoubleSpinBox(this)),
      weakLines_(new FlatButton(QStringLiteral("Practise the weak lines"), this)),
      buildUp_(new FlatButton(QStringLiteral("Build up"), this)),
      close_(new FlatButton(QStringLiteral("Close"), this)),
      drills_(new QPlainTextEdit(this)),
      chart_(new RecallChart(this)),
      heatMap_(new HeatMapView(this)),
      legend_(new HeatLegend(this))
{
    setObjectName(QStringLiteral("ProgressPanel"));
    SetPanelColours(this, Grey(70), Grey(192));
    setAutoFillBackground(true);
    // The page stays hidden until Open shows it over the view area.
    hide();
    heading_->setFont(PixelFont(QStringLiteral("Arial"), 15));
    for (QLabel* label : {status_, retentionLabel_})
        label->setFont(PixelFont(QStringLiteral("Arial"), 13));
    for (QLabel* label : {heading_, status_, retentionLabel_}) {
        label->setTextFormat(Qt::PlainText);
        SetPanelColours(label, Grey(70), Qt::white);
    }
    retention_->setRange(kMinDesiredRetention, kMaxDesiredRetention);
    retention_->setDecimals(2);
    retention_->setSingleStep(0.01);
    // This runs before the valueChanged connection at the end of the constructor, so the default
    // value sends no RetentionChanged.
    retention_->setValue(kDefaultDesiredRetention);
    retention_->setAccessibleName(retentionLabel_->text());
    retention_->setFont(PixelFont(QStringLiteral("Courier New"), 13));
    retention_->setStyleSheet(QStringLiteral(
        "QDoubleSpinBox { background: rgb(55,55,55); color: rgb(192,192,192); border: 1px solid rgb(128,128,128); "
        "padding: 1px 3px; } QDoubleSpinBox::up-button, QDoubleSpinBox::down-button { background: rgb(90,90,90); "
        "width: 14px; }"));
    MakeReadOnlyBox(weak_, PixelFont(QStringLiteral("Arial"), 13), Grey(70), Qt::white);
    weak_->document()->setDocumentMargin(0);
    // Tab can reach the read-only list, but a click on it does not take focus away from the
    // buttons.
    weak_->setFocusPolicy(Qt::TabFocus);
    weak_->setAccessibleName(QStringLiteral("Weak lines"));
    MakeReadOnlyBox(drills_, PixelFont(QStringLiteral("Courier New"), 12), Grey(55), Grey(192));
    drills_->setAccessibleName(QStringLiteral("The last drills"));
    for (FlatButton* button : {weakLines_, buildUp_, close_}) {
        button->SetColor(Grey(55));
        button->setFocusPolicy(Qt::StrongFocus);
    }
    weakLines_->resize(170, ButtonHeight);
    buildUp_->resize(90, ButtonHeight);
    close_->resize(74, ButtonHeight);
    // The tab chain runs through the three buttons, then the retention box, then the two lists.
    setTabOrder(weakLines_, buildUp_);
    setTabOrder(buildUp_, close_);
    setTabOrder(close_, retention_);
    setTabOrder(retention_, weak_);
    setTabOrder(weak_, drills_);
    connect(weakLines_, &FlatButton::clicked, this, [this] { emit PractiseWeakLines(); });
    connect(buildUp_, &FlatButton::clicked, this, [this] { emit BuildUp(); });
    // The page is hidden before Closed is emitted, so a receiver already finds it hidden.
    connect(close_, &FlatButton::clicked, this, [this] { hide(); emit Closed(); });
    connect(retention_, &QDoubleSpinBox::valueChanged, this, [this](double value) { emit RetentionChanged(value); });
}

// The title is shown after a fixed prefix, for example "Progress: Annabel Lee". The lines and
// their numbers are moved into the heat map, so the caller's vectors are left empty.
void ProgressPanel::SetText(const QString& title, std::vector<std::string> lines, std::vector<int> numbers)
{
    heading_->setText(QStringLiteral("Progress: ") + title);
    heatMap_->SetText(std::move(lines), std::move(numbers));
}

void ProgressPanel::Open()
{
    show();
    raise();
    close_->setFocus();
}

void ProgressPanel::SetFigures(const ProgressFigures& figures)
{
    const QString expected = ExpectedLine(figures);
    // The expected retention follows the state after a middle dot. Where ExpectedLine gives an
    // empty string, only the state is shown.
    status_->setText(expected.isEmpty() ? StatusLine(figures)
                                        : StatusLine(figures) + QStringLiteral(" \u00B7 ") + expected);
    weak_->setPlainText(WeakLinesLine(figures.Weak));
    QStringList rows;
    for (const DrillRow& row : figures.LastDrills)
        rows.append(DrillRowLine(row));
    // The rows are joined with newlines, so DrillsWidth can split the list back into rows and
    // measure each one.
    drills_->setPlainText(rows.join(QLatin1Char('\n')));
    chart_->SetPoints(figures.Chart);
    heatMap_->SetHeat(figures.Heat);
    Arrange();  // the weak lines' height and the list's width follow their text
}

void ProgressPanel::SetRetention(double retention)
{
    // The blocker stops valueChanged for this scope, so a value set by the window is not sent back
    // to it as RetentionChanged. The value is clamped into the box's range first.
    const QSignalBlocker blocker(retention_);
    retention_->setValue(ClampDesiredRetention(retention));
}

double ProgressPanel::Retention() const { return retention_->value(); }

QString ProgressPanel::Heading() const { return heading_->text(); }
QString ProgressPanel::StatusText() const { return status_->text(); }
QString ProgressPanel::WeakLinesText() const { return weak_->toPlainText(); }
QString ProgressPanel::DrillList() const { return drills_->toPlainText(); }

int ProgressPanel::WeakLinesHeight(int width) const
{
    // As many lines as the list wraps into at this width, up to three; a
    // scroll bar shows the rest.
    const QFontMetrics metrics(weak_->font());
    // The scroll bar's width is taken off first, so the wrapping is counted as if the bar were
    // shown.
    const int textWidth = std::max(1, width - weak_->verticalScrollBar()->sizeHint().width());
    // The text is laid out in a very tall rectangle, so its height is never cut off. Dividing by
    // the line spacing gives the number of wrapped rows: for example 80 px at 16 px spacing is 5
    // rows.
    const int wrapped = metrics.boundingRect(QRect(0, 0, textWidth, 1 << 20), Qt::TextWordWrap, weak_->toPlainText())
                            .height() / std::max(1, metrics.lineSpacing());
    // Five wrapped rows at 16 px become min(5, 3) * 16 + 1 = 49 px. Text too short to make a row
    // still gets one row, 17 px.
    return std::clamp(wrapped, 1, WeakLinesShown) * metrics.lineSpacing() + 1;
}

int ProgressPanel::DrillsWidth() const
{
    const QFontMetrics metrics(drills_->font());
    int widest = 0;
    for (const QString& row : DrillList().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(row));
    // The document's margins, the cursor's pixel and a scroll bar, should the rows outgrow the height.
    return widest + 2 * int(drills_->document()->documentMargin()) + 4 + drills_->verticalScrollBar()->sizeHint().width();
}

void ProgressPanel::resizeEvent(QResizeEvent*) { Arrange(); }

// The rows are placed from the top down, and each top is read from the geometry set just above it.
// Moving a step earlier would read a stale position.
void ProgressPanel::Arrange()
{
    const int inner = width() - 2 * Margin;
    heading_->setGeometry(Margin, Margin, inner, 20);
    status_->setGeometry(Margin, Margin + 24, inner, 18);
    weak_->setGeometry(Margin, Margin + 44, inner, WeakLinesHeight(inner));
    // bottom() is the last pixel row of the weak list, so the buttons start 7 px below it.
    const int buttons = weak_->geometry().bottom() + 7;
    weakLines_->move(Margin, buttons);
    buildUp_->move(weakLines_->geometry().right() + 11, buttons);
    close_->move(buildUp_->geometry().right() + 11, buttons);
    // The desired retention beside the buttons, or below them where the page is too narrow.
    const int labelWidth = retentionLabel_->fontMetrics().horizontalAdvance(retentionLabel_->text()) + 6;
    // With the buttons at their fixed sizes, "Close" ends at x = 365. With a 116 px label, the
    // retention fits beside the buttons when 365 + 10 + 116 + 70 <= width - 10: a 600 px page
    // keeps it beside them, a 550 px page moves it below.
    const bool beside = close_->geometry().right() + Margin + labelWidth + 70 <= width() - Margin;
    const int retentionRow = beside ? buttons : buttons + ButtonHeight + 6;
    // The spin box always keeps the right edge, 70 px wide. Its label sits to the left, 6 px
    // apart, and 3 px lower to centre it on the button row.
    retention_->setGeometry(width() - Margin - 70, retentionRow, 70, ButtonHeight);
    retentionLabel_->setGeometry(retention_->x() - labelWidth, retentionRow + 3, labelWidth - 6, 18);
    retentionLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int lists = retentionRow + ButtonHeight + 10;
    // Half of the height left below the list top goes to the lists, capped at ListHeight and never
    // negative; the rest goes to the legend and the heat map. For example, height 500 with lists
    // at 150 gives (500 - 150 - 10) / 2 = 170, capped to 150.
    const int listHeight = std::min(ListHeight, std::max(0, (height() - lists - Margin) / 2));
    // The list as wide as its rows where there is room; the chart takes the rest.
    const int chartWidth = std::max(ChartMinWidth, inner - Margin - DrillsWidth());
    drills_->setGeometry(Margin, lists, std::max(0, inner - Margin - chartWidth), listHeight);
    // right() is the list's last pixel column, so right() + 1 is the first column past it; the
    // chart starts a margin beyond that.
    chart_->setGeometry(drills_->geometry().right() + 1 + Margin, lists, chartWidth, listHeight);
    const int legend = lists + listHeight + 6;
    legend_->setGeometry(Margin, legend, inner, LegendHeight);
    const int map = legend + LegendHeight + 4;
    // The heat map takes whatever height is left down to the bottom margin, or none.
    heatMap_->setGeometry(Margin, map, inner, std::max(0, height() - map - Margin));
}

void ProgressPanel::keyPressEvent(QKeyEvent* event)
{
    // Enter goes first to the focused button through the helper. Only keys the helper leaves go to
    // QWidget's default handling.
    if (!PressFocusedButtonOnEnter(*this, *event))
        QWidget::keyPressEvent(event);
}

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "widgets/text_metrics.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <memory>

namespace versewell {

// A transparent one-line label drawn with a text view's character advances
// (TextMetrics), so text shown in it lines up pixel for pixel with the same
// text in a RichMemo of the same font. Digits are drawn like other
// characters. It sizes itself to its text: TextWidth(text) x line height.
class TextLabel : public QWidget {
    Q_OBJECT
public:
    explicit TextLabel(QWidget* parent = nullptr);
    ~TextLabel() override;

    void SetText(const QString& text);
    QString Text() const { return text_; }
    void SetViewFont(const QFont& font);
    QFont ViewFont() const { return metrics_->Font(); }
    void SetTextColor(const QColor& color); // black
    QColor TextColor() const { return textColor_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    std::unique_ptr<TextMetrics> metrics_;
    QColor textColor_{0, 0, 0};
};

} // namespace versewell

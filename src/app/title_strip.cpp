// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/title_strip.h"

#include "app/frame_image.h"
#include "widgets/pictures.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace versewell {

namespace {
QFont StripFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(11);
    return font;
}
const QColor StripColour(40, 40, 40);
const QColor Silver(192, 192, 192);
const QColor NoticeColour(232, 168, 56);  // the due mark's amber
constexpr int NoticeLeft = 44;            // after the save and recall images
} // namespace

TitleStrip::TitleStrip(QWidget* parent)
    : QWidget(parent),
      counter_(new QLabel(this)),
      saveImage_(new FrameImage(SavePicture(), QStringLiteral("Save current view as a html file"), true, this)),
      recallImage_(new FrameImage(RecallPicture(),
                                  QStringLiteral("Check your recall: type the first letter of each word [ T ]"), true, this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(StripFont());
    counter_->setFont(StripFont());
    counter_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    counter_->setStyleSheet(QStringLiteral("color: rgb(192,192,192); background: transparent;"));
    counter_->setStatusTip(QStringLiteral("Number of words in the text / number of masked words"));
    counter_->setAccessibleDescription(counter_->statusTip());
}

void TitleStrip::SetCaption(const QString& caption)
{
    if (caption != caption_)
        notice_.clear();
    caption_ = caption;
    update();
}

void TitleStrip::SetPartCaption(const QString& part)
{
    part_ = part;
    update();
}

void TitleStrip::SetNotice(const QString& notice)
{
    notice_ = notice;
    update();
}

void TitleStrip::resizeEvent(QResizeEvent*)
{
    saveImage_->setGeometry(0, 0, 16, Height);
    recallImage_->setGeometry(20, 0, 16, Height);
    PlaceCounter();
}

void TitleStrip::SetCount(const QString& count)
{
    counter_->setText(count);
    PlaceCounter();
}

void TitleStrip::PlaceCounter()
{
    const int wide = std::max(160, counter_->fontMetrics().horizontalAdvance(counter_->text()) + 8);
    counter_->setGeometry(width() - wide, 0, wide - 2, Height);
}

void TitleStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), StripColour);
    painter.setPen(Silver);
    painter.drawText(rect(), Qt::AlignCenter, part_.isEmpty() ? caption_ : caption_ + QStringLiteral(" · ") + part_);
    if (!notice_.isEmpty()) {
        painter.setPen(NoticeColour);
        painter.drawText(rect().adjusted(NoticeLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, notice_);
    }
}

} // namespace versewell

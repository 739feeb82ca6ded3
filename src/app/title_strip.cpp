// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/title_strip.h"

#include "app/frame_image.h"
#include "widgets/pictures.h"

#include <QFontMetrics>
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
constexpr int Gap = 8;                    // between the notice, the caption and the counter
} // namespace

TitleStrip::TitleStrip(QWidget* parent)
    : QWidget(parent),
      counter_(new QLabel(this)),
      saveImage_(new FrameImage(SavePicture(), QStringLiteral("Save current view as a html file"), true, this)),
      recallImage_(new FrameImage(RecallPicture(),
                                  QStringLiteral("Check your recall: type the first letter of each word [ T ]"), true, this))
{
    // paintEvent fills the whole rect, so Qt need not erase the background first.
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
    // Only a different caption clears the notice; setting the same caption again keeps it.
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
    // The images sit at x 0 and x 20, each 16 wide. The counter is placed again because its
    // position depends on the width.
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
    // Never over the two images, however long a drill's or a part's count.
    const int wide = std::min(std::max(160, counter_->fontMetrics().horizontalAdvance(counter_->text()) + 8),
                              std::max(0, width() - NoticeLeft));
    // Example: width 500 with a 100-pixel text gives max(160, 108) = 160 and min(160, 456) = 160,
    // so the label starts at x 340 and is 158 wide. Width 150 caps it at 106, starting at x 44.
    counter_->setGeometry(width() - wide, 0, std::max(0, wide - 2), Height);
    update();
}

// This is the width between the images and the counter less the gap, and 0 once the counter
// reaches the images.
int TitleStrip::NoticeRoom() const { return std::max(0, counter_->x() - Gap - NoticeLeft); }

TitleStrip::CaptionLayout TitleStrip::LaidOutCaption() const
{
    const QFontMetrics metrics(font());
    // The left edge follows the notice, with its width capped to NoticeRoom, plus a gap. The right
    // edge stops a gap before the counter.
    const int left = notice_.isEmpty() ? NoticeLeft
                                       : NoticeLeft + std::min(metrics.horizontalAdvance(notice_), NoticeRoom()) + Gap;
    const int right = counter_->x() - Gap;
    const int room = std::max(0, right - left);
    const QString tail = part_.isEmpty() ? QString() : QStringLiteral(" · ") + part_;
    QString text = caption_ + tail;
    // When the text is too wide, only the title is elided and the part tail is kept whole. Only
    // when the tail alone leaves no room is the whole string cut.
    if (metrics.horizontalAdvance(text) > room) {
        const int titleRoom = room - metrics.horizontalAdvance(tail);
        text = titleRoom > 0 ? metrics.elidedText(caption_, Qt::ElideRight, titleRoom) + tail
                             : metrics.elidedText(text, Qt::ElideRight, room);  // a part too long for any title
    }
    const int wide = std::min(metrics.horizontalAdvance(text), room);
    // Centred on the strip where there is room, else as near the centre as the notice and the counter let it.
    const int x = std::clamp((width() - wide) / 2, left, std::max(left, right - wide));
    return {text, QRect(x, 0, wide, Height)};
}

void TitleStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), StripColour);
    painter.setPen(Silver);
    const CaptionLayout caption = LaidOutCaption();
    painter.drawText(caption.Box, Qt::AlignCenter, caption.Text);
    if (!notice_.isEmpty()) {
        painter.setPen(NoticeColour);
        // The notice is elided to NoticeRoom, so it never runs under the counter.
        painter.drawText(QRect(NoticeLeft, 0, NoticeRoom(), Height), Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(notice_, Qt::ElideRight, NoticeRoom()));
    }
}

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/pictures.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QString>
#include <cmath>
#include <functional>

namespace versewell {

namespace {

// Light grey for every stroke and fill of the tool icons and for the logo text.
const QColor kInk(222, 222, 222);

// Looks the picture up in the pixmap cache, drawing it on a miss.
QPixmap Cached(const QString& key, const std::function<QPixmap()>& draw)
{
    // The key names the picture in the process-wide QPixmapCache, and `draw` runs only on a miss.
    // If the cache has evicted an entry under its size limit, the next call draws that picture
    // again.
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = draw();
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QImage Transparent(int w, int h)
{
    // A new QImage holds undefined pixels, so it is filled transparent. Anything the caller does
    // not paint then stays see-through.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Round caps and joins soften the line ends at icon size. The default stroke width is 2.4 px.
QPen InkPen(qreal width = 2.4)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// `base` is the bottom-left foot of the A. Its width is 0.8 of its height and the apex is at half
// that width. Example: base (3, 27) with height 20 gives width 16, apex (11, 7), right foot (19,
// 27) and a crossbar at y 19.4 from x 6.52 to 15.48.
void DrawLetterA(QPainter& p, QPointF base, qreal height)
{
    const qreal w = height * 0.8;
    QPainterPath path;
    path.moveTo(base);
    path.lineTo(base.x() + w / 2, base.y() - height);
    path.lineTo(base.x() + w, base.y());
    path.moveTo(base.x() + w * 0.22, base.y() - height * 0.38);
    path.lineTo(base.x() + w * 0.78, base.y() - height * 0.38);
    p.drawPath(path);
}

QPixmap DrawTool(ToolImage image)
{
    // Only the Close icon is 28 px; every other icon is drawn on a 32 px square.
    const int size = image == ToolImage::Close ? 28 : 32;
    QImage canvas = Transparent(size, size);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(InkPen());
    p.setBrush(Qt::NoBrush);
    switch (image) {
    case ToolImage::Close:
        p.drawEllipse(QRectF(2, 2, 24, 24));
        p.drawLine(QPointF(9.5, 9.5), QPointF(18.5, 18.5));
        p.drawLine(QPointF(18.5, 9.5), QPointF(9.5, 18.5));
        break;
    case ToolImage::IncreaseFont:
    case ToolImage::DecreaseFont:
        DrawLetterA(p, QPointF(3, 27), 20);
        // The minus runs from x 20 to 29 at y 12. IncreaseFont crosses it with a vertical stroke
        // at its midpoint, x 24.5, from y 7.5 to 16.5, which makes a plus.
        p.drawLine(QPointF(20, 12), QPointF(29, 12));
        if (image == ToolImage::IncreaseFont)
            p.drawLine(QPointF(24.5, 7.5), QPointF(24.5, 16.5));
        break;
    case ToolImage::QuickReveal: {
        QPainterPath eye;
        // Two quadratic curves join (3, 16) to (29, 16), one bowing up through control point (16,
        // 3) and one down through (16, 29). Together they outline the eye around a filled pupil of
        // radius 4.
        eye.moveTo(3, 16);
        eye.quadTo(16, 3, 29, 16);
        eye.quadTo(16, 29, 3, 16);
        p.drawPath(eye);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(16, 16), 4, 4);
        break;
    }
    case ToolImage::Collection:
        // Four rows 6 px apart, at y 7, 13, 19 and 25. The brush is switched on for each filled
        // dot and off again for its line.
        for (int row = 0; row < 4; ++row) {
            const qreal y = 7 + row * 6;
            p.setBrush(kInk);
            p.drawEllipse(QPointF(6, y), 1.3, 1.3);
            p.setBrush(Qt::NoBrush);
            p.drawLine(QPointF(11, y), QPointF(28, y));
        }
        break;
    case ToolImage::AddNew: {
        QPainterPath page;
        // The cut from (19, 3) to (25, 9) gives the page a folded corner. The outline uses a
        // thinner pen than the plus, which is centred at (15.5, 17.5).
        page.moveTo(6, 3);
        page.lineTo(19, 3);
        page.lineTo(25, 9);
        page.lineTo(25, 29);
        page.lineTo(6, 29);
        page.closeSubpath();
        p.setPen(InkPen(1.8));
        p.drawPath(page);
        p.setPen(InkPen(2.6));
        p.drawLine(QPointF(15.5, 12), QPointF(15.5, 23));
        p.drawLine(QPointF(10, 17.5), QPointF(21, 17.5));
        break;
    }
    case ToolImage::Edit: {
        // The origin moves to the centre and turns 45 degrees clockwise, so the pencil is drawn
        // upright in local coordinates. Its tip at (0, 14) lands at about (-9.9, 9.9) from the
        // centre, pointing to the lower left.
        p.translate(16, 16);
        p.rotate(45);
        p.setPen(InkPen(1.8));
        p.drawRect(QRectF(-4, -13, 8, 20));
        QPainterPath tip;
        tip.moveTo(-4, 7);
        tip.lineTo(0, 14);
        tip.lineTo(4, 7);
        p.drawPath(tip);
        p.drawLine(QPointF(-4, -9), QPointF(4, -9));
        break;
    }
    case ToolImage::Info: {
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setBrush(kInk);
        // With no pen, the dot and stem are fills alone; a stroke would widen their edges.
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(16, 10), 1.8, 1.8);
        p.drawRoundedRect(QRectF(14.4, 14, 3.2, 10), 1, 1);
        break;
    }
    case ToolImage::Options: {
        // Each tooth reaches from 6.5 to 13.5 px above the centre. Eight turns of 45 degrees bring
        // the painter back to where it started. The thick ring of radius 8 then covers the teeth's
        // inner ends.
        p.translate(16, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        for (int tooth = 0; tooth < 8; ++tooth) {
            p.drawRoundedRect(QRectF(-2.6, -13.5, 5.2, 7), 1, 1);
            p.rotate(45);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(InkPen(3.2));
        p.drawEllipse(QPointF(0, 0), 8, 8);
        p.setPen(InkPen(1.8));
        p.drawEllipse(QPointF(0, 0), 3, 3);
        break;
    }
    case ToolImage::ToggleToolbar:
        p.setPen(InkPen(3));
        // The chevron points down, with its apex at (16, 20).
        p.drawPolyline(QPolygonF({QPointF(7, 11), QPointF(16, 20), QPointF(25, 11)}));
        break;
    }
    // The painter is ended before the conversion, so all drawing is finished inside the image
    // first.
    p.end();
    return QPixmap::fromImage(canvas);
}

} // namespace

QPixmap BackgroundPicture()
{
    return Cached(QStringLiteral("versewell/background"), [] {
        // The image is filled opaque black, so the corners outside the rounded outline stay black
        // rather than transparent.
        QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The gradient runs vertically over the 600 px: grey 48 at the top, 22 at y 330 (0.55 of
        // the height), black at the bottom.
        QLinearGradient shade(0, 0, 0, 600);
        shade.setColorAt(0, QColor(48, 48, 48));
        shade.setColorAt(0.55, QColor(22, 22, 22));
        shade.setColorAt(1, QColor(0, 0, 0));
        p.setPen(QPen(QColor(96, 96, 96), 1.5));
        p.setBrush(shade);
        // The rectangle is inset by half the 1.5 px pen width, so the whole rim stroke falls
        // inside the image.
        p.drawRoundedRect(QRectF(0.75, 0.75, 798.5, 598.5), 25, 25);
        p.end();
        return QPixmap::fromImage(image);
    });
}

QPixmap LogoPicture()
{
    return Cached(QStringLiteral("versewell/logo"), [] {
        QImage image = Transparent(175, 21);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // The serif style hint lets Qt substitute another serif face if this family is missing.
        // The 1.5 px of extra letter spacing widens the italic word within 175 px.
        QFont font(QStringLiteral("Liberation Serif"));
        font.setStyleHint(QFont::Serif);
        font.setPixelSize(19);
        font.setItalic(true);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        p.setFont(font);
        p.setPen(kInk);
        p.drawText(QRect(0, 0, 175, 21), Qt::AlignCenter, QStringLiteral("Versewell"));
        p.end();
        return QPixmap::fromImage(image);
    });
}

QPixmap ToolPicture(ToolImage image)
{
    // The enum's integer value goes into the key, so each ToolImage gets its own cache entry. The
    // lambda captures `image` by value.
    return Cached(QStringLiteral("versewell/tool/%1").arg(static_cast<int>(image)),
                  [image] { return DrawTool(image); });
}

QPixmap GripPicture()
{
    return Cached(QStringLiteral("versewell/grip"), [] {
        QImage image = Transparent(16, 16);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // Row r has dots in columns 3 - r to 3, so the rows hold 1, 2, 3 and 4 dots, ten in all.
        // Centres are 3.7 px apart from 2.5, so row 0's single dot sits at (13.6, 2.5).
        p.setBrush(QColor(150, 150, 150));
        // Dots in a triangle toward the bottom-right corner.
        for (int row = 0; row < 4; ++row)
            for (int col = 3 - row; col < 4; ++col)
                p.drawEllipse(QPointF(2.5 + col * 3.7, 2.5 + row * 3.7), 1.1, 1.1);
        p.end();
        return QPixmap::fromImage(image);
    });
}

QPixmap SavePicture()
{
    return Cached(QStringLiteral("versewell/save"), [] {
        QImage image = Transparent(16, 16);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The polyline ends at its starting point and so closes the page outline. The arrow is a
        // shaft from y 4.5 to 11.5 with a head at its bottom.
        p.setPen(QPen(QColor(192, 192, 192), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A page with a down arrow: the view goes into a file.
        p.drawPolyline(QPolygonF({QPointF(4, 1.5), QPointF(10, 1.5), QPointF(13.5, 5), QPointF(13.5, 14.5),
                                  QPointF(2.5, 14.5), QPointF(2.5, 1.5), QPointF(4, 1.5)}));
        p.drawLine(QPointF(8, 4.5), QPointF(8, 11.5));
        p.drawPolyline(QPolygonF({QPointF(5, 8.5), QPointF(8, 11.5), QPointF(11, 8.5)}));
        p.end();
        return QPixmap::fromImage(image);
    });
}

QPixmap RecallPicture()
{
    return Cached(QStringLiteral("versewell/recall"), [] {
        QImage image = Transparent(16, 16);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(192, 192, 192), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Two lines of text and a tick: the learner's recall, checked.
        p.drawLine(QPointF(1.5, 10.5), QPointF(7.5, 10.5));
        p.drawLine(QPointF(1.5, 13.5), QPointF(9.5, 13.5));
        // The tick rises from (6, 5) through (9, 8) to (14.5, 2), above the two text lines.
        p.drawPolyline(QPolygonF({QPointF(6, 5), QPointF(9, 8), QPointF(14.5, 2)}));
        p.end();
        return QPixmap::fromImage(image);
    });
}

QPixmap AboutLogo()
{
    return Cached(QStringLiteral("versewell/aboutlogo"), [] {
        QImage image = Transparent(47, 44);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The orange shades from top to bottom of the 44 px height. It fills a rounded square
        // inset 1 px with corner radius 9, under a white bold italic V centred on it.
        QLinearGradient shade(0, 0, 0, 44);
        shade.setColorAt(0, QColor(230, 140, 40));
        shade.setColorAt(1, QColor(206, 103, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawRoundedRect(QRectF(1, 1, 45, 42), 9, 9);
        QFont font(QStringLiteral("Liberation Serif"));
        font.setStyleHint(QFont::Serif);
        font.setPixelSize(32);
        font.setItalic(true);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 47, 44), Qt::AlignCenter, QStringLiteral("V"));
        p.end();
        return QPixmap::fromImage(image);
    });
}

QPixmap TilePicture(int index)
{
    // Any index other than 0 or 1 returns before the cache, so no entry is made for it.
    if (index != 0 && index != 1)
        return QPixmap();
    return Cached(QStringLiteral("versewell/tile/%1").arg(index), [index] {
        // The tile is opaque RGB32 and is written pixel by pixel through each row's QRgb array.
        // Example for tile 0: pixels (0, 0) and (2, 4) take the dot colour, while (1, 0) takes the
        // base colour. Tile 1 gives 1 px stripes, grey on row 0 and white on row 1.
        QImage image(100, 100, QImage::Format_RGB32);
        for (int y = 0; y < 100; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < 100; ++x) {
                if (index == 0)
                    row[x] = (y % 2 == 0 && x % 2 == 0) ? qRgb(72, 80, 96) : qRgb(61, 69, 87);
                else
                    row[x] = y % 2 == 0 ? qRgb(232, 232, 232) : qRgb(255, 255, 255);
            }
        }
        return QPixmap::fromImage(image);
    });
}

} // namespace versewell

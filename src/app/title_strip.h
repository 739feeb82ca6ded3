// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class QLabel;

namespace versewell {

class FrameImage;

// The 16-pixel strip along the top of the view area: the loaded title,
// centred in silver 11-pixel Courier New on RGB (40, 40, 40), the save image
// at its left and the counter at its right. The caption keeps clear of the
// notice and the counter: it moves aside from the centre, and where the
// room is still short its title is cut with an ellipsis, never the part's
// numbers ("Annabel Lee and other po… · lines 5-12 of 51").
class TitleStrip : public QWidget {
    Q_OBJECT
public:
    explicit TitleStrip(QWidget* parent);

    // A new caption (another text loaded) ends the notice.
    void SetCaption(const QString& caption);
    // A short notice at the left, after the two images, in amber: the count
    // of due texts at start. Empty hides it.
    void SetNotice(const QString& notice);
    QString Notice() const { return notice_; }
    QString Caption() const { return caption_; }
    // What the strip says after the title about the part shown ("lines 9-16
    // of 40"); empty for the whole text.
    void SetPartCaption(const QString& part);
    QString PartCaption() const { return part_; }
    // The loaded entry's title: the caption shows it after one blank.
    QString LoadedTitle() const { return caption_.startsWith(QLatin1Char(' ')) ? caption_.mid(1) : caption_; }
    // The caption as drawn now, and the box it is drawn in.
    QString ShownCaption() const { return LaidOutCaption().Text; }
    QRect CaptionBox() const { return LaidOutCaption().Box; }
    QLabel* Counter() const { return counter_; }
    FrameImage* SaveImage() const { return saveImage_; } // saves the view as a page
    FrameImage* RecallImage() const { return recallImage_; } // the drills
    // The counter's text; the counter widens for a longer one (a drill's count).
    void SetCount(const QString& count);

    static constexpr int Height = 16;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct CaptionLayout {
        QString Text;
        QRect Box;
    };
    CaptionLayout LaidOutCaption() const;
    int NoticeRoom() const;

    QString caption_;
    QString part_;
    QString notice_;
    QLabel* counter_;
    FrameImage* saveImage_;
    FrameImage* recallImage_;
    void PlaceCounter();
};

} // namespace versewell

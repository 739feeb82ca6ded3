// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs.h"

#include "widgets/border_panel.h"
#include "widgets/flat_button.h"
#include "widgets/gradient.h"
#include "widgets/panel_look.h"

#include <QKeyEvent>
#include <cmath>
#include <QPainter>
#include <QTextLayout>

namespace versewell {

namespace {
constexpr QSize BoxSize{198, 104};
constexpr int ButtonsFromFoot = 32;  // the buttons' top lies 32 px above the foot
constexpr int TextMargin = 8;

} // namespace

// The message: white, wrapped at word boundaries, and inside a word (a long
// path) only where a word is wider than the box.
class MessageText : public QWidget {
public:
    explicit MessageText(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFont(PixelFont(QStringLiteral("Arial"), 13));
    }

    // A screen reader reads the message by its name.
    void SetText(const QString& text)
    {
        text_ = text;
        setAccessibleName(text);
        update();
    }
    QString Text() const { return text_; }

    // Height of the text laid out `width` pixels wide.
    int HeightFor(int width) const
    {
        QTextLayout layout(Displayed(), font());
        return int(std::ceil(Lay(layout, width)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(Qt::white);
        QTextLayout layout(Displayed(), font());
        Lay(layout, width());
        layout.draw(&painter, QPointF(0, 0));
    }

private:
    // A text layout breaks lines only at line separators, not at "\n".
    QString Displayed() const
    {
        QString shown = text_;
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        return shown;
    }

    qreal Lay(QTextLayout& layout, int width) const
    {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        qreal y = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        return y;
    }

    QString text_;
};

TForm3::TForm3(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      borderPanel7_(new BorderPanel(this)),
      gradient2_(new Gradient(this)),
      wideLabel1_(new MessageText(this)),
      flatButton1_(new FlatButton(QString(), this)),
      flatButton2_(new FlatButton(QString(), this))
{
    setWindowTitle(QStringLiteral("Info"));
    setModal(true);
    borderPanel7_->SetAutoSize(false);
    borderPanel7_->SetColor(Qt::black);
    borderPanel7_->SetBorderColor(QColor(192, 192, 192));
    gradient2_->SetColors(QColor(128, 128, 128), QColor(70, 70, 70));
    for (FlatButton* button : {flatButton1_, flatButton2_}) {
        button->SetColor(QColor(70, 70, 70));
        button->SetBorderColor(QColor(128, 128, 128));
        button->SetTextColor(QColor(192, 192, 192));
        button->setFont(PixelFont(QStringLiteral("Arial"), 13));
        button->resize(60, 25);
    }
    connect(flatButton1_, &FlatButton::clicked, this, [this] { FlatButton1Click(); });
    connect(flatButton2_, &FlatButton::clicked, this, [this] { FlatButton2Click(); });
    setFixedSize(BoxSize);
}

QString TForm3::Message() const { return wideLabel1_->Text(); }

void TForm3::FlatButton1Click()
{
    messageResult_ = true;
    accept();
}

void TForm3::FlatButton2Click()
{
    messageResult_ = false;
    reject();
}

bool TForm3::ShowMessageBox(QWidget* owner, const QString& message, const QString& firstCaption,
                            const QString& secondCaption)
{
    // A stale yes from an earlier showing must never answer this one.
    messageResult_ = false;
    wideLabel1_->SetText(message);
    setAccessibleDescription(message);  // read out with the box's title as it opens
    flatButton1_->hide();
    flatButton2_->hide();
    flatButton1_->setText(firstCaption);
    flatButton2_->setText(secondCaption);
    // A caption longer than a button holds ("Save a copy") widens its button.
    for (FlatButton* button : {flatButton1_, flatButton2_})
        button->resize(std::max(60, button->fontMetrics().horizontalAdvance(button->text()) + 16), 25);
    flatButton1_->setVisible(!firstCaption.isEmpty());
    flatButton2_->setVisible(!secondCaption.isEmpty());
    const int textRoom = BoxSize.height() - ButtonsFromFoot - 2 * TextMargin;
    const int textHeight = wideLabel1_->HeightFor(BoxSize.width() - 2 * TextMargin);
    setFixedSize(BoxSize.width(), BoxSize.height() + std::max(0, textHeight - textRoom));
    LayOut();  // the buttons' widths may have changed with the same size
    if (owner) {
        const QRect main = owner->frameGeometry();
        move(main.left() + main.width() / 2 - width() / 2, main.top() + main.height() / 2 - height() / 2);
    }
    exec();
    return messageResult_;
}

void TForm3::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        FlatButton2Click();
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        FlatButton1Click();
        return;
    default:
        event->accept();  // nothing else acts while the box is open
    }
}

void TForm3::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayOut();
}

void TForm3::LayOut()
{
    const int w = width();
    const int h = height();
    borderPanel7_->setGeometry(0, 0, w, h);
    gradient2_->setGeometry(1, 1, w - 2, h - 2);
    wideLabel1_->setGeometry(TextMargin, TextMargin, w - 2 * TextMargin, h - ButtonsFromFoot - TextMargin);
    // The second button stands at 131, the first 9 px left of it at 62;
    // wider buttons keep those right edges as far as the box allows.
    const int second = std::min(131, w - 7 - flatButton2_->width());
    flatButton2_->move(second, h - ButtonsFromFoot);
    flatButton1_->move(std::max(7, std::min(62, second - 9 - flatButton1_->width())), h - ButtonsFromFoot);
}

} // namespace versewell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/message_dialog.h"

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

MessageDialog::MessageDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      frame_(new BorderPanel(this)),
      background_(new Gradient(this)),
      messageText_(new MessageText(this)),
      firstButton_(new FlatButton(QString(), this)),
      secondButton_(new FlatButton(QString(), this))
{
    setWindowTitle(QStringLiteral("Info"));
    setModal(true);
    frame_->SetAutoSize(false);
    frame_->SetColor(Qt::black);
    frame_->SetBorderColor(QColor(192, 192, 192));
    background_->SetColors(QColor(128, 128, 128), QColor(70, 70, 70));
    for (FlatButton* button : {firstButton_, secondButton_}) {
        button->SetColor(QColor(70, 70, 70));
        button->SetBorderColor(QColor(128, 128, 128));
        button->SetTextColor(QColor(192, 192, 192));
        button->setFont(PixelFont(QStringLiteral("Arial"), 13));
        button->resize(60, 25);
    }
    connect(firstButton_, &FlatButton::clicked, this, [this] { UseFirstButton(); });
    connect(secondButton_, &FlatButton::clicked, this, [this] { UseSecondButton(); });
    setFixedSize(BoxSize);
}

QString MessageDialog::Message() const { return messageText_->Text(); }

void MessageDialog::UseFirstButton()
{
    messageResult_ = true;
    accept();
}

void MessageDialog::UseSecondButton()
{
    messageResult_ = false;
    reject();
}

bool MessageDialog::ShowMessageBox(QWidget* owner, const QString& message, const QString& firstCaption,
                            const QString& secondCaption)
{
    // A stale yes from an earlier showing must never answer this one.
    messageResult_ = false;
    messageText_->SetText(message);
    setAccessibleDescription(message);  // read out with the box's title as it opens
    firstButton_->hide();
    secondButton_->hide();
    firstButton_->setText(firstCaption);
    secondButton_->setText(secondCaption);
    // A caption longer than a button holds ("Save a copy") widens its button.
    for (FlatButton* button : {firstButton_, secondButton_})
        button->resize(std::max(60, button->fontMetrics().horizontalAdvance(button->text()) + 16), 25);
    firstButton_->setVisible(!firstCaption.isEmpty());
    secondButton_->setVisible(!secondCaption.isEmpty());
    const int textRoom = BoxSize.height() - ButtonsFromFoot - 2 * TextMargin;
    const int textHeight = messageText_->HeightFor(BoxSize.width() - 2 * TextMargin);
    setFixedSize(BoxSize.width(), BoxSize.height() + std::max(0, textHeight - textRoom));
    LayOut();  // the buttons' widths may have changed with the same size
    if (owner) {
        const QRect main = owner->frameGeometry();
        move(main.left() + main.width() / 2 - width() / 2, main.top() + main.height() / 2 - height() / 2);
    }
    exec();
    return messageResult_;
}

void MessageDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        UseSecondButton();
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        UseFirstButton();
        return;
    default:
        event->accept();  // nothing else acts while the box is open
    }
}

void MessageDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayOut();
}

void MessageDialog::LayOut()
{
    const int w = width();
    const int h = height();
    frame_->setGeometry(0, 0, w, h);
    background_->setGeometry(1, 1, w - 2, h - 2);
    messageText_->setGeometry(TextMargin, TextMargin, w - 2 * TextMargin, h - ButtonsFromFoot - TextMargin);
    // The second button stands at 131, the first 9 px left of it at 62;
    // wider buttons keep those right edges as far as the box allows.
    const int second = std::min(131, w - 7 - secondButton_->width());
    secondButton_->move(second, h - ButtonsFromFoot);
    firstButton_->move(std::max(7, std::min(62, second - 9 - firstButton_->width())), h - ButtonsFromFoot);
}

} // namespace versewell

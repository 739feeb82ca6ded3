#include "app/dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace versewell {

TForm3::TForm3(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint),
      label_(new QLabel(this)),
      first_(new QPushButton(this)),
      second_(new QPushButton(this))
{
    setWindowTitle(QStringLiteral("Info"));
    setModal(true);
    resize(198, 104);
    label_->setWordWrap(true);
    label_->setTextFormat(Qt::PlainText);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(first_);
    buttons->addWidget(second_);
    auto* column = new QVBoxLayout(this);
    column->addWidget(label_);
    column->addLayout(buttons);
    connect(first_, &QPushButton::clicked, this, [this] {
        messageResult_ = true;
        accept();
    });
    connect(second_, &QPushButton::clicked, this, [this] { reject(); });
}

bool TForm3::ShowMessageBox(QWidget* owner, const QString& message, const QString& firstCaption,
                            const QString& secondCaption)
{
    messageResult_ = false;
    label_->setText(message);
    first_->setText(firstCaption);
    second_->setText(secondCaption);
    first_->setVisible(!firstCaption.isEmpty());
    second_->setVisible(!secondCaption.isEmpty());
    if (owner) {
        const QRect frame = owner->frameGeometry();
        move(frame.left() + frame.width() / 2 - width() / 2, frame.top() + frame.height() / 2 - height() / 2);
    }
    exec();
    return messageResult_;
}

} // namespace versewell

#include "app/tform2.h"

#include <QListWidget>
#include <QTimer>

namespace versewell {

namespace {
QWidget* MakePanel(QWidget* parent, const char* name)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->hide();
    return panel;
}

QTimer* MakeOneShot(QObject* parent)
{
    auto* timer = new QTimer(parent);
    timer->setSingleShot(true);
    timer->setInterval(150);
    return timer;
}
} // namespace

TForm2::TForm2(QWidget* parent)
    : QWidget(parent),
      editorPanel_(MakePanel(this, "EditorPanel")),
      optionsPanel_(MakePanel(this, "OptionsPanel")),
      hintPanel_(MakePanel(this, "HintPanel")),
      collectionPanel_(MakePanel(this, "CollectionPanel")),
      informationPanel_(MakePanel(this, "InformationPanel")),
      wideListBox1_(new QListWidget(collectionPanel_)),
      timer2_(MakeOneShot(this)),
      hintTimer_(MakeOneShot(this))
{
    setWindowTitle(QStringLiteral("Add new"));
    wideListBox1_->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

} // namespace versewell

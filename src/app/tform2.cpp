#include "app/tform2.h"

#include "collection/collection_panel.h"
#include "collection/editor_panel.h"
#include "interaction/hint_box.h"
#include "settings/information_panel.h"
#include "settings/options_panel.h"

#include <QListWidget>
#include <QTimer>

namespace versewell {

namespace {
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
      panel1_(new EditorPanel(this)),
      panel2_(new OptionsPanel(this)),
      panel4_(new HintBox(this)),
      panel6_(new CollectionPanel(this)),
      panel8_(new InformationPanel(this)),
      wideListBox1_(new QListWidget(panel6_)),
      timer2_(MakeOneShot(this))
{
    setWindowTitle(QStringLiteral("Add new"));
    wideListBox1_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    wideListBox1_->setAccessibleName(QStringLiteral("Texts"));
}

} // namespace versewell

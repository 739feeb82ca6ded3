// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tform2.h"

#include "collection/collection_list.h"
#include "collection/collection_panel.h"
#include "collection/editor_panel.h"
#include "interaction/hint_box.h"
#include "practice/drill_result_panel.h"
#include "practice/progress_panel.h"
#include "practice/write_out_panel.h"
#include "settings/information_panel.h"
#include "settings/options_panel.h"

namespace versewell {

// Each panel is made a child of this holder, so Qt's parent ownership deletes it with the holder.
// The accessors hand out these same pointers.
TForm2::TForm2(QWidget* parent)
    : QWidget(parent),
      panel1_(new EditorPanel(this)),
      panel2_(new OptionsPanel(this)),
      panel4_(new HintBox(this)),
      panel6_(new CollectionPanel(this)),
      panel8_(new InformationPanel(this)),
      drillResult_(new DrillResultPanel(this)),
      writeOut_(new WriteOutPanel(this)),
      progress_(new ProgressPanel(this))
{
    setWindowTitle(QStringLiteral("Add new"));
}

// The list belongs to the collection panel; this only forwards that panel's List().
QListWidget* TForm2::CollectionList() const { return panel6_->List(); }

} // namespace versewell

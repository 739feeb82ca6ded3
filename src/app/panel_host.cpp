// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/panel_host.h"

#include "collection/collection_list.h"
#include "collection/collection_panel.h"
#include "collection/editor_panel.h"
#include "interaction/hint_box.h"
#include "practice_panels/drill_result_panel.h"
#include "practice_panels/progress_panel.h"
#include "practice_panels/write_out_panel.h"
#include "settings_panels/information_panel.h"
#include "settings_panels/options_panel.h"

namespace versewell {

// Each panel is made a child of the host, so the host deletes them with itself.
PanelHost::PanelHost(QWidget* parent)
    : QWidget(parent),
      editor_(new EditorPanel(this)),
      options_(new OptionsPanel(this)),
      hints_(new HintBox(this)),
      collection_(new CollectionPanel(this)),
      information_(new InformationPanel(this)),
      drillResult_(new DrillResultPanel(this)),
      writeOut_(new WriteOutPanel(this)),
      progress_(new ProgressPanel(this))
{
    setWindowTitle(QStringLiteral("Add new"));
}

// Callers reach the titles list through the host without needing the panel's type.
QListWidget* PanelHost::CollectionList() const { return collection_->List(); }

} // namespace versewell

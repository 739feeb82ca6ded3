// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class QListWidget;
class QTimer;

namespace versewell {

class CollectionPanel;
class DrillResultPanel;
class WriteOutPanel;
class ProgressPanel;
class EditorPanel;
class HintBox;
class InformationPanel;
class OptionsPanel;

// The panel host: never shown itself, it owns the overlay panels (editor,
// display options, hint box, collection list, information, the practice
// panels) and lends them to the main window when they open.
class PanelHost : public QWidget {
    Q_OBJECT
public:
    explicit PanelHost(QWidget* parent = nullptr);

    EditorPanel* Editor() const { return editor_; }
    OptionsPanel* Options() const { return options_; }
    HintBox* Hints() const { return hints_; }
    CollectionPanel* Collection() const { return collection_; }
    InformationPanel* Information() const { return information_; }
    DrillResultPanel* DrillResult() const { return drillResult_; }
    WriteOutPanel* WriteOut() const { return writeOut_; }
    ProgressPanel* Progress() const { return progress_; }
    // The collection panel's list of titles.
    QListWidget* CollectionList() const;

private:
    EditorPanel* editor_;
    OptionsPanel* options_;
    HintBox* hints_;
    CollectionPanel* collection_;
    InformationPanel* information_;
    DrillResultPanel* drillResult_;
    WriteOutPanel* writeOut_;
    ProgressPanel* progress_;
};

} // namespace versewell

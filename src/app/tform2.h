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

// The holder window: never shown itself, it owns the overlay panels (editor,
// display options, hint box, collection list, information, the practice
// panels) and lends them to the main window when they open.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    EditorPanel* Editor() const { return panel1_; }             // Panel1
    OptionsPanel* Options() const { return panel2_; }           // Panel2
    HintBox* Hints() const { return panel4_; }                  // Panel4
    CollectionPanel* Collection() const { return panel6_; }     // Panel6
    InformationPanel* Information() const { return panel8_; }   // Panel8
    DrillResultPanel* DrillResult() const { return drillResult_; }
    WriteOutPanel* WriteOut() const { return writeOut_; }
    ProgressPanel* Progress() const { return progress_; }
    // WideListBox1 lives on the collection panel.
    QListWidget* CollectionList() const;

private:
    EditorPanel* panel1_;
    OptionsPanel* panel2_;
    HintBox* panel4_;
    CollectionPanel* panel6_;
    InformationPanel* panel8_;
    DrillResultPanel* drillResult_;
    WriteOutPanel* writeOut_;
    ProgressPanel* progress_;
};

} // namespace versewell

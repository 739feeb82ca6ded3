#pragma once
#include <QWidget>

class QListWidget;
class QTimer;

namespace versewell {

// The holder window: never shown itself, it owns the overlay panels (editor,
// display options, hint box, collection list, information) and lends them to
// the main window when they open.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    QWidget* EditorPanel() const { return editorPanel_; }
    QWidget* OptionsPanel() const { return optionsPanel_; }
    QWidget* HintPanel() const { return hintPanel_; }
    QWidget* CollectionPanel() const { return collectionPanel_; }
    QWidget* InformationPanel() const { return informationPanel_; }
    QListWidget* CollectionList() const { return wideListBox1_; }  // WideListBox1
    QTimer* LoadTimer() const { return timer2_; }                  // Timer2, 150 ms
    QTimer* HintTimer() const { return hintTimer_; }               // 150 ms

private:
    QWidget* editorPanel_;
    QWidget* optionsPanel_;
    QWidget* hintPanel_;
    QWidget* collectionPanel_;
    QWidget* informationPanel_;
    QListWidget* wideListBox1_;
    QTimer* timer2_;
    QTimer* hintTimer_;
};

} // namespace versewell

#pragma once
#include <QWidget>

namespace versewell {

// The collection panel (Panel6): the list of texts, its filter, sort and delete.
class CollectionPanel : public QWidget {
    Q_OBJECT
public:
    explicit CollectionPanel(QWidget* parent = nullptr);
};

} // namespace versewell

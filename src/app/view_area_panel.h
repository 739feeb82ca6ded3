// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

#include <functional>

namespace versewell {

// The view area: a white panel that lays its children out again
// whenever its size changes.
class ViewAreaPanel : public QWidget {
public:
    explicit ViewAreaPanel(QWidget* parent) : QWidget(parent)
    {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        setPalette(pal);
    }

    std::function<void()> OnResize;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        if (OnResize)
            OnResize();
    }
};

} // namespace versewell

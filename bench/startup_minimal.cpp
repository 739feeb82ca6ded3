// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt program does to show a text: read the file into a
// QPlainTextEdit of 800 x 600 and show it; ended by the probe after the
// first paint (start-up baseline, see startup.py).
//   startup_minimal TEXT_FILE
#include "first_paint_probe.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QPlainTextEdit edit;
    edit.setPlainText(QString::fromUtf8(file.readAll()));
    edit.resize(800, 600);
    versewell::bench::FirstPaintProbe probe(edit.viewport());
    edit.show();
    return app.exec();
}

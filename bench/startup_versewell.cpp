// SPDX-License-Identifier: GPL-3.0-or-later
// The program exactly as its entry point starts it, ended by the probe once
// the text view has painted and the count of due texts is shown, the
// progress files read (start-up benchmark, see startup.py).
#include "app/application.h"
#include "app/message_dialog.h"
#include "app/about_box.h"
#include "app/main_window.h"
#include "app/panel_host.h"
#include "first_paint_probe.h"
#include "widgets/rich_memo.h"

int main(int argc, char** argv)
{
    versewell::VersewellApplication app(argc, argv);
    versewell::MainWindow mainWindow;
    versewell::PanelHost panelHost;
    versewell::MessageDialog messageDialog(&mainWindow);
    versewell::AboutBox aboutBox(&mainWindow);
    mainWindow.SetPanelHost(&panelHost);
    mainWindow.SetDialogs(&messageDialog, &aboutBox);
    versewell::bench::FirstPaintProbe probe(mainWindow.View());
    probe.Await();
    QObject::connect(&mainWindow, &versewell::MainWindow::DueCountShown, &probe, [&probe] { probe.Arrived(); });
    mainWindow.show();
    return app.exec();
}

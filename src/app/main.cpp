// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_box.h"
#include "app/application.h"
#include "app/main_window.h"
#include "app/message_dialog.h"
#include "app/panel_host.h"

int main(int argc, char** argv)
{
    versewell::VersewellApplication app(argc, argv);
    // The windows in their order: main window, panel host, message box, About box.
    versewell::MainWindow mainWindow;
    versewell::PanelHost panelHost;
    versewell::MessageDialog messageDialog(&mainWindow);
    versewell::AboutBox aboutBox(&mainWindow);
    mainWindow.SetPanelHost(&panelHost);
    mainWindow.SetDialogs(&messageDialog, &aboutBox);
    mainWindow.show();
    return app.exec();
}

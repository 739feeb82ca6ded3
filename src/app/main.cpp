// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/dialogs.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "app/tform4.h"

int main(int argc, char** argv)
{
    versewell::VersewellApplication app(argc, argv);
    // The windows in their order: main window, holder window, message box, About box.
    versewell::TForm1 form1;
    versewell::TForm2 form2;
    versewell::TForm3 form3(&form1);
    versewell::TForm4 form4(&form1);
    form1.SetHolder(&form2);
    form1.SetDialogs(&form3, &form4);
    form1.show();
    return app.exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The program exactly as its entry point starts it, ended by the probe once
// the text view has painted and the count of due texts is shown, the
// progress files read (start-up benchmark, see startup.py).
#include "app/application.h"
#include "app/dialogs.h"
#include "app/tform4.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "first_paint_probe.h"
#include "widgets/rich_memo.h"

int main(int argc, char** argv)
{
    versewell::VersewellApplication app(argc, argv);
    versewell::TForm1 form1;
    versewell::TForm2 form2;
    versewell::TForm3 form3(&form1);
    versewell::TForm4 form4(&form1);
    form1.SetHolder(&form2);
    form1.SetDialogs(&form3, &form4);
    versewell::bench::FirstPaintProbe probe(form1.View());
    probe.Await();
    QObject::connect(&form1, &versewell::TForm1::DueCountShown, &probe, [&probe] { probe.Arrived(); });
    form1.show();
    return app.exec();
}

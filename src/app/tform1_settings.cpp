// The information panel and the display options panel.
#include "app/tform1.h"

namespace versewell {

void TForm1::Image9Click() {}

void TForm1::Image11Click() {}

void TForm1::ToggleLineNumbersOption() {}

void TForm1::ToggleRevealWholeLineOption() {}

void TForm1::ToggleRevealOnClickOption() {}

void TForm1::HideInformationPanel() {}

} // namespace versewell

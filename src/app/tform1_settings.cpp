// The information panel and the display options panel.
#include "app/tform1.h"

namespace versewell {

void TForm1::Image9Click() {}

void TForm1::Image11Click() {}

} // namespace versewell

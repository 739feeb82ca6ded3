// Quick reveal through the tool image and the Space key.
#include "app/tform1.h"

namespace versewell {

void TForm1::Image10MouseDown() {}

void TForm1::Image10MouseUp() {}

} // namespace versewell

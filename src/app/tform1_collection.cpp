// The collection's tool images: the collection panel, adding and editing.
#include "app/tform1.h"

namespace versewell {

void TForm1::Image6Click() {}

void TForm1::Image7Click() {}

void TForm1::Image8Click() {}

} // namespace versewell

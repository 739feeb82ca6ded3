// SPDX-License-Identifier: GPL-3.0-or-later
// Storage may use the engine below it, but not the widgets above it.
#include "engine/utf.h"
#include "widgets/rich_memo.h"

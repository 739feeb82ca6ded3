// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A header of the lowest layer that reaches up: the layering check refuses it.
#include "engine/random.h"
#include "app/main_window.h"

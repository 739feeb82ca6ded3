// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's clock (PracticeToday, PracticeNow) lives in storage/, so that
// the daily backups go by it as the drills do.
#include "storage/program_clock.h"

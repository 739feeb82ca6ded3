// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include <gtest/gtest.h>

// The program's own application object, so dropped errors behave as in a run.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    versewell::VersewellApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

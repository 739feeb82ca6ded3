// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the benchmark programs that need the program's application
// object: Qt's offscreen platform, then every benchmark of the program.
#include "app/application.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    versewell::VersewellApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks of every action at the game's limits. Run through
// scripts/bench.sh, which prints them as one table.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLocale>

#include "bench/Probe.h"
#include "bench/Support.h"
#include "toolkit/Boxes.h"
#include "toolkit/Window.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::Sandbox sandbox;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::QuietQt();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(toolkit::kProgramTitle));
    // The lists sort by the reader's language; C would compare code points.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    bench::OkBoxes boxes;
    toolkit::SetBoxService(&boxes);

    bench::RegisterProcessRows();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    toolkit::SetBoxService(nullptr);
    return 0;
}

#include "bench/runner/Figures.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The sandbox draws its pictures with fonts.
    const QGuiApplication application(argc, argv);

    Stage stage;
    QList<Figure> figures;
    registerBenchmarks(stage, figures);
    benchmark::RunSpecifiedBenchmarks();
    printTable(figures);
    return std::ranges::all_of(figures, &Figure::isMet) ? 0 : 1;
}

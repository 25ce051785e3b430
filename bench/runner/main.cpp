#include "bench/runner/Figures.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryFile>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    // A screen on which the phone fits at both ratios, so that no program measured is drawn smaller.
    QTemporaryFile screen;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screen.open()) {
        screen.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 2000, "height": 2000}]})");
        screen.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    }
    // The sandbox draws its pictures with fonts.
    const QGuiApplication application(argc, argv);

    Stage stage;
    QList<Figure> figures;
    registerBenchmarks(stage, figures);
    benchmark::RunSpecifiedBenchmarks();
    printTable(figures);
    return std::ranges::all_of(figures, &Figure::isMet) ? 0 : 1;
}

#pragma once

#include "bench/runner/Stage.h"
#include "bench/runner/Table.h"

/// Registers the benchmarks, which add their figures to the list as they run.
void registerBenchmarks(Stage& stage, QList<Figure>& figures);

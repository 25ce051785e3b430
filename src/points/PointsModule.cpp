#include "points/PointsModule.h"

void registerPointsModule() {}

#include "community/circles/CirclesModule.h"

void registerCirclesModule() {}

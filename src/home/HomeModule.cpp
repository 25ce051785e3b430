#include "home/HomeModule.h"

void registerHomeModule() {}

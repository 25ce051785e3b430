#include "info/InfoModule.h"

void registerInfoModule() {}

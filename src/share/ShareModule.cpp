#include "share/ShareModule.h"

void registerShareModule() {}

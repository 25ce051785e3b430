#include "web/WebModule.h"

void registerWebModule() {}

#include "qa/QaModule.h"

void registerQaModule() {}

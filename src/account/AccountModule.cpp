#include "account/AccountModule.h"

void registerAccountModule() {}

#include "plans/PlansModule.h"

void registerPlansModule() {}

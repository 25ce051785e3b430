#include "ui/UiModule.h"

void registerUiModule() {}

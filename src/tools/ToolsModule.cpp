#include "tools/ToolsModule.h"

void registerToolsModule() {}

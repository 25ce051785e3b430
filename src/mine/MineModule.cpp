#include "mine/MineModule.h"

void registerMineModule() {}

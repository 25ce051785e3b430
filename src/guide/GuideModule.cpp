#include "guide/GuideModule.h"

void registerGuideModule() {}

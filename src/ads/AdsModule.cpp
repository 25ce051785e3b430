#include "ads/AdsModule.h"

void registerAdsModule() {}

#include "wifi/WifiModule.h"

void registerWifiModule() {}

#pragma once

void registerWifiPictures();

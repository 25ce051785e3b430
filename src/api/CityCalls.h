#pragma once

#include "api/frame/Callbacks.h"
#include "models/UQCityNewModel.h"

/// The provinces and their cities.
namespace UQHealthVCRequest {

using OnProvinces = OnRecords<UQCityNewModel>;

/// With the popular cities as a province of their own.
void getHotProvinceAnCity(OnProvinces success, OnError failure);
void getHotProvinceAnCity(bool isHot, OnProvinces success, OnError failure);

} // namespace UQHealthVCRequest

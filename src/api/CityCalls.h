#pragma once

#include "api/frame/Callbacks.h"

/// Provinces with `prov_code`, `prov_name` and `clist`, whose cities have `city_code` and `city_name`.
namespace UQHealthVCRequest {

/// With the popular cities as a province of their own.
void getHotProvinceAnCity(OnList success, OnError failure);
void getHotProvinceAnCity(bool isHot, OnList success, OnError failure);

} // namespace UQHealthVCRequest

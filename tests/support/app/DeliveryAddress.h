#pragma once

#include "api/PointsShopCalls.h"

/// Gives the logged-in user a delivery address in Hangzhou, as the address editor would; settle() sends it.
inline void addDeliveryAddress(const QString& name = "张三", const QString& street = "文一西路8号")
{
    UQPointsShopRequest::addNewAddress({.name = name,
                                        .phone = "13800138000",
                                        .province = "浙江省",
                                        .city = "杭州市",
                                        .area = "西湖区",
                                        .street = street},
                                       {}, {});
}

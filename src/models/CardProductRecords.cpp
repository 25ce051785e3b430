#include "models/CardProductRecords.h"

#include "Common/json/Readers.h"

#include <QJsonArray>

#include <algorithm>

ProductInfo ProductInfo::from(const QJsonValue& json)
{
    return {
        .id = UQstringForKey(json, "id"),
        .productName = UQstringForKey(json, "name"),
        .pay_desc = UQstringForKey(json, "pay_desc"),
        .img_simple_url = UQstringForKey(json, "img_simple_url"),
        .money_img_simple_url = UQstringForKey(json, "money_img_simple_url"),
        .money = UQstringForKey(json, "money"),
        .priceCents = priceCentsForKey(json, "money"),
        .score = std::max(0, intForKey(json, "score")),
        .total_time = longForKey(json, "total_time"),
    };
}

ProductDescInfo ProductDescInfo::from(const QJsonValue& json)
{
    return {.title = UQstringForKey(json, "title"), .content = UQstringForKey(json, "content")};
}

ZVProductDetailInfo ZVProductDetailInfo::from(const QJsonValue& json)
{
    ZVProductDetailInfo detail{
        .product = ProductInfo::from(json), .img_url = UQstringForKey(json, "img_url"), .pro_desc = {}};
    for (const QJsonValue& block : arrayObjectForKey(json, "pro_desc"))
        detail.pro_desc.append(ProductDescInfo::from(block));
    return detail;
}

#include "models/HomePageBannerItem.h"

#include "Common/json/Readers.h"

HomePageBannerItem HomePageBannerItem::from(const QJsonValue& json)
{
    return {
        .product_type = intForKey(json, "product_type"),
        .cat_title = UQstringForKey(json, "cat_title"),
        .cat_type = UQstringForKey(json, "cat_type"),
        .cat_id = UQstringForKey(json, "cat_id"),
        .img_url = UQstringForKey(json, "img_url"),
        .cat_content = UQstringForKey(json, "content"),
        .wap_url = UQstringForKey(json, "wap_url"),
        .product_list = json["product_list"].toArray(),
        .show_type = intForKey(json, "show_type"),
    };
}

HomePageBannerItemExtAdversiong HomePageBannerItemExtAdversiong::from(const QJsonValue& json)
{
    HomePageBannerItemExtAdversiong record{HomePageBannerItem::from(json)};
    record.ad_vert_id = UQstringForKey(json, "ad_vert_id");
    record.ad_seat_id = UQstringForKey(json, "ad_seat_id");
    record.ad_quorin_id = UQstringForKey(json, "ad_quorin_id");
    record.ad_domain = UQstringForKey(json, "ad_domain");
    record.adVersiongdic = json["adVersiongdic"].toObject();
    return record;
}

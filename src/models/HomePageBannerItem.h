#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

/// One picture of a banner strip, with what a tap on it opens.
struct HomePageBannerItem {
    int product_type = 0; ///< 1 with a target that is no web page: a video category
    QString cat_title;
    QString cat_type; ///< "03" and "04" mean the web page at wap_url
    QString cat_id;
    QString img_url;
    QString cat_content;
    QString wap_url;
    QJsonArray product_list;
    int product_type_difference = 0; ///< set by the page
    int show_type = 0;               ///< 1: a floating banner that goes once it has been opened

    static HomePageBannerItem from(const QJsonValue& json);
};

/// A banner whose place may be taken by an advertisement.
struct HomePageBannerItemExtAdversiong : HomePageBannerItem {
    QString ad_vert_id;
    QString ad_seat_id;
    QString ad_quorin_id;
    QString ad_domain;
    QJsonObject adVersiongdic;
    int row = 0; ///< place in its strip, set by the page

    static HomePageBannerItemExtAdversiong from(const QJsonValue& json);
    bool isAdversiong() const { return !ad_vert_id.isEmpty(); }
};

/// A page's two banner lists.
struct UQBannerModel {
    QList<HomePageBannerItemExtAdversiong> adversiongArray;       ///< the advertisements
    QList<HomePageBannerItemExtAdversiong> adversiongAndNavArray; ///< advertisements and navigation banners
};

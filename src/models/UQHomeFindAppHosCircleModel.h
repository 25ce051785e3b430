#pragma once

#include "models/UQMoreCircleModel.h"
#include "models/UQServiceModel.h"

/// A hot post or a notice of a hospital's circle.
struct UQFindAppHosCircleItem {
    QString Id;
    QString descp;
    QString type;

    static UQFindAppHosCircleItem from(const QJsonValue& json);

    QString tag() const { return type == "2" ? "热贴" : "公告"; }
};

/// The circle of the hospital nearby, with its tools and its top posts; all empty where there is none.
struct UQHomeFindAppHosCircleModel {
    std::optional<UQMoreCircleModel> cinfo;
    QList<UQServiceModel> hlist;
    QList<UQFindAppHosCircleItem> toplist;
    bool isShowMore = false; ///< every tool is shown, not only the first two

    static UQHomeFindAppHosCircleModel from(const QJsonValue& json);
};

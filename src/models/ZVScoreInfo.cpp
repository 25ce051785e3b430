#include "models/ZVScoreInfo.h"

#include "Common/json/Readers.h"
#include "Common/text/Quantities.h"

ZVScoreInfo ZVScoreInfo::from(const QJsonValue& json)
{
    ZVScoreInfo info{
        .productID = UQstringForKey(json, "id"),
        .modify_time = UQstringForKey(json, "modify_time"),
        .score_type = UQstringForKey(json, "score_type"),
        .source_id = UQstringForKey(json, "source_id"),
        .source_name = UQstringForKey(json, "source_name"),
        .source_img = UQstringForKey(json, "source_img"),
        .is_used = boolForKey(json, "is_used"),
    };
    if (info.score_type == "B") {
        // An exchange spends a count of points; anything else is no figure to put a sign before.
        const auto spent = pointsForKey(json, "score");
        info.score = spent ? "-" + QString::number(*spent) : QString(NoFigure);
        info.disp_source_name = "兑换" + info.source_name;
        info.source_type = UQstringForKey(json, "source_type");
    } else {
        info.score = UQstringForKey(json, "score");
        info.source_type_desc = UQstringForKey(json, "source_type_desc");
        info.disp_source_name = info.source_type = info.source_type_desc;
    }
    return info;
}

#include "models/UQHomeCategoryModel.h"

#include "Common/json/Readers.h"
#include "platform/core/UserDefaults.h"

namespace {

constexpr auto clickedEntriesKey = "homeCategoryMark";
constexpr int markedUntilClicked = 1;
constexpr int markedAlways = 2;

} // namespace

UQHomeCategoryModel UQHomeCategoryModel::from(const QJsonValue& json)
{
    return {
        .Id = intForKey(json, "id"),
        .title = UQstringForKey(json, "title"),
        .img_url = UQstringForKey(json, "img_url"),
        .h5_url = UQstringForKey(json, "h5_url"),
        .newtype_startus = intForKey(json, "newtype_startus"),
        .KKey1 = UQstringForKey(json, "new_key"),
        .mark_img_url = UQstringForKey(json, "mark_img_url"),
        .canClick = boolForKey(json, "click"),
        .desc_ribe = UQstringForKey(json, "desc_ribe"),
    };
}

bool UQHomeCategoryModel::hasMark() const
{
    return !KKey1.isEmpty() && UserDefaults::value(clickedEntriesKey)[KKey1] == "Yes";
}

void UQHomeCategoryModel::click() const
{
    if (KKey1.isEmpty() || newtype_startus != markedUntilClicked || hasMark())
        return;
    QJsonObject clicked = UserDefaults::value(clickedEntriesKey).toObject();
    clicked[KKey1] = "Yes";
    UserDefaults::set(clickedEntriesKey, clicked);
}

bool UQHomeCategoryModel::showsNewMark() const
{
    return newtype_startus == markedAlways || (newtype_startus == markedUntilClicked && !hasMark());
}

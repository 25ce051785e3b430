#include "models/UQAdvModel.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

namespace {

constexpr std::pair<const char*, QString UQAdvModel::*> archivedTexts[] = {
    {"Id", &UQAdvModel::Id},
    {"ad_type", &UQAdvModel::ad_type},
    {"pic", &UQAdvModel::pic},
    {"type", &UQAdvModel::type},
    {"url", &UQAdvModel::url},
    {"ad_seat_id", &UQAdvModel::ad_seat_id},
    {"ad_vert_id", &UQAdvModel::ad_vert_id},
    {"position_id", &UQAdvModel::position_id},
    {"click_url", &UQAdvModel::click_url},
    {"show_url", &UQAdvModel::show_url},
    {"url_native_id", &UQAdvModel::url_native_id},
    {"type_2", &UQAdvModel::type_2},
};

} // namespace

UQAdvModel UQAdvModel::from(const QJsonValue& json)
{
    UQAdvModel record{
        .showad = boolForKey(json, "showad"),
        .ad_type = UQstringForKey(json, "ad_type"),
        .Id = UQstringForKey(json, "id"),
        .pic = UQstringForKey(json, "pic"),
        .type = UQstringForKey(json, "type"),
        .type_2 = UQstringForKey(json, "type_2"),
        .url_native_id = UQstringForKey(json, "url_native_id"),
        .url = UQstringForKey(json, "url"),
        .withclose = UQstringForKey(json, "withclose"),
        .ad_info = json["ad_info"].toObject(),
        .show_url = UQstringForKey(json, "show_url"),
        .click_url = UQstringForKey(json, "click_url"),
        .ad_seat_id = UQstringForKey(json["ad_info"], "ad_seat_id"),
        .ad_vert_id = UQstringForKey(json["ad_info"], "ad_vert_id"),
        .position_id = UQstringForKey(json, "position_id"),
        .is_share = boolForKey(json, "is_share"),
    };
    if (record.isOwn())
        record.ad_vert_id = "0";
    return record;
}

QList<UQAdvModel> UQAdvModel::slotFrom(const QJsonValue& list, const QString& ownSeatId)
{
    QList<UQAdvModel> entries = recordsFrom<UQAdvModel>(list);
    for (UQAdvModel& entry : entries) {
        if (entry.isOwn())
            entry.ad_seat_id = ownSeatId;
    }
    return entries;
}

QJsonObject UQAdvModel::toArchive() const
{
    QJsonObject archive{{"showad", showad ? "1" : "0"}, {"ad_info", ad_info}};
    for (const auto& [key, field] : archivedTexts)
        archive[key] = this->*field;
    return archive;
}

UQAdvModel UQAdvModel::fromArchive(const QJsonValue& archive)
{
    UQAdvModel entry{.showad = boolForKey(archive, "showad")};
    for (const auto& [key, field] : archivedTexts)
        entry.*field = UQstringForKey(archive, key);
    return entry;
}

bool UQAdvModel::needShow() const
{
    return showad && QStringList{"0", "4", "9", "10", "11"}.contains(ad_type);
}

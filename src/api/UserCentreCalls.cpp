#include "api/UserCentreCalls.h"

#include "api/frame/Call.h"

using namespace api;

void UQCenterRequest::findCountUndoneTaskSuccess(OnRecord<CentreFigures> success, OnError failure)
{
    get(Read, Base::Main, "health_center/findCountUndoneTask.json").record(success, failure);
}

void UQCenterRequest::getRandomNameSuccess(Callback<const QString&> success, OnError failure)
{
    get(Read, Base::Main, "user/getRandomName.json")
        .read([](const QJsonValue& result) { return UQstringForKey(result, "nick_name"); }, success, failure);
}

void UQCenterRequest::getNew_user_guideSuccess(OnRecords<UQCategoryTagsModel> success, OnError failure)
{
    get(Read, Base::Main, "user/new_user_guide.json").records(success, failure);
}

void UQCenterRequest::save_user_keyword(const QStringList& tagIds, Action success, OnError failure)
{
    QStringList encoded;
    for (const QString& id : tagIds)
        encoded << Address::encode(id);
    // The server takes the list as the whole query, without a name, and expects the "?" even before none.
    get(Change, Base::Main, "user/save_user_keyword.json?" + encoded.join(',')).done(success, failure);
}

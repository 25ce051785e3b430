#include "api/FavouriteArticleCalls.h"

#include "api/frame/Call.h"
#include "api/frame/Payloads.h"

using namespace api;

void HTTPRequest::getCollectionListWithPage(int pageNo, int pageSize, OnRecords<UQHealthHomeModel> success,
                                            OnError failure)
{
    get(Read, Base::Main, "hosInfoComments/getCollectionList.json",
        {{"pageNo", pageNo}, {"pageSize", pageSize}, common::sn})
        .refusal(ServerFault)
        .records(success, failure);
}

void HTTPRequest::addCollectionHosInfoWithId(const QString& articleId, OnFlag success, OnError failure)
{
    get(Change, Base::Main, "hosInfoComments/addCollectionHosInfo.json", {{"hos_info_id", articleId}})
        .done(grantedAsYes(success), refusalAsNo(success, failure));
}

void HTTPRequest::delCollectionHosInfoWithId(const QString& articleId, OnFlag success, OnError failure)
{
    get(Change, Base::Main, "hosInfoComments/delCollectionHosInfo.json", {{"hos_info_id", articleId}})
        .done(grantedAsYes(success), refusalAsNo(success, failure));
}

void HTTPRequest::findInfoIsCollectionWithId(const QString& articleId, OnFlag success, OnError failure)
{
    get(Read, Base::Main, "hosInfoComments/findInfoIsCollection.json", {{"hos_info_id", articleId}})
        .flag(success, refusalAsNo(success, failure));
}

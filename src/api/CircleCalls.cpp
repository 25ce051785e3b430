#include "api/CircleCalls.h"

#include "Common/Notifications.h"
#include "Common/json/Readers.h"
#include "api/frame/CircleFields.h"

using namespace api;
using namespace api::circle;

void UQHealthVCRequest::getCircleParentList(OnRecords<UQCircleTypeModel> success, OnError failure)
{
    call(Read, "getCircleParentList.json").records(success, failure);
}

void UQHealthVCRequest::getHotCircleList(OnRecords<UQCircleTypeModel> success, OnError failure)
{
    call(Read, "getHotCircleList.json").records(success, failure);
}

void UQHealthVCRequest::getCircleType(OnRecords<UQCircleTypeModel> success, OnError failure)
{
    call(Read, "getCircleType.json").records(success, failure);
}

void UQHealthVCRequest::getRemindType(OnRecords<UQCircleTypeModel> success, OnError failure)
{
    call(Read, "getRemindType.json").records(success, failure);
}

void UQHealthVCRequest::getMoreCircleList2(qint64 typeId, int pageNo, int pageSize,
                                           OnRecords<UQMoreCircleModel> success, OnError failure)
{
    call(Read, "getMoreCircleList3.json", user)
        .with(page(pageNo, pageSize))
        .with({{"type_id", typeId}})
        .records(success, failure);
}

void UQHealthVCRequest::getMoreCircleList(const Parameters& place, int pageNo, int pageSize,
                                          OnRecord<CirclesByPlace> success, OnError failure)
{
    const auto read = [](const QJsonValue& result) {
        return CirclesByPlace{recordsFrom<UQMoreCircleModel>(result["clist"]),
                              recordIfAny<UQMoreCircleModel>(result["info"])};
    };
    call(Read, "getMoreCircleList2.json", user)
        .with(page(pageNo, pageSize))
        .with(place)
        .read(read, success, failure);
}

void UQHealthVCRequest::getRecommendCircle(const Parameters& place, OnRecords<UQMoreCircleModel> success,
                                           OnError failure)
{
    call(Read, "suggestCircle2.json?").with(place).records(success, failure);
}

void UQHealthVCRequest::getFindCircleList(const Parameters& place, OnRecord<UQMoreCircleModel> success,
                                          OnError failure)
{
    call(Read, "findCircle.json?").with(place).record(success, failure);
}

void UQHealthVCRequest::searchHealthCircle(const QString& word, CircleSearchType type, int pageNo,
                                           int pageSize, OnRecord<CircleSearchResult> success,
                                           OnError failure)
{
    const auto read = [type](const QJsonValue& result) {
        CircleSearchResult found;
        if (type == CircleSearchType::Posts)
            found.posts = recordsFrom<UQCircleContentModel>(result["tzList"]);
        else if (type == CircleSearchType::Circles)
            found.circles = recordsFrom<UQMoreCircleModel>(result["qzList"]);
        return found;
    };
    call(Read, "searchListNew.json", {{"word", word}, {"type", int(type)}})
        .with(page(pageNo, pageSize))
        .read(read, success, failure);
}

void UQHealthVCRequest::myCircleCount(Callback<int> success, OnError failure)
{
    call(Read, "myCircleCount.json", user).read(intOf, success, failure);
}

void UQHealthVCRequest::getMyCircleList(OnRecords<UQMoreCircleModel> success, OnError failure)
{
    call(Read, "myCircleList.json", user).records(success, failure);
}

void UQHealthVCRequest::getOthersCircleList(const QString& userId, OnRecords<UQMoreCircleModel> success,
                                            OnError failure)
{
    call(Read, "circleList2.json", {{"re_user_id", userId}}).records(success, failure);
}

void UQHealthVCRequest::joinAndQuitCircle(const QString& typeId, bool isJoined, Action success,
                                          OnError failure)
{
    // Whether the server grants the change or refuses it, the user's circles are told to look again.
    const auto changed = [success] {
        Notifications::FreshMyCircleMessage.post();
        success();
    };
    const auto refused = [failure](const RequestError& error) {
        if (error.isRefusal())
            Notifications::FreshMyCircleMessage.post();
        failure(error);
    };
    call(Change, "addQuanziOrExit.json", user)
        .query({{"version", "4.7"}})
        .with({{"type_id", typeId}, {"status", isJoined}})
        .done({appLifetime(), changed}, {appLifetime(), refused});
}

void UQHealthVCRequest::stickMyCircle(qint64 typeId, Action success, OnError failure)
{
    call(Change, "stickMyCircle.json?").with({{"type_id", typeId}, {"istop", "0"}}).done(success, failure);
}

void UQHealthVCRequest::getCircleDetail(qint64 typeId, int pageNo, int pageSize,
                                        OnRecord<CircleDetail> success, OnError failure)
{
    const auto read = [pageNo](const QJsonValue& result) {
        CircleDetail detail{.posts = recordsFrom<UQCircleContentModel>(result["tzList"]),
                            .pinned = recordsFrom<UQPinnedPostModel>(result["topList"])};
        if (pageNo == 1)
            detail.subject = recordIfAny<UQMoreCircleModel>(result["qzInfo"]);
        if (detail.subject)
            detail.subject->manager = recordIfAny<UQManagerInfo>(result["managerinfo"]);
        return detail;
    };
    call(Read, "quanZiInfo2.json", user)
        .with(page(pageNo, pageSize))
        .with({{"type_id", typeId}})
        .read(read, success, failure);
}

void UQHealthVCRequest::getParentInfo(const Parameters& parameters, OnRecord<CircleParentInfo> success,
                                      OnError failure)
{
    const bool isContinued = std::ranges::find(parameters, "id", &Parameter::key) != parameters.end();
    const auto read = [isContinued](const QJsonValue& result) {
        return CircleParentInfo{isContinued ? QList<UQPinnedPostModel>()
                                            : recordsFrom<UQPinnedPostModel>(result["toplist"]),
                                recordsFrom<UQCircleContentModel>(result["tlist"])};
    };
    call(Read, "parentInfo.json").with(parameters).read(read, success, failure);
}

void UQHealthVCRequest::getTalkingListForHome(OnRecords<UQTalkingModel> success, OnError failure)
{
    call(Read, "getCirTopicList.json").records(success, failure);
}

void UQHealthVCRequest::getTalkingList(int pageNo, int pageSize, OnRecords<UQTalkingModel> success,
                                       OnError failure)
{
    call(Read, "getCirTopicMoreList.json?").with(page(pageNo, pageSize)).records(success, failure);
}

void UQHealthVCRequest::getTalkingDetail(qint64 topicId, int pageNo, int pageSize,
                                         OnRecord<TalkingDetail> success, OnError failure)
{
    const auto read = [pageNo](const QJsonValue& result) {
        TalkingDetail detail{.posts = recordsFrom<UQCircleContentModel>(result["tiezilist"])};
        if (pageNo == 1) {
            detail.subject = recordIfAny<UQTalkingModel>(result["topicinfo"]);
            detail.pinned = recordsFrom<UQPinnedPostModel>(result["toplist"]);
        }
        return detail;
    };
    call(Read, "getCirTopicInfo.json?")
        .with(page(pageNo, pageSize))
        .with({{"topic_id", topicId}})
        .read(read, success, failure);
}

void UQHealthRequest::getMeCircleList(OnRecords<UQCircleTypeModel> success, OnError failure)
{
    call(Read, "giveMeCircleList.json").acceptingMissingCode().records(success, failure);
}

void UQQARequest::gethotCircleList(OnRecords<MomentsHotCirModel> success, OnError failure)
{
    call(Read, "hotCircleList.json").records(success, failure);
}

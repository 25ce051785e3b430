#include "api/HealthCentreCalls.h"

#include "Common/cache/LocalData.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

/// The server sends a text in place of an empty page.
UQEatHealthyColumnPage columnPage(const QJsonValue& result)
{
    return UQEatHealthyColumnPage::from(result.isString() ? QJsonObject() : result);
}

RequestError tasksRefused(const QJsonValue&)
{
    RequestError error = RequestError::refusal(TryAgainLater);
    error.errorMessage = TryAgainLater;
    return error;
}

/// The ranking's places; anything in it that is no object is passed over.
QList<UQWorldHero> heroesOf(const QJsonValue& result)
{
    QList<UQWorldHero> heroes;
    for (const QJsonValue hero : result.toArray())
        if (hero.isObject())
            heroes << UQWorldHero::from(hero);
    return heroes;
}

} // namespace

void UQHomeRequest::getHealthCenterHealthFightSuccess(OnList success, OnError failure)
{
    get(Read, Base::Main, "health_center/healthFight.json", {common::platformOs})
        .cachedAs(CacheKey::HealthFight)
        .list(success, failure);
}

void UQHomeRequest::getHealthEat(int pageSize, OnList success, OnError failure)
{
    get(Read, Base::Main, "health_center/healthEat.json", {{"pageSize", pageSize}})
        .cachedAs(CacheKey::HealthEat)
        .list(success, failure);
}

void UQHomeRequest::getTodaySignSuccess(OnRecord<UQTodaySign> success, OnError failure)
{
    get(Change, Base::Main, "health_center/todaySign.json")
        .refusal(loadError)
        .logoutOn401()
        .record(success, failure);
}

void UQHTTPRequest::health_centerList(OnRecords<UQEatHealthyModel> success, OnError failure)
{
    get(Read, Base::Main, "health_center/columnlist.json", {common::platformOs})
        .refusal(TryAgainLater)
        .records(success, failure);
}

void UQHTTPRequest::getHealth_fightlistType(const QString& typeId, OnRecords<UQFightListModel> success,
                                            OnError failure)
{
    get(Read, Base::Main, "health_center/fightlist.json", {common::platformOs, {"type_id", typeId}})
        .refusal(TryAgainLater)
        .records(success, failure);
}

void UQHTTPRequest::gethealth_centerPagelist(const QString& columnId, int pageSize, int pageNo,
                                             OnRecord<UQEatHealthyColumnPage> success, OnError failure)
{
    get(Read, Base::Main, "health_center/pagelist.json",
        {common::platformOs, {"column_id", columnId}, {"pageSize", pageSize}, {"pageNo", pageNo}})
        .refusal(TryAgainLater)
        .read(columnPage, success, failure);
}

void UQHTTPRequest::getWorldHerosDataByPageSize(int pageSize, int pageNo, OnRecords<UQWorldHero> success,
                                                OnError failure)
{
    get(Read, Base::Main, "health_center/heroList.json", {{"pageSize", pageSize}, {"pageNo", pageNo}})
        .refusal(TryAgainLater)
        .read(heroesOf, success, failure);
}

void UQHTTPRequest::getEnterList(OnReply success, OnError failure)
{
    get(Read, Base::Main, "health_center/enterlist.json", {common::sn})
        .refusal(TryAgainLater)
        .result(success, failure);
}

void UQHTTPRequest::gethealth_taskList(const QString& showType, OnRecords<UQHealthTaskModelParent> success,
                                       OnError failure)
{
    get(Read, Base::Main, "health_center/health_task.json",
        {common::user, {"show_type", showType}, common::appVersion})
        .refusal(tasksRefused)
        .records(success, failure);
}

void UQHTTPRequest::getpromotion_h_scoreSuccess(OnReply success, OnError failure)
{
    get(Read, Base::Main, "health_center/promotion_h_score.json", {common::user})
        .refusal(TryAgainLater)
        .result(success, failure);
}

void UQHTTPRequest::getsignOrNotSuccess(OnFlag success, OnError failure)
{
    get(Read, Base::Main, "health_center/signOrNot.json", {common::user})
        .refusal(TryAgainLater)
        .flag(success, failure);
}

void UQHTTPRequest::healthSignedSuccess(Action success, OnError failure)
{
    get(Change, Base::Main, "health_center/sign.json", {common::user}).done(success, failure);
}

void UQHTTPRequest::getMy_welfareSuccess(OnReply success, OnError failure)
{
    get(Read, Base::Main, "health_center/my_welfare.json", {common::user})
        .refusal(TryAgainLater)
        .result(success, failure);
}

void UQHTTPRequest::getSignListSuccess(OnReply success, OnError failure)
{
    get(Read, Base::Main, "health_center/signList.json").result(success, failure);
}

void UQHTTPRequest::getMedalInfoSuccess(OnRecords<UQAchievementMedalModel> success, OnError failure)
{
    get(Read, Base::Second, "honor/getHonor.json").records(success, failure);
}

void UQHTTPRequest::getMedalDetail(const QString& medalId, OnRecord<UQMedalDetail> success, OnError failure)
{
    get(Read, Base::Second, "honor/honorInfoById.json", {{"id", medalId}}).record(success, failure);
}

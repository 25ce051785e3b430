#include "api/EarlyBirdCalls.h"

#include "Common/json/Readers.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

RequestError signRefused(const QJsonValue& reply)
{
    RequestError error = serverMessage(reply);
    error.errorMessage = errorMsgOf(reply);
    return error;
}

double restMoney(const QJsonValue& result)
{
    return doubleForKey(result, "restMoney");
}

QString orderIdOf(const QJsonValue& result)
{
    return UQstringForKey(result, "order_id");
}

} // namespace

void UQHomeRequest::getSignInfo(OnRecord<UQBirdSignInfoModel> success, OnError failure)
{
    get(Read, Base::Main, "yiyuan/hasSignInfo.json?").refusal(loadError).record(success, failure);
}

void UQHomeRequest::birdsHasSignInfoV2Success(OnRecord<UQBirdSignInfoModel> success, OnError failure)
{
    get(Read, Base::Main, "yiyuan/hasSignInfoV2.json").record(success, failure);
}

void UQHomeRequest::getLotteryInfo(OnRecord<UQBirdLotteryInfoModel> success, OnError failure)
{
    get(Read, Base::Main, "yiyuan/getAllLotteryInfo.json?").refusal(loadError).record(success, failure);
}

void UQHomeRequest::signBird(const Parameters& parameters, Action success, OnError failure)
{
    get(Change, Base::Main, "yiyuan/sign.json?").with(parameters).refusal(signRefused).done(success, failure);
}

void UQHomeRequest::getActivityList(OnRecords<UQBirdActivityModel> success, OnError failure)
{
    get(Read, Base::Main, "yiyuan/getActivityList.json?").refusal(loadError).records(success, failure);
}

void UQHomeRequest::shareYydbTaskSuccess(Action success, OnError failure)
{
    get(Change, Base::Main, "yiyuan/share_yydb_task.json").done(success, failure);
}

void UQHomeRequest::generateOrder(const Parameters& parameters, OnRecord<UQBirdOrderInfoModel> success,
                                  OnError failure)
{
    get(Change, Base::Main, "yiyuan/generate_order.json?")
        .with(parameters)
        .refusal(loadError)
        .record(success, failure);
}

void UQHomeRequest::generate_orderV2Order_money(int orderMoney, int quantity, const QString& issueId,
                                                int punchStatus, OnRecord<UQBirdStakeOrder> success,
                                                OnError failure)
{
    get(Change, Base::Main, "yiyuan/generate_orderV2.json",
        {{"order_money", orderMoney},
         {"quantity", quantity},
         {"issue_id", issueId},
         {"punch_status", punchStatus}})
        .record(success, failure);
}

void UQHomeRequest::getPayByRestRequestQuantity(int quantity, const QString& punchStatus, OnText success,
                                                OnError failure)
{
    get(Change, Base::Main, "/yiyuan/payByRest.json",
        {{"quantity", quantity}, common::sn, {"punch_status", punchStatus}})
        .read(orderIdOf, success, failure);
}

void UQHomeRequest::getMyRestTreasure(Callback<double> success, OnError failure)
{
    get(Read, Base::Main, "yiyuan/getMyRestTreasure.json?")
        .refusal(loadError)
        .read(restMoney, success, failure);
}

void UQHomeRequest::getMyTreasureList(const Parameters& parameters, OnRecords<UQBirdTreasureModel> success,
                                      OnError failure)
{
    get(Read, Base::Main, "yiyuan/getMyTreasureList.json?")
        .with(parameters)
        .refusal(loadError)
        .records(success, failure);
}

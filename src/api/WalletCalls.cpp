#include "api/WalletCalls.h"

#include "Common/json/Readers.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

RequestError withdrawalRefused(const QJsonValue& reply)
{
    return {.domain = errorMsgOf(reply), .code = intForKey(reply, "code"), .description = errorMsgOf(reply)};
}

} // namespace

void UQHomeRequest::getMyWalletInfoRequestsuccess(OnReply success, OnError failure)
{
    get(Base::Main, "/task/myWalletInfo.json").result(success, failure);
}

void UQHomeRequest::getModifyAccountInfoRequestaccount(const QString& account, OnReply success,
                                                       OnError failure)
{
    get(Base::Main, "/task/modifyAccountInfo.json", {{"account", account}}).result(success, failure);
}

void UQHomeRequest::getMyAcountFlowListRequestPageNo(int pageNo, int pageSize, int clickType, OnReply success,
                                                     OnError failure)
{
    get(Base::Main, "/task/myAccountFlowList.json",
        {{"pageNo", pageNo}, {"pageSize", pageSize}, {"click_type", clickType}})
        .result(success, failure);
}

void UQHomeRequest::getMyExchangeCardListRequestsuccess(OnReply success, OnError failure)
{
    get(Base::Main, "/task/myExchangeCardList.json").result(success, failure);
}

void UQHomeRequest::getUseExchangeCardRequestcardId(int cardId, OnReply success, OnError failure)
{
    get(Base::Main, "/task/use_exchangeCard.json", {{"cardId", cardId}}).result(success, failure);
}

void UQHomeRequest::getMyRestTreasureWithCompletion(Callback<const QString&, double> success, OnError failure)
{
    const OnReply arrived{appLifetime(), [success, failure](const QJsonValue& result) {
                              if (result.isObject())
                                  success(UQstringForKey(result, "account"),
                                          doubleForKey(result, "restMoney"));
                              else
                                  failure(unreadable(loadError()));
                          }};
    get(Base::Main, "yiyuan/getMyRestTreasure.json").refusal(loadError).result(arrived, failure);
}

void UQHomeRequest::addTakeCashWithAccount(const QString& account, double money, Action success,
                                           OnError failure)
{
    get(Base::Main, "yiyuan/addWithDraw.json",
        {{"account", account}, {"money", QString::number(money, 'f', 2)}})
        .refusal(withdrawalRefused)
        .done(success, failure);
}

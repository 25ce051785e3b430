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
    get(Base::Main, "/task/myWalletInfo.json").raw(success, failure);
}

void UQHomeRequest::getModifyAccountInfoRequestaccount(const QString& account, OnReply success,
                                                       OnError failure)
{
    get(Base::Main, "/task/modifyAccountInfo.json", {{"account", account}}).raw(success, failure);
}

void UQHomeRequest::getMyAcountFlowListRequestPageNo(int pageNo, int pageSize, int clickType, OnReply success,
                                                     OnError failure)
{
    get(Base::Main, "/task/myAccountFlowList.json",
        {{"pageNo", pageNo}, {"pageSize", pageSize}, {"click_type", clickType}})
        .raw(success, failure);
}

void UQHomeRequest::getMyExchangeCardListRequestsuccess(OnReply success, OnError failure)
{
    get(Base::Main, "/task/myExchangeCardList.json").raw(success, failure);
}

void UQHomeRequest::getUseExchangeCardRequestcardId(int cardId, OnReply success, OnError failure)
{
    get(Base::Main, "/task/use_exchangeCard.json", {{"cardId", cardId}}).raw(success, failure);
}

void UQHomeRequest::getMyRestTreasureWithCompletion(Completion<const QString&, double> completion)
{
    const OnReply arrived{appLifetime(), [completion](const QJsonValue& result) {
                              if (result.isObject())
                                  completion(std::nullopt, UQstringForKey(result, "account"),
                                             doubleForKey(result, "restMoney"));
                              else
                                  completion(loadError(), {}, 0);
                          }};
    get(Base::Main, "yiyuan/getMyRestTreasure.json").refusal(loadError).result(arrived, failing(completion));
}

void UQHomeRequest::addTakeCashWithAccount(const QString& account, double money, Completion<> completion)
{
    get(Base::Main, "yiyuan/addWithDraw.json",
        {{"account", account}, {"money", QString::number(money, 'f', 2)}})
        .refusal(withdrawalRefused)
        .done(succeeding(completion), failing(completion));
}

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

void UQHomeRequest::getMyWalletInfoRequestsuccess(OnRecord<WalletSummary> success, OnError failure)
{
    get(Read, Base::Main, "/task/myWalletInfo.json").record(success, failure);
}

void UQHomeRequest::getModifyAccountInfoRequestaccount(const QString& account, Action success,
                                                       OnError failure)
{
    get(Change, Base::Main, "/task/modifyAccountInfo.json", {{"account", account}}).done(success, failure);
}

void UQHomeRequest::getMyAcountFlowListRequestPageNo(int pageNo, int pageSize, int clickType,
                                                     OnRecords<MyWalletModel> success, OnError failure)
{
    get(Read, Base::Main, "/task/myAccountFlowList.json",
        {{"pageNo", pageNo}, {"pageSize", pageSize}, {"click_type", clickType}})
        .records(success, failure);
}

void UQHomeRequest::getMyExchangeCardListRequestsuccess(OnRecord<ExchangeCardList> success, OnError failure)
{
    get(Read, Base::Main, "/task/myExchangeCardList.json").record(success, failure);
}

void UQHomeRequest::getUseExchangeCardRequestcardId(int cardId, Action success, OnError failure)
{
    get(Change, Base::Main, "/task/use_exchangeCard.json", {{"cardId", cardId}}).done(success, failure);
}

void UQHomeRequest::getMyRestTreasureWithCompletion(Callback<const QString&, qint64> success, OnError failure)
{
    const OnReply arrived{appLifetime(), [success, failure](const QJsonValue& result) {
                              if (result.isObject())
                                  success(UQstringForKey(result, "account"),
                                          centsForKey(result, "restMoney"));
                              else
                                  failure(unreadable(loadError()));
                          }};
    get(Read, Base::Main, "yiyuan/getMyRestTreasure.json").refusal(loadError).result(arrived, failure);
}

void UQHomeRequest::addTakeCashWithAccount(const QString& account, qint64 cents, Action success,
                                           OnError failure)
{
    const QString money = QString("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QChar('0'));
    get(Change, Base::Main, "yiyuan/addWithDraw.json", {{"account", account}, {"money", money}})
        .refusal(withdrawalRefused)
        .done(success, failure);
}

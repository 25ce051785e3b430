#include "api/CardCalls.h"

#include "Common/Notifications.h"
#include "Common/json/Readers.h"
#include "Common/shell/Network.h"
#include "api/NetworkAccessCalls.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

Fields card(const QString& cardId, CardPayment payment, const Fields& outcome = {})
{
    Fields fields = Fields{common::user, {"id", cardId}, common::mac, common::sn} + outcome;
    if (payment == CardPayment::Score)
        fields.append(Field("type", "score"));
    else if (payment == CardPayment::Money)
        fields.append(Field("type", "money"));
    return fields;
}

enum class CardState { Usable, Used };

OnReply thenRefreshNetwork(CardState state, const OnText& success)
{
    return {appLifetime(), [state, success](const QJsonValue& reply) {
                success(errorMsgOf(reply));
                shell::network().startNetWorkRequest();
                if (state == CardState::Used)
                    Notifications::UserStatusChanged.post();
            }};
}

void reportWhetherNetworkOpened(const QString& cardId, CardPayment payment, const OnText& success,
                                const OnError& failure)
{
    const auto report = [=](bool opened) {
        HTTPRequest::useGoodsRquestById(cardId, payment, opened, success, failure);
    };
    const auto checked = [report](const UQNetMangerModel& access) {
        report(access.is_open && !access.down_speed.isEmpty());
    };
    // Only the server's no ends the use; a check that went wrong otherwise reports the network as shut.
    const auto failed = [report, failure](const RequestError& error) {
        if (error.isRefusal())
            return failure(error);
        report(false);
    };
    HTTPRequest::getHasNetOpenedSuccess({appLifetime(), checked}, {appLifetime(), failed});
}

} // namespace

void HTTPRequest::useGoods(const QString& cardId, CardPayment payment, OnText success, OnError failure)
{
    post(Change, Base::User, "score/use_goods.html")
        .query(card(cardId, payment))
        .reply(thenRefreshNetwork(CardState::Used, success), failure);
}

void HTTPRequest::canUserGoods(const QString& cardId, CardPayment payment, OnText success, OnError failure)
{
    post(Read, Base::User, "score/can_use_goods.json")
        .query(card(cardId, payment))
        .reply(thenRefreshNetwork(CardState::Usable, success), failure);
}

void HTTPRequest::useGoodsRquestById(const QString& cardId, CardPayment payment, bool opened, OnText success,
                                     OnError failure)
{
    get(Change, Base::User, "score/getNetCallBack.json", card(cardId, payment, {{"isSuccess", opened}}))
        .reply(thenRefreshNetwork(CardState::Used, success), failure);
}

void HTTPRequest::useNewGoods(const QString& cardId, CardPayment payment, OnText success, OnError failure)
{
    const auto usable = [=] { reportWhetherNetworkOpened(cardId, payment, success, failure); };
    canUserGoods(cardId, payment, {appLifetime(), usable}, failure);
}

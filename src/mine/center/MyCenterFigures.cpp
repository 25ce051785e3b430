#include "mine/center/MyCenterFigures.h"

#include "Common/session/ZVUser_Info.h"
#include "Common/shell/State.h"
#include "account/profile/UQCenterRequest.h"
#include "api/GoodsCalls.h"
#include "api/OrderCalls.h"
#include "api/frame/LocalLogout.h"

namespace {
constexpr auto AnyProduct = "";
constexpr auto Paid = "1";
constexpr auto Unused = "0";
} // namespace

void MyCenterFigures::loginStatusChange()
{
    const QString current = ZVUser_Info::getUserInfo().my_User_id;
    if (std::exchange(userId, current) != current)
        cardCount = scoreNumber = healthPoint = unCompleteTastk = 0;
    const QObject* requests = latest.renew();
    changed();
    if (!ZVUser_Info::hasLogin())
        return;

    const OnError failed{requests, [this](const RequestError& error) { requestFailed(error); }};
    const auto tasksCounted = [this](const QJsonValue& result) {
        healthPoint = intForKey(result, "h_score");
        unCompleteTastk = intForKey(result, "undone_task_num");
        changed();
    };
    HTTPRequest::newGetUSerOrderCountPro_type(AnyProduct, Paid, Unused, storeIn(cardCount, requests), failed);
    HTTPRequest::userGetScore(storeIn(scoreNumber, requests), failed);
    UQCenterRequest::findCountUndoneTaskSuccess({requests, tasksCounted}, failed);
}

OnReply MyCenterFigures::storeIn(int& figure, const QObject* requests)
{
    return {requests, [this, &figure](const QJsonValue& reply) {
                if (!isSuccess(reply))
                    return refused(errorMsgOf(reply));
                figure = intOf(resultOf(reply));
                changed();
            }};
}

void MyCenterFigures::requestFailed(const RequestError& error)
{
    if (error.isUnauthorized())
        ComponentsFactory::logout();
    else
        shell::state().tokenInvalidViewIsShow = false;
}

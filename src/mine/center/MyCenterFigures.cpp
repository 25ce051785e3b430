#include "mine/center/MyCenterFigures.h"

#include "Common/session/LocalLogout.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/State.h"
#include "account/profile/UQCenterRequest.h"
#include "api/GoodsCalls.h"
#include "api/OrderCalls.h"

namespace {
constexpr auto AnyProduct = "";
constexpr auto Paid = "1";
constexpr auto Unused = "0";
} // namespace

void MyCenterFigures::loginStatusChange()
{
    const QString current = ZVUser_Info::getUserInfo().my_User_id;
    if (std::exchange(userId, current) != current || !requests) {
        requests = std::make_unique<QObject>();
        cardCount = scoreNumber = healthPoint = unCompleteTastk = 0;
    }
    changed();
    if (!ZVUser_Info::hasLogin())
        return;

    const OnError failed{requests.get(), [this](const RequestError& error) { requestFailed(error); }};
    const auto tasksCounted = [this](const QJsonValue& result) {
        healthPoint = intForKey(result, "h_score");
        unCompleteTastk = intForKey(result, "undone_task_num");
        changed();
    };
    HTTPRequest::newGetUSerOrderCountPro_type(AnyProduct, Paid, Unused, storeIn(cardCount), failed);
    HTTPRequest::userGetScore(storeIn(scoreNumber), failed);
    UQCenterRequest::findCountUndoneTaskSuccess({requests.get(), tasksCounted}, failed);
}

OnReply MyCenterFigures::storeIn(int& figure)
{
    return {requests.get(), [this, &figure](const QJsonValue& reply) {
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

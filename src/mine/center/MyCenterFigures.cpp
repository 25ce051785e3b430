#include "mine/center/MyCenterFigures.h"

#include "Common/session/LocalLogout.h"
#include "Common/session/ZVUser_Info.h"
#include "api/GoodsCalls.h"
#include "api/OrderCalls.h"
#include "api/UserCentreCalls.h"
#include "ui/factory/Prompts.h"

namespace {
constexpr auto AnyProduct = "";
constexpr auto Paid = "1";
constexpr auto Unused = "0";
} // namespace

void MyCenterFigures::loginStatusChange()
{
    const QString current = ZVUser_Info::getUserInfo().my_User_id;
    if (std::exchange(userId, current) != current || !requests.isPending()) {
        requests.renew();
        cardCount = scoreNumber = healthPoint = std::nullopt;
        unCompleteTastk = 0;
    }
    changed();
    if (!ZVUser_Info::hasLogin())
        return;

    const OnError failed{requests.owner(), [this](const RequestError& error) { requestFailed(error); }};
    const OnError figureFailed{requests.owner(), [this](const RequestError& error) {
                                   // The server's reason for withholding a figure is told; no figure changes.
                                   if (error.isRefusal())
                                       return refused(error.errorMsg);
                                   requestFailed(error);
                               }};
    const auto tasksCounted = [this](const CentreFigures& figures) {
        healthPoint = figures.h_score;
        unCompleteTastk = figures.undone_task_num;
        changed();
    };
    HTTPRequest::newGetUSerOrderCountPro_type(AnyProduct, Paid, Unused, storeIn(cardCount), figureFailed);
    HTTPRequest::userGetScore(storeIn(scoreNumber), figureFailed);
    UQCenterRequest::findCountUndoneTaskSuccess({requests.owner(), tasksCounted}, failed);
}

Callback<int> MyCenterFigures::storeIn(std::optional<int>& figure)
{
    return {requests.owner(), [this, &figure](int value) {
                figure = value;
                changed();
            }};
}

void MyCenterFigures::requestFailed(const RequestError& error)
{
    if (error.isUnauthorized())
        ComponentsFactory::logout();
    else
        ComponentsFactory::setTokenInvalidViewIsShow(false);
}

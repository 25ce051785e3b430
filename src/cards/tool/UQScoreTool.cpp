#include "cards/tool/UQScoreTool.h"

#include "Common/identity/ZVCommonTool.h"
#include "api/NetworkAccessCalls.h"
#include "platform/core/Runtime.h"
#include "routes/CardsRoutes.h"
#include "services/LoginGate.h"
#include "services/PageJumps.h"
#include "ui/alerts/UQAlertController.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr int GoOn = 1;

/// The card may be in use already: its list reads it again, and the user's cards say which.
void unconfirmed(const Action& used)
{
    used();
    UQAlertController::showAlert(
        "使用未能确认", "请在“我的卡券”中查看是否已使用\n以免重复使用", "查看我的卡券", {},
        {appLifetime(), [](int, const QString&) { UQScoreTool::jumpScoreRecord(); }});
}

void useCard(const QString& cardId, CardPayment payment, const Action& used)
{
    const QPointer<Hud> loading = showLoading(QString());
    const auto done = [loading, used](const QString& message) {
        if (loading)
            loading->dismiss();
        showSuccess(message.isEmpty() ? "使用成功" : message);
        used();
    };
    const auto failed = [loading, used](const RequestError& error) {
        if (loading)
            loading->dismiss();
        if (error.mayHaveBeenDone())
            return unconfirmed(used);
        showError(error.isRefusal() ? error.errorMsg : error.message());
    };
    HTTPRequest::useNewGoods(cardId, payment, {appLifetime(), done}, {appLifetime(), failed});
}

void warnFirst(const QString& cardId, CardPayment payment, const Action& used)
{
    const auto answered = [cardId, payment, used](int index, const QString&) {
        if (index == GoOn)
            useCard(cardId, payment, used);
    };
    UQAlertController::showAlert("当前网络情况，不适合用加速卡", QString(), "取消", {"继续使用"},
                                 {appLifetime(), answered});
}

} // namespace

void UQScoreTool::jumpScoreRecord()
{
    if (!PublicConfig::jumpByClass<routes::MembershipCards>())
        PublicConfig::authenticateRun({appLifetime(), [] { routes::push(routes::MembershipCards{}); }});
}

void UQScoreTool::requestDownRate(const QString& cardId, CardPayment payment, const Action& used)
{
    if (!ZVCommonTool::isInHospital())
        return warnFirst(cardId, payment, used);
    const auto answered = [cardId, payment, used](bool fast) {
        if (fast)
            useCard(cardId, payment, used);
        else
            warnFirst(cardId, payment, used);
    };
    // A check that went wrong says nothing against the network.
    const auto failed = [cardId, payment, used](const RequestError&) { useCard(cardId, payment, used); };
    HTTPRequest::getDownRateInfoSuccess({appLifetime(), answered}, {appLifetime(), failed});
}

CardPayment UQScoreTool::paymentOf(const QString& orderType)
{
    if (orderType == "money")
        return CardPayment::Money;
    if (orderType == "score")
        return CardPayment::Score;
    return CardPayment::Unstated;
}

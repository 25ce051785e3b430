#include "home/prompt/SpeedCardFlow.h"

#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "api/NetworkAccessCalls.h"
#include "api/OrderCalls.h"
#include "routes/CardsRoutes.h"
#include "services/LoginGate.h"
#include "services/SpeedCardShop.h"

namespace {
constexpr auto Paid = "1";
constexpr auto Unused = "0";
} // namespace

void SpeedCardFlow::start()
{
    // After a login the login page is still sliding away.
    const bool animated = ZVUser_Info::hasLogin();
    PublicConfig::authenticateRun({this, [this, animated] { checkSpeed(animated); }}, Action());
}

void SpeedCardFlow::checkSpeed(bool animated)
{
    const Action goOn{this, [this, animated] {
                          countCards({this, [this, animated] { openCards(animated); }});
                      }};
    const auto answered = [goOn](const ZVUserNetInfo& status) {
        if (!status.is_speed)
            goOn();
    };
    // A user whom the server will not tell about is not sent to the cards; one whom it cannot tell about is.
    const auto failed = [goOn](const RequestError& error) {
        if (!error.isRefusal())
            goOn();
    };
    HTTPRequest::getUserNetworkSpeed({this, answered}, {this, failed});
}

void SpeedCardFlow::countCards(Callback<bool> done)
{
    const auto counted = [this, done](int cards) {
        cardCount = cards;
        done(false);
    };
    const auto failed = [this, done](const RequestError& error) {
        // A refusal keeps the count that was known.
        if (error.isRefusal())
            return done(true);
        cardCount = 0;
        done(false);
    };
    HTTPRequest::newGetUSerOrderCountPro_type({}, Paid, Unused, {this, counted}, {this, failed});
}

void SpeedCardFlow::openCards(bool animated)
{
    if (hasCards())
        routes::push(routes::SpeedCards{}, nullptr, animated);
    else
        UQScoreTool::jumpShopCard();
}

#include "cards/CardsModule.h"

#include "cards/buy/UQCreditsExchangeViewController.h"
#include "cards/buy/ZVProductConfirmViewController.h"
#include "cards/buy/ZVProductDetailViewController.h"
#include "cards/speed/UQCardsController.h"
#include "cards/vip/UQVIPViewController.h"
#include "routes/CardsRoutes.h"

void registerCardsModule()
{
    routes::add<routes::SpeedCards, UQCardsController>();
    routes::add<routes::MembershipCards, UQVIPViewController>();
    routes::add<routes::CreditsExchange, UQCreditsExchangeViewController>();
    routes::add<routes::CardProductDetail, ZVProductDetailViewController>();
    routes::add<routes::CardOrderConfirm, ZVProductConfirmViewController>();
}

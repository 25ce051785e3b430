#include "cards/CardsModule.h"

#include "cards/speed/UQCardsController.h"
#include "cards/vip/UQVIPViewController.h"
#include "routes/CardsRoutes.h"

void registerCardsModule()
{
    routes::add<routes::SpeedCards, UQCardsController>();
    routes::add<routes::MembershipCards, UQVIPViewController>();
}

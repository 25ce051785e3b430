#include "services/SpeedCardShop.h"

#include "routes/MallRoutes.h"
#include "services/PageJumps.h"

void UQScoreTool::jumpShopCard()
{
    constexpr int Cards = 1;
    PublicConfig::jumpByClassSring(routes::ShopCategory{.goodsCategoryType = Cards, .titleString = "加速卡"});
}

void UQScoreTool::jumpIntegrationList()
{
    PublicConfig::jumpByClassSring(routes::Shop{});
}

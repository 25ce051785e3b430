#include "app/Modules.h"

#include "account/AccountModule.h"
#include "ads/AdsModule.h"
#include "app/Pictures.h"
#include "booking/BookingModule.h"
#include "cards/CardsModule.h"
#include "community/circles/CirclesModule.h"
#include "community/people/PeopleModule.h"
#include "community/posts/PostsModule.h"
#include "guide/GuideModule.h"
#include "home/HomeModule.h"
#include "info/InfoModule.h"
#include "mall/MallModule.h"
#include "mine/MineModule.h"
#include "plans/PlansModule.h"
#include "points/PointsModule.h"
#include "qa/QaModule.h"
#include "records/RecordsModule.h"
#include "reminders/RemindersModule.h"
#include "share/ShareModule.h"
#include "tools/ToolsModule.h"
#include "ui/UiModule.h"
#include "wallet/WalletModule.h"
#include "web/WebModule.h"
#include "wifi/WifiModule.h"

void registerModules()
{
    registerUiModule();
    registerAppPictures();
    registerShareModule();
    registerWebModule();
    registerAccountModule();
    registerHomeModule();
    registerWifiModule();
    registerGuideModule();
    registerBookingModule();
    registerRecordsModule();
    registerRemindersModule();
    registerPlansModule();
    registerToolsModule();
    registerInfoModule();
    registerCirclesModule();
    registerPostsModule();
    registerPeopleModule();
    registerQaModule();
    registerPointsModule();
    registerCardsModule();
    registerMallModule();
    registerWalletModule();
    registerMineModule();
    registerAdsModule();
}

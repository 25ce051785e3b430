#include "mine/MineModule.h"

#include "mine/center/LoginKeeper.h"
#include "mine/push/UQRemoteNotificationManager.h"

void registerMineModule()
{
    shared<LoginKeeper>();
    shared<UQRemoteNotificationManager>();
}

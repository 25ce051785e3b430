#include "services/UQRemoteNotificationManager.h"

#include "platform/pages/NavigationStack.h"
#include "routes/Routes.h"
#include "services/PushTable.h"

void UQRemoteNotificationManager::pushViewNav(NavigationStack* stack, const PushMessage& message)
{
    if (!stack)
        stack = routes::mainNav();
    if (const PushRoute& route = pushRouteOf(message.type); route.open)
        route.open(message, stack);
    else if (Page* page = stack ? pushPageOf(message) : nullptr)
        stack->push(page);
}

void UQRemoteNotificationManager::uqPopToRootViewControl(NavigationStack* stack)
{
    if (stack && stack->count() > 1)
        stack->popToRoot(false);
}

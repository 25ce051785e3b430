#include "wifi/manager/FollowGuide.h"

#include "Common/http/Address.h"
#include "routes/WebRoutes.h"

void openFollowGuide(const QString& accountName)
{
    routes::push(
        routes::Web{.url = Address::make(Base::StaticWeb, "gzwxlc/index2.html", {{"wx_name", accountName}})});
}

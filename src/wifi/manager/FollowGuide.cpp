#include "wifi/manager/FollowGuide.h"

#include "Common/http/Address.h"
#include "routes/WebRoutes.h"

QString followGuideAddress(const QString& accountName)
{
    return Address::make(Base::StaticWeb, "gzwxlc/index2.html", {{"wx_name", accountName}});
}

void openFollowGuide(const QString& accountName)
{
    routes::push(routes::Web{.url = followGuideAddress(accountName)});
}

#include "platform/web/WebProfile.h"

#include "platform/core/Modules.h"
#include "platform/core/Runtime.h"
#include "platform/device/Identity.h"
#include "platform/view/Fonts.h"
#include "platform/web/WebEngine.h"

#include <QCoreApplication>

WebProfile::WebProfile() = default;

WebProfile::~WebProfile() = default;

WebContext* WebProfile::context()
{
    if (started)
        return started.get();
    const auto make = reinterpret_cast<MakeWebContext>(Modules::function("web", MakeWebContextName));
    if (make)
        started.reset(make({.userAgent = Device::webUserAgent(),
                            .acceptLanguage = "zh-CN,zh",
                            .fontFamily = systemFont(16).family()}));
    return started.get();
}

void WebProfile::clearCache()
{
    if (started)
        started->clearCache();
}

void WebEngine::clearCache()
{
    shared<WebProfile>().clearCache();
}

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https");
}

bool isInlineAddress(const QUrl& url)
{
    return url.scheme() == "about" || url.scheme() == "data" || url.scheme() == "blob";
}

#include "platform/web/WebProfile.h"

#include "platform/core/Modules.h"
#include "platform/core/Runtime.h"
#include "platform/device/Identity.h"
#include "platform/view/Fonts.h"
#include "platform/web/WebEngine.h"

#include <QCoreApplication>

namespace {

QtMessageHandler outerHandler = nullptr;

void withoutLateAttributeWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains("AA_ShareOpenGLContexts"))
        outerHandler(type, context, message);
}

/// The engine complains unless this is set, though it draws its pages by software and shares nothing. Set
/// before the application is made, it would have Qt make an OpenGL context at every start, which on X11 takes
/// longer than all the rest of the start; set now, it only has Qt warn that it comes late, which is no
/// concern.
void allowSharedContexts()
{
    outerHandler = qInstallMessageHandler(withoutLateAttributeWarning);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(outerHandler);
}

} // namespace

WebProfile::WebProfile(const QString& userAgentMark) : userAgentMark(userAgentMark) {}

WebProfile::~WebProfile() = default;

WebContext* WebProfile::context()
{
    if (started)
        return started.get();
    allowSharedContexts();
    const auto make = reinterpret_cast<MakeWebContext>(Modules::function("web", MakeWebContextName));
    if (make)
        started.reset(make({.userAgent = Device::webUserAgent() + userAgentMark,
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

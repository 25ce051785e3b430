#include "platform/web/WebProfile.h"

#include "platform/core/Runtime.h"
#include "platform/device/Identity.h"
#include "platform/view/Fonts.h"
#include "platform/web/WebEngine.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace {

class LocalAccessGuard : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        const QString scheme = request.requestUrl().scheme();
        if (scheme == "file" || scheme == "qrc")
            request.block(true);
    }
};

void applySettings(QWebEngineSettings& settings)
{
    for (const auto attribute :
         {QWebEngineSettings::LocalContentCanAccessFileUrls, QWebEngineSettings::ShowScrollBars,
          QWebEngineSettings::ErrorPageEnabled, QWebEngineSettings::PdfViewerEnabled,
          QWebEngineSettings::AutoLoadIconsForPage, QWebEngineSettings::NavigateOnDropEnabled,
          QWebEngineSettings::WebGLEnabled})
        settings.setAttribute(attribute, false);
    // Only so are tel: links and their like put to the page, which tells its owner and then refuses them.
    settings.setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
    settings.setDefaultTextEncoding("UTF-8");
    for (const auto family : {QWebEngineSettings::StandardFont, QWebEngineSettings::SansSerifFont})
        settings.setFontFamily(family, systemFont(16).family());
}

} // namespace

WebProfile::WebProfile() = default;

WebProfile::~WebProfile()
{
    if (started)
        qDeleteAll(started->findChildren<QWebEnginePage*>(Qt::FindDirectChildrenOnly));
}

QWebEngineProfile& WebProfile::profile()
{
    if (!started) {
        started = std::make_unique<QWebEngineProfile>();
        started->setHttpUserAgent(Device::webUserAgent());
        started->setHttpAcceptLanguage("zh-CN,zh");
        started->setUrlRequestInterceptor(new LocalAccessGuard(started.get()));
        applySettings(*started->settings());
    }
    return *started;
}

void WebProfile::clearCache()
{
    if (started)
        started->clearHttpCache();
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

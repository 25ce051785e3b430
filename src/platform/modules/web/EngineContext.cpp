#include "platform/modules/web/EnginePage.h"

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

void applySettings(QWebEngineSettings& settings, const QString& fontFamily)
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
        settings.setFontFamily(family, fontFamily);
}

/// An off-the-record profile: cookies, storage and the cache last as long as it does.
class EngineContext : public WebContext {
public:
    explicit EngineContext(const Settings& settings)
    {
        profile.setHttpUserAgent(settings.userAgent);
        profile.setHttpAcceptLanguage(settings.acceptLanguage);
        profile.setUrlRequestInterceptor(new LocalAccessGuard(&profile));
        applySettings(*profile.settings(), settings.fontFamily);
    }

    ~EngineContext() override
    {
        for (auto* page : profile.findChildren<EnginePage*>(Qt::FindDirectChildrenOnly)) {
            page->silence();
            delete page;
        }
    }

    std::unique_ptr<WebSurface> newSurface(WebSurface::Events events, QWidget* parent) override
    {
        return std::make_unique<EngineSurface>(profile, std::move(events), parent);
    }

    void clearCache() override { profile.clearHttpCache(); }

private:
    QWebEngineProfile profile;
};

} // namespace

extern "C" Q_DECL_EXPORT WebContext* quorinMakeWebContext(const WebContext::Settings& settings)
{
    return new EngineContext(settings);
}

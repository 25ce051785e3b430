#include "ads/views/HtmlAdView.h"

#include "platform/core/Runtime.h"

namespace {

constexpr auto ScaleToFit = R"((root => {
    if (root.scrollWidth > innerWidth)
        root.style.zoom = innerWidth / root.scrollWidth;
})(document.documentElement))";

} // namespace

HtmlAdView::HtmlAdView(const Frame& frame, const QString& html, const Callback<const QUrl&>& onLink)
    : WebView(frame)
{
    setScrollEnabled(false);
    onNavigation = {
        this, [onLink](Navigation& navigation) {
            if (navigation.url == QUrl("about:blank"))
                return;
            navigation.refuse();
            // Later, because the host may delete this view, which the engine is still inside.
            if (navigation.isByUser)
                Clock::after(0ms, {appLifetime(), [onLink, url = navigation.url] { onLink(url); }});
        }};
    onLoadFinish = {this, [this] { runScript(ScaleToFit); }};
    loadHtml(html);
}

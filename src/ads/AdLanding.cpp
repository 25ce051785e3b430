#include "ads/AdLanding.h"

#include "platform/device/Outside.h"
#include "services/PageJumps.h"

namespace {

bool isWeb(const QUrl& address)
{
    return (address.scheme() == "http" || address.scheme() == "https") && !address.host().isEmpty();
}

} // namespace

AdLanding AdLanding::inside(const QString& url, const QString& title, bool isShareable)
{
    if (!isWeb(QUrl(url)))
        return {};
    return {.place = Place::Inside, .url = url, .title = title, .isShareable = isShareable};
}

AdLanding AdLanding::outside(const QString& url)
{
    QUrl address(url);
    // A store link has a web form, which needs no store client.
    if (QStringList{"itms", "itms-apps", "itms-appss"}.contains(address.scheme()))
        address.setScheme("https");
    if (!isWeb(address))
        return {};
    return {.place = Place::Outside, .url = address.toString(QUrl::FullyEncoded)};
}

bool AdLanding::open() const
{
    if (place == Place::Inside)
        PublicConfig::jumpNoneCodeWebView(url, title, !isShareable);
    return place == Place::Inside || (place == Place::Outside && Device::openOutside(QUrl(url)));
}

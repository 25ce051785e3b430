#include "share/ShareHelpers.h"

#include "Common/http/Address.h"
#include "api/frame/PictureUpload.h"
#include "platform/pictures/ImageLoader.h"
#include "share/QZoneShare.h"
#include "share/Sharing.h"

using SocialClient::Target;
using enum Target;

namespace {

constexpr qsizetype WeiboThumbnailLimit = 31999;
constexpr int ThumbnailQuality = 30;

struct Link {
    QString url;
    QString title;
    QString description;
    QString iconUrl;
    /// Whether QQ is given the picture's address even though we could not fetch it.
    bool trustsIconUrl;
};

/// The operator's pages look for the flag as text, so it goes at the very end whatever stands there.
QString markedAsShared(const QString& url)
{
    return url + (url.contains('?') ? '&' : '?') + "quorin_share=1";
}

QString previewAddress(const Link& link, const QImage& icon)
{
    const bool usable = link.trustsIconUrl ? !link.iconUrl.isEmpty() : !icon.isNull();
    return usable ? link.iconUrl : Address::make(Base::Image, "logo/logo.png");
}

void send(Target target, const Link& link, const QImage& icon)
{
    const QString url = markedAsShared(link.url);
    const Sharing::WebPage page{url, link.title, link.description,
                                icon.isNull() ? Picture("icon40.png") : Picture(icon)};
    switch (target) {
    case WeChatTimeline:
        return Sharing::sendWXAll(page);
    case WeChatChat:
        return Sharing::sendWXOne(page);
    case Weibo:
        return SocialClient::share(PublicConfig::messageToShare(link.title, link.description, url, icon));
    case QQ:
        return QZoneShare::shareNewsToQZoneWithURL(url, previewAddress(link, icon), link.title,
                                                   link.description);
    }
}

void shareLink(const std::array<Target, 4>& numbering, int type, const Link& link)
{
    if (type < 1 || type > int(numbering.size()))
        return;
    const Target target = numbering[type - 1];
    PublicConfig::downLoad(link.iconUrl,
                           {appLifetime(), [target, link](const QImage& icon) { send(target, link, icon); }});
}

} // namespace

void PublicConfig::shareWork(int type, const QString& url, const QString& title, const QString& description,
                             const QString& iconUrl)
{
    shareLink({WeChatTimeline, WeChatChat, Weibo, QQ}, type, {url, title, description, iconUrl, true});
}

void PublicConfig::shareActivityWork(int type, const QString& url, const QString& title,
                                     const QString& description, const QString& iconUrl)
{
    shareLink({WeChatChat, WeChatTimeline, QQ, Weibo}, type, {url, title, description, iconUrl, false});
}

void PublicConfig::shareImage(const QImage& image, int type)
{
    Sharing::shareImage(image, type);
}

void PublicConfig::downLoad(const QString& url, Callback<const QImage&> done)
{
    if (url.isEmpty())
        done({});
    else
        shared<ImageLoader>().load(url, std::move(done));
}

SocialClient::Share PublicConfig::messageToShare(const QString& title, const QString& content,
                                                 const QString& url, const QImage& icon)
{
    const auto jpeg = api::encodedPicture(icon, "JPEG", ThumbnailQuality);
    const bool fits = jpeg && jpeg->size() <= WeiboThumbnailLimit;
    return {.target = Weibo,
            .title = title,
            .description = content,
            .url = url,
            .text = QString("%1 %2  %3  ").arg(title, content, url),
            .image = fits ? QImage::fromData(*jpeg) : Picture("shareicon").toImage()};
}

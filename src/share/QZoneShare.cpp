#include "share/QZoneShare.h"

#include "platform/clients/SocialClient.h"

using SocialClient::Target;

void QZoneShare::shareNewsToQZoneWithURL(const QString& url, const QImage& preview, const QString& title,
                                         const QString& description)
{
    SocialClient::share(
        {.target = Target::QQ, .title = title, .description = description, .url = url, .image = preview});
}

void QZoneShare::shareNewsToQZoneWithURL(const QString& url, const QString& previewImageUrl,
                                         const QString& title, const QString& description)
{
    SocialClient::share({.target = Target::QQ,
                         .title = title,
                         .description = description,
                         .url = url,
                         .previewUrl = previewImageUrl});
}

void QZoneShare::shareImageToQZoneWithData(const QImage& image, const QString& title,
                                           const QString& description)
{
    SocialClient::share({.target = Target::QQ, .title = title, .description = description, .image = image});
}

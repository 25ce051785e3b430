#pragma once

#include <QImage>

/// Shares through the QQ client.
namespace QZoneShare {

void shareNewsToQZoneWithURL(const QString& url, const QImage& preview, const QString& title,
                             const QString& description);
void shareNewsToQZoneWithURL(const QString& url, const QString& previewImageUrl, const QString& title,
                             const QString& description);
void shareImageToQZoneWithData(const QImage& image, const QString& title, const QString& description);

} // namespace QZoneShare

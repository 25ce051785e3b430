#pragma once

#include <QImage>

/// The window as it is now, at the screen's scale.
QImage imageWithScreenshot();
QByteArray dataWithScreenshotInPNGFormat();

/// The screenshot above a band whose QR code leads to the application's download page.
QImage getQRView(const QImage& screenshot);

/// Makes the light pixels transparent and gives the others one colour.
QImage imageBlackToTransparent(const QImage& image, const QColor& color);

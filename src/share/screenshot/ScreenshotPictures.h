#pragma once

#include "ui/Theme.h"

#include <QImage>

/// The grey behind a screenshot, in its editor and in the picture that is shared.
inline constexpr QColor ScreenshotGround = Theme::HintText;

/// The window as it is now, at the screen's scale.
QImage imageWithScreenshot();
QByteArray dataWithScreenshotInPNGFormat();

/// The screenshot above a band whose QR code leads to the application's download page.
QImage getQRView(const QImage& screenshot);

/// Makes the light pixels transparent and gives the others one colour.
QImage imageBlackToTransparent(const QImage& image, const QColor& color);

#include "ui/carousels/ZVHomeBannerViewCell.h"

#include "ui/factory/Images.h"

void ZVHomeBannerViewCell::setImage(const QString& image, bool remote)
{
    if (remote)
        setImageWithURL(image, ComponentsFactory::drawOriginalImage(frame().size()));
    else
        setPicture(image);
}

void ZVHomeBannerViewCell::setWhiteBgImage(const QString& image, bool remote)
{
    if (remote)
        setImageWithURL(image, ComponentsFactory::drawOriginalWhiteImage(frame().size()));
    else
        setPicture(image);
}

#include "home/cards/UQHomeFCBottomImageView.h"

#include "platform/controls/ImageView.h"
#include "services/PageJumps.h"

UQHomeFCBottomImageView::UQHomeFCBottomImageView(const Frame& frame) : View(frame)
{
    add<ImageView>(bounds(), Picture("background.png"));
    centerImageView = add<ImageView>(centered({60, 60}, bounds()));
    centerImageView->setOnTap({this, &UQHomeFCBottomImageView::centerImageClick});
}

void UQHomeFCBottomImageView::refreshByJumpUrl(const QString& url, const QString& imageUrl,
                                               const QString& title)
{
    jumpUrl = url;
    jumpTitle = title;
    centerImageView->setAccessibleName(title);
    if (imageUrl.isEmpty())
        centerImageView->setPicture("background_logo.png");
    else
        centerImageView->setImageWithURL(imageUrl);
}

void UQHomeFCBottomImageView::centerImageClick()
{
    if (!jumpUrl.isEmpty())
        PublicConfig::jumpWebView(jumpUrl, jumpTitle);
}

/// A picture on a backdrop that opens a web page.
#pragma once

#include "platform/view/View.h"

class ImageView;

/// A backdrop with a small picture in its middle that opens a web page.
class UQHomeFCBottomImageView : public View {
public:
    explicit UQHomeFCBottomImageView(const Frame& frame);

    /// Shows the logo when there is no picture's address.
    void refreshByJumpUrl(const QString& url, const QString& imageUrl, const QString& title);

private:
    void centerImageClick();

    ImageView* centerImageView = nullptr;
    QString jumpUrl;
    QString jumpTitle;
};

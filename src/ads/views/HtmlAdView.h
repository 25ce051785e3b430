#pragma once

#include "platform/web/WebView.h"

/// An advertiser's HTML, scaled down to fit. It never leaves its page: an address that the user's tap asks
/// for goes to `onLink`, and one that a script or a frame asks for is dropped.
class HtmlAdView : public WebView {
public:
    HtmlAdView(const Frame& frame, const QString& html, const Callback<const QUrl&>& onLink);
};

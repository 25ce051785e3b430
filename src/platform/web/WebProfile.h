#pragma once

#include "platform/web/WebSurface.h"

class QUrl;

/// What the web pages of one run share, unless a view names a profile of its own. Pages must not outlive
/// it.
class WebProfile {
public:
    /// `userAgentMark` follows the device's web user agent, as in " Partner/1.0".
    explicit WebProfile(const QString& userAgentMark = {});
    ~WebProfile();

    /// Loads and starts the engine. Null when its module is missing.
    WebContext* context();
    void clearCache();

private:
    const QString userAgentMark;
    std::unique_ptr<WebContext> started;
};

/// Whether the address is http or https.
bool isWebAddress(const QUrl& url);
/// Whether the address names something that a page made itself, such as a data: picture.
bool isInlineAddress(const QUrl& url);

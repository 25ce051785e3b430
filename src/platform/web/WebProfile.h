#pragma once

#include "platform/web/WebSurface.h"

class QUrl;

/// What all web pages of one run share. Pages must not outlive it.
class WebProfile {
public:
    WebProfile();
    ~WebProfile();

    /// Loads and starts the engine. Null when its module is missing.
    WebContext* context();
    void clearCache();

private:
    std::unique_ptr<WebContext> started;
};

/// Whether the address is http or https.
bool isWebAddress(const QUrl& url);
/// Whether the address names something that a page made itself, such as a data: picture.
bool isInlineAddress(const QUrl& url);

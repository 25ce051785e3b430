#pragma once

#include <memory>

class QUrl;
class QWebEngineProfile;

/// What all web pages of one run share. Pages are made as children of the profile, which they must not
/// outlive.
class WebProfile {
public:
    WebProfile();
    ~WebProfile();

    /// Starts the engine.
    QWebEngineProfile& profile();
    void clearCache();

private:
    std::unique_ptr<QWebEngineProfile> started;
};

/// Whether the address is http or https.
bool isWebAddress(const QUrl& url);
/// Whether the address names something that a page made itself, such as a data: picture.
bool isInlineAddress(const QUrl& url);

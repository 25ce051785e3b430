#pragma once

#include "ads/AdEntry.h"
#include "platform/core/Callback.h"

class Page;
class UQRootView;

/// Shows the stored splash advertisement over whatever the window holds, and the page that a tap leads to.
class Splash : public QObject {
public:
    static bool hasBoot();
    /// Until the server has been asked, the advertising network's splash is the one that is stored.
    static void configureAdvModelAtFirstRun();

    /// Does nothing when no splash is stored or one is showing.
    void show();

    /// The splash, or its landing page, has gone.
    Action didClose;

private:
    void removeRootView();
    void closeRoot();
    void bootClick(const AdEntryPtr& entry);
    void pushVCHome(const AdEntry& entry);
    void loadAdvWebViewTitle(const QString& title, const QString& url, const QString& content);
    void closeEvent();

    QPointer<UQRootView> rootview;
    QPointer<Page> landing;
};

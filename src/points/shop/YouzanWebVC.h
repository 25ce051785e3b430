#pragma once

#include "platform/web/WebView.h"
#include "routes/MallRoutes.h"
#include "ui/page/ZVSuperViewController.h"

/// A page of the outside web shop, which learns who the user is when it asks, and only from the shop's
/// own hosts.
class YouzanWebVC : public ZVSuperViewController {
public:
    explicit YouzanWebVC(const routes::WebShop& route) : loadUrl(route.loadUrl) {}

    /// Whether a page at this address is the shop's, and may hear who the user is.
    static bool isShopPage(const QUrl& url);

protected:
    void viewDidLoad() override;
    void goBack() override;

private:
    void decide(WebView::Navigation& navigation);
    void loadFinished();
    void layoutLoginInfo();
    void parseShareData(const QUrl& link);
    void shareButtonItemAction();
    void showCloseBtn();
    void hideCloseBtn();

    QString loadUrl;
    /// Counts the documents that the view has been given.
    int document = 0;
    WebView* webView = nullptr;
    Button* shareButton = nullptr;
    Button* closeBtn = nullptr;
};

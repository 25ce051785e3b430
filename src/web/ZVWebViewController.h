#pragma once

#include "platform/web/WebView.h"
#include "routes/WebRoutes.h"
#include "services/payment/UQOrderAliPayTool.h"
#include "ui/page/ZVSuperViewController.h"
#include "web/PageSharing.h"

class FavouriteButton;
class PhotoUpload;
struct Interception;
struct PageMeta;

/// The screen for web pages: history, sharing and favourites around a web view that has the bridge.
class ZVWebViewController : public ZVSuperViewController {
public:
    explicit ZVWebViewController(const routes::Web& route);
    ~ZVWebViewController() override;

    /// The address that the screen was opened with.
    const QString& getUrlString() const { return opener.url; }

    /// Tell the page that the application has gone to the background, and has come back.
    void runStopH5Statistics() { runScript("stop_html();"); }
    void runStartH5Statistics() { runScript("back_html();"); }
    /// Asks the page to take its own step back.
    void backLast() { runScript("backLast();"); }
    void payresultToWeb(int result);

    /// Covers the page with the load-failed view, whose button starts afresh with a new web view.
    void loadFilaseView() { ZVSuperViewController::loadFilaseView(); }

    /// Walks back through the page's history before it closes the screen.
    void goBack() override;

protected:
    void viewDidLoad() override;
    void viewWillDisappear() override;
    void reLoadView() override;

private:
    void layoutBar();
    void makeWebView();
    void runScript(const QString& script);
    void leave();

    void decide(WebView::Navigation& navigation);
    void askForAction(WebView::Navigation& navigation, const Interception& interception);
    void loadStarted();
    void loadFinished();
    void loadFailed();
    void updateHistoryButtons();
    void applyMeta(const PageMeta& meta);
    void actionClickShare();

    // In bridge/BridgeHandlers.cpp.
    void registerHandlers();
    void logInForPage(const BridgeMessage& message);
    void uploadPictures(const BridgeMessage& message);
    void healthRecordCreated(const BridgeMessage& message);
    void setPageTitle(const BridgeMessage& message);
    void setPageDescription(const BridgeMessage& message);
    void orderStatusReported(const BridgeMessage& message);

    const routes::Web opener;
    /// Absent between a retry and the new start.
    WebView* mywebview = nullptr;
    Button* closeBtn = nullptr;
    Button* shareBtn = nullptr;
    FavouriteButton* collectBtn = nullptr;
    PageSharing sharing;
    std::unique_ptr<PhotoUpload> photoUpload;
    QString h5_maidian;
    /// The payment client's result of the last payment that the page asked for and the client called paid.
    std::optional<AlixPayResultExt> alipayResult;
};

#pragma once

#include "home/ads/HomeInterstitial.h"
#include "home/ads/HomePopUpAd.h"
#include "home/page/HomeContent.h"

class FloatingActivity;
class HomeTable;
class RefreshHeader;

/// What the home tab shows between its bars. It joins the table to its content and knows when to fetch what.
class UQHomeView : public View {
public:
    explicit UQHomeView(const Frame& frame);

    /// Refreshes everything.
    void requestData();
    /// The same without the news, which the user may be in the middle of.
    void jumpAppRequestData();
    /// Shows the followed department and asks for its modules.
    void layoutDepart();

    /// Only once for each installation, and only while the page is in front with its modules.
    void showGuide();
    void moveTop();
    bool hasBigActivity() const;

    HomeTable* const m_tableView;
    HomeContent content;
    HomePopUpAd popUpAd;
    HomeInterstitial interstitial;

private:
    void connectContent();
    void observeChanges();
    void pullDownRefresh();

    FloatingActivity* const suspendView;
    RefreshHeader* const refreshHeader;
};

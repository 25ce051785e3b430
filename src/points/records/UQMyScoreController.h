#pragma once

#include "models/ZVScoreInfo.h"
#include "platform/controls/ImageView.h"
#include "routes/PointsRoutes.h"
#include "ui/lists/UQTableListSuperVC.h"

/// The balance in a header, the ways to spend and earn, and the whole points ledger below.
class UQMyScoreController : public UQTableListSuperVC {
public:
    explicit UQMyScoreController(const routes::MyPoints& route) : score(route.score) {}

protected:
    void viewDidLoad() override;

private:
    void initView();
    View* addEntry(View* header, const Frame& frame, const QString& title, const QString& picture,
                   Action action);
    void request(const PageLoad<ZVScoreInfo>& page);
    void jumpToShop();
    void makePoints();

    QString score;
    ImageView* avatarIv = nullptr;
    Label* scoreLabel = nullptr;
    ListView* tableView = nullptr;
    View* bg1 = nullptr;
    View* bg2 = nullptr;
    PagedList<ZVScoreInfo> records;
};

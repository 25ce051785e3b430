#pragma once

#include "models/MallRecords.h"
#include "platform/core/Clock.h"
#include "routes/MallRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class Button;
class ImageView;
class ScrollView;

/// One goods of the mall: picture, price, its limit with a countdown for a time limit, the explanations
/// with their links, the detail pictures, and the quantity to buy.
class UQGoodsDetailController : public ZVSuperViewController {
public:
    static constexpr int MaxQuantity = 99;

    explicit UQGoodsDetailController(const routes::Goods& route) : goodsId(route.goodsId) {}

    /// Ends the countdown.
    void stop() { timer.stop(); }
    /// "01天01时01分01秒".
    static QString getDownCountString(qint64 seconds);

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidDisappear() override;
    void didLeaveStack() override;

private:
    void downloadGoodsDetail();
    void initView();
    void initGoodsLimitInfo();
    void startCountDown();
    void downCount();
    void changeQuantity(int step);
    void buy();
    class Explanation;
    void clickLink(const QUrl& link);
    void addImages();
    void layOutContent();

    const QString goodsId;
    UQGoodsDetailModel goodsDetailModel;
    int goodsNum = 1;
    Timer timer;
    qint64 downCountTime = 0;

    ScrollView* scrollView = nullptr;
    ImageView* icon = nullptr;
    ImageView* isEndImageView = nullptr;
    Label* goodsNameLabel = nullptr;
    Label* goodsPriceLabel = nullptr;
    Label* pointsInfoLabel = nullptr;
    Label* leftInfoLabel = nullptr;
    Label* goodsInfoCaption = nullptr;
    Explanation* goodsInfoLabel = nullptr;
    Label* buyInfoCaption = nullptr;
    Explanation* buyInfoLabel = nullptr;
    QList<ImageView*> pictures;
    View* bottomView = nullptr;
    Button* reduceButton = nullptr;
    Button* addButton = nullptr;
    Label* goodsNumLabel = nullptr;
};

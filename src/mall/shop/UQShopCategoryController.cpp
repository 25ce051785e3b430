#include "mall/shop/UQShopCategoryController.h"

#include "Common/identity/ZVCommonTool.h"
#include "api/NetworkAccessCalls.h"
#include "api/PointsShopCalls.h"
#include "mall/shop/UQShopCell.h"
#include "platform/scroll/GridView.h"
#include "services/PublicStatistics.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal PromptHeight = 38;
constexpr QColor PromptColor{0xff, 0xf2, 0xbb};
constexpr qreal Inset = 10;

/// The page's and the goods taps' statistics codes of the four known categories.
std::pair<QString, QString> statisticsCodes(int type)
{
    switch (type) {
    case 1:
        return {"14", "19"};
    case 2:
        return {"13", "18"};
    case 3:
        return {"16", "21"};
    case 4:
        return {"15", "20"};
    default:
        return {};
    }
}

} // namespace

void UQShopCategoryController::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle(titleString);

    collectionView = add<GridView>(Screen::BelowNavBar);
    collectionView->setBackgroundColor(Theme::GroupedBackground);
    collectionView->sectionInset = {.top = Inset, .left = Inset, .bottom = Inset, .right = Inset};
    collectionView->lineSpacing = Inset;
    collectionView->itemSpacing = Inset;
    collectionView->itemSize = UQShopCell::sizeFor((Screen::Width - 30) / 2, true);
    collectionView->headerHeightFor = [this](int) { return needShowPrompt ? PromptHeight : 0.0; };
    auto* prompt = collectionView->keep<View>({0, 0, Screen::Width, PromptHeight});
    prompt->setBackgroundColor(PromptColor);
    prompt->add<Label>({16, 0, Screen::Width - 32, PromptHeight}, "当前网络状况，不适合使用加速卡哦~",
                       TextStyle{.size = Theme::CaptionSize});
    collectionView->headerFor = [prompt](int) -> View* { return prompt; };
    collectionView->bind<UQShopCell>(
        goodsList, &UQShopCell::initCellWith,
        {this, [this](const UQGoodsDetailModel& goods) {
             if (const QString tap = statisticsCodes(goodsCategoryType).second; !tap.isEmpty())
                 PublicStatistics::clickEvent(StatisticsArea::Shop, tap, goods.goodsId);
             routes::push(routes::Goods{.goodsId = goods.goodsId});
         }});
    downloadGoods();
    checkss();
}

void UQShopCategoryController::viewWillAppear()
{
    UQTableListSuperVC::viewWillAppear();
    if (const QString page = statisticsCodes(goodsCategoryType).first; !page.isEmpty())
        PublicStatistics::beginLogPageView(StatisticsArea::Shop, page);
}

void UQShopCategoryController::viewWillDisappear()
{
    UQTableListSuperVC::viewWillDisappear();
    if (const QString page = statisticsCodes(goodsCategoryType).first; !page.isEmpty())
        PublicStatistics::endLogPageView(StatisticsArea::Shop, page);
}

void UQShopCategoryController::downloadGoods()
{
    showLoadingView("努力加载中...");
    UQPointsShopRequest::getGoodsList(goodsCategoryType,
                                      {this,
                                       [this](const QList<UQGoodsDetailModel>& goods) {
                                           removeLoadingView();
                                           if (goods.isEmpty())
                                               showNoDataPrompt(collectionView, "暂无数据!");
                                           else
                                               removeNoDataPrompt();
                                           goodsList.append(goods);
                                           collectionView->reloadData();
                                       }},
                                      {this, [this] { removeLoadingView(); }});
}

void UQShopCategoryController::checkss()
{
    if (goodsCategoryType != SpeedCards || !ZVCommonTool::isInHospital())
        return;
    HTTPRequest::getDownRateInfoSuccess({this,
                                         [this](bool suits) {
                                             if (suits)
                                                 return;
                                             needShowPrompt = true;
                                             collectionView->reloadData();
                                         }},
                                        {});
}

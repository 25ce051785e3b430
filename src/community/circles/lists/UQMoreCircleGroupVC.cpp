#include "community/circles/lists/UQMoreCircleGroupVC.h"

#include "Common/location/UQLocationService.h"
#include "api/CircleCalls.h"
#include "community/circles/CircleSearch.h"
#include "community/circles/cells/PostButton.h"
#include "community/circles/cells/UQHealthVCCell.h"
#include "community/circles/lists/UQCircleViewController.h"
#include "community/circles/lists/UQMyCircleViewController.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/pages/Window.h"
#include "platform/scroll/ListView.h"
#include "routes/PostsRoutes.h"
#include "services/LoginGate.h"
#include "services/PublicStatistics.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

using MoreCircles = UQMoreCircleGroupVC;

constexpr qreal StripWidth = 82;
constexpr qreal StripRowHeight = 50;
constexpr qreal PlaceHeight = 36;
constexpr QColor StripBackground{0xf9, 0xf9, 0xf9};
constexpr QColor PlaceGreen{0x33, 0x9e, 0x32};

} // namespace

void UQMoreCircleGroupVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("全部圈子");
    // Presented over the posting flow, it is the first of its stack and still goes back.
    if (picking.isBackTwo)
        makeBackButton();
    setRightBy(Picture::glyph(0xE606, 22, Theme::HintText), "搜索", {this, &MoreCircles::searchBtnClick});

    auto* placeBar = add<Button>({0, Screen::NavBarHeight, Screen::Width, PlaceHeight});
    placeBar->setBackgroundColor(Qt::white);
    placeBar->setAccessibleName("选择地区");
    placeBar->setOnTap({this, &MoreCircles::changeAddress});
    placeBar->add<ImageView>({Screen::SideMargin, (PlaceHeight - 14) / 2, 14, 14},
                             Picture::glyph(0xE61F, 14, PlaceGreen));
    addressName =
        placeBar->add<Label>({Screen::SideMargin + 20, 0, Screen::Width - 100, PlaceHeight}, QString(),
                             TextStyle{.size = Theme::FootnoteSize, .color = Theme::SecondaryText});
    placeBar->add<Label>(
        {Screen::Width - 70, 0, 55, PlaceHeight}, "切换地区",
        TextStyle{.size = Theme::FootnoteSize, .color = Theme::Blue, .align = Qt::AlignRight});
    placeBar->add<Hairline>({0, PlaceHeight - Hairline::Thickness, Screen::Width, Hairline::Thickness});

    const qreal top = placeBar->bottom();
    collectionView = add<ListView>({0, top, StripWidth, bounds().height() - top});
    collectionView->setBackgroundColor(StripBackground);
    collectionView->showsSeparators = false;
    collectionView->rowHeight = StripRowHeight;
    collectionView->rowCount = [this](int) { return int(circleList.size()); };
    collectionView->rowFor = [this](RowIndex index) {
        auto* cell = collectionView->reuse<UQHealthVCCell>();
        const bool isSelected = index.row == currentSelectIndex;
        cell->initCellWithTitle(circleList.at(index.row).typeName);
        cell->titleLabel->setTextColor(isSelected ? Theme::Blue : Theme::SecondaryText);
        cell->icon->setBackgroundColor(isSelected ? Theme::Blue : Qt::transparent);
        cell->setBackgroundColor(isSelected ? QColor(Qt::white) : StripBackground);
        return cell;
    };
    collectionView->onSelect = {this, [this](RowIndex index) { select(index.row); }};
    contentView = add<View>({StripWidth, top, Screen::Width - StripWidth, bounds().height() - top});
    contentView->setBackgroundColor(Qt::white);

    const Device::Placemark& placemark = UQLocationService::instanceService().placemark();
    place.provinceName = placemark.administrativeArea;
    place.cityName = placemark.locality;
    updateAddressInfo();
    if (!isPicking() && hasPostButton)
        addPostButton(this, bounds(), {this, &MoreCircles::postTopic});
    downloadCircleTypeList();
}

void UQMoreCircleGroupVC::reLoadView()
{
    ZVSuperViewController::reLoadView();
    downloadCircleTypeList();
}

void UQMoreCircleGroupVC::downloadCircleTypeList()
{
    const auto failed = [this](const RequestError& error) {
        hideAllHuds(contentView);
        loadFilaseView(error);
    };
    showLoadingGif(contentView);
    UQHealthVCRequest::getCircleParentList({this, &MoreCircles::showTypes}, {this, failed});
}

void UQMoreCircleGroupVC::showTypes(const QList<UQCircleTypeModel>& types)
{
    hideAllHuds(contentView);
    clearFilaseView();
    circleList.clear();
    if (!isPicking())
        circleList << UQCircleTypeModel{.typeName = "我的圈子"};
    circleList << types;
    viewControllerList = QList<QPointer<Page>>(circleList.size());
    currentSelectIndex = 0;
    collectionView->reloadData();
    // Picking with no types leaves the page empty.
    if (!circleList.isEmpty())
        viewControllerList[0] = makeChild(0);
}

Page* UQMoreCircleGroupVC::makeChild(int index)
{
    // Each child's own bar lies above the content area, out of sight.
    const Frame frame = contentView->bounds().adjusted(0, -Screen::NavBarHeight, 0, 0);
    if (!isPicking() && index == 0)
        return embed(new UQMyCircleViewController({}, UQMyCircleViewController::UnderHostsPostButton), frame,
                     contentView);
    return embed(new UQCircleViewController(circleList.at(index), picking), frame, contentView);
}

void UQMoreCircleGroupVC::select(int index)
{
    if (index == currentSelectIndex || index >= viewControllerList.size())
        return;
    if (Page* shown = viewControllerList.at(currentSelectIndex))
        shown->hide();
    currentSelectIndex = index;
    if (!viewControllerList.at(index))
        viewControllerList[index] = makeChild(index);
    viewControllerList.at(index)->show();
    collectionView->scrollToRow({.row = index}, ListView::Position::Middle);
    collectionView->reloadData();
}

void UQMoreCircleGroupVC::changeAddress()
{
    Window::current().present(
        routes::make(routes::PickCity{.provinceName = place.provinceName,
                                      .cityName = place.cityName,
                                      .finishSelect = {this, &MoreCircles::finishSelect},
                                      .kept = pickerState}));
}

void UQMoreCircleGroupVC::finishSelect(const routes::PickCity::Place& picked)
{
    place = picked;
    updateAddressInfo();
    // Only the last type's list hears of the place; a picking page has none that it reaches.
    if (isPicking() || viewControllerList.isEmpty())
        return;
    if (auto* list = dynamic_cast<UQCircleViewController*>(viewControllerList.last().data())) {
        list->setPlace(place.provinceCode, place.cityCode);
        list->firstRequest();
    }
}

void UQMoreCircleGroupVC::updateAddressInfo()
{
    addressName->setText(place.provinceName + place.cityName);
}

void UQMoreCircleGroupVC::searchBtnClick()
{
    PublicStatistics::clickEvent(StatisticsArea::Circles, "2");
    Analytics::event("jkqsyssdj", "健康圈首页“搜索”点击量");
    searchVC = openCircleSearch(*this);
}

void UQMoreCircleGroupVC::postTopic()
{
    PublicStatistics::clickEvent(StatisticsArea::Circles, "3");
    Analytics::event("healthcircle_circlepage_post_clickrate", "健康圈圈子页发帖的点击量");
    PublicConfig::authenticateRun({this, [] { routes::push(routes::NewPost{.picksCircleFirst = true}); }});
}

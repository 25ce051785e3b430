#include "community/circles/search/UQCircleSearchGroupVC.h"

#include "community/circles/search/UQCircleSearchController.h"
#include "ui/bars/UQSegmentView.h"

namespace {

constexpr qreal TabHeight = 44;

enum Tab { Posts, Circles };

} // namespace

void UQCircleSearchGroupVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("搜索");
    tabs = add<UQSegmentView>({0, Screen::NavBarHeight, Screen::Width, TabHeight}, Posts);
    tabs->reload({"帖子", "圈子"});
    tabs->onSelect = {this, &UQCircleSearchGroupVC::show};

    // Each list's own bar lies above the content area, out of sight.
    auto* contentView = add<View>(bounds().adjusted(0, tabs->bottom(), 0, 0));
    const Frame child = contentView->bounds().adjusted(0, -Screen::NavBarHeight, 0, 0);
    circleVC = embed(new UQCircleSearchController(key, CircleSearchType::Circles), child, contentView);
    tieZiVC = embed(new UQCircleSearchController(key, CircleSearchType::Posts), child, contentView);
    show(Posts);
}

void UQCircleSearchGroupVC::show(int tab)
{
    tabs->setRowIsSelect(tab);
    tieZiVC->setVisible(tab == Posts);
    circleVC->setVisible(tab == Circles);
}

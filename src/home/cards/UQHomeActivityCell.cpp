#include "home/cards/UQHomeActivityCell.h"

#include "platform/clients/Analytics.h"
#include "routes/GuideRoutes.h"
#include "services/PageJumps.h"
#include "ui/Theme.h"
#include "ui/cards/CardLook.h"

namespace {

void openDirectory()
{
    routes::push(routes::HealthServices{});
    Analytics::event("sygdjkfwrkdj", "首页更多健康服务入口点击量");
}

} // namespace

UQHomeActivityCell::UQHomeActivityCell(const Frame& frame) : View(frame)
{
    CardLook::addWhiteArea(this, {0, 0, Screen::Width, Height});
    auto* topView = add<UQHomeCommonTopView>(UQHomeCommonTopView::Bounds);
    topView->setMoreTitle("更多>", "健康服务");
    topView->moreBtnClick = {this, openDirectory};

    constexpr Frame tall(0, UQHomeCommonTopView::Height, Screen::Width * 125 / 320, MosaicHeight);
    constexpr Frame upper(tall.right(), tall.top(), Screen::Width - tall.right(), MosaicHeight / 2);
    for (const Frame& place : {tall, upper, upper.translated(0, upper.height())}) {
        auto* picture = add<ImageView>(place);
        picture->setOnTap({this, [this, index = int(arrayIView.size())] { activityViewClick(index); }});
        arrayIView.append(picture);
    }
    add<Hairline>({tall.right(), tall.top(), 0.5, MosaicHeight}, Theme::LightLine);
    add<Hairline>({upper.left(), upper.bottom(), upper.width(), 0.5}, Theme::LightLine);
}

void UQHomeActivityCell::reloadData(const QList<UQHomeHealthServiceModel>& entries)
{
    array = entries;
    for (qsizetype index = 0; index < arrayIView.size(); ++index) {
        const UQHomeHealthServiceModel entry = entries.value(index);
        arrayIView[index]->setImageWithURL(entry.img_url);
        arrayIView[index]->setAccessibleName(entry.title);
    }
}

void UQHomeActivityCell::activityViewClick(int index)
{
    if (index < array.size())
        PublicConfig::jumpWebView(array[index].h5_url, array[index].title);
}

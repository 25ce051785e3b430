#include "points/records/UQMyScoreController.h"

#include "Common/session/ZVUser_Info.h"
#include "api/GoodsCalls.h"
#include "platform/clients/Analytics.h"
#include "points/records/ZVCreditsListTableViewCell.h"
#include "routes/MallRoutes.h"
#include "routes/PointsRoutes.h"
#include "services/PublicStatistics.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr int PageSize = 15;
constexpr qreal HeaderHeight = 220;
constexpr qreal AvatarSize = 94;
constexpr qreal AvatarTop = 16;
constexpr qreal EntryHeight = 54;
constexpr qreal EntryGap = 10;
constexpr qreal EntryIcon = 26;
constexpr QColor PanelBorder{229, 229, 229};

} // namespace

void UQMyScoreController::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle("我的积分");
    tableView = addTable();
    tableView->showsSeparators = false;
    tableView->rowHeight = ZVCreditsListTableViewCell::Height;
    tableView->bind<ZVCreditsListTableViewCell>(records.items(),
                                                &ZVCreditsListTableViewCell::updateViewByData);
    initView();
    records.attach(tableView,
                   {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage},
                    .emptyOffset = HeaderHeight / 2,
                    .showsFailedView = false,
                    .toast = FailureToast::Never},
                   [this](const auto& page) { request(page); });
    records.onFailed = {this, [this](const RequestError& error) {
                            // A refusal changes nothing; a failed exchange says why.
                            if (!error.isRefusal())
                                showError(error.message(), tableView);
                        }};
    records.reload();
}

void UQMyScoreController::initView()
{
    auto* header = tableView->setHeaderView(new View({0, 0, Screen::Width, HeaderHeight}));
    header->setBackgroundColor(Theme::Background);
    avatarIv = header->add<ImageView>({(Screen::Width - AvatarSize) / 2, AvatarTop, AvatarSize, AvatarSize});
    avatarIv->setCornerRadius(AvatarSize / 2);
    avatarIv->setImageWithURL(ZVUser_Info::getUserInfo().my_img_url, Picture("myScoreAvatar"));
    scoreLabel = header->add<Label>(
        {0, avatarIv->bottom() + 8, Screen::Width, 26}, score,
        TextStyle{
            .size = Theme::DisplaySize, .color = Theme::Orange, .bold = true, .align = Qt::AlignCenter});
    scoreLabel->setAccessibleName("积分余额");
    const qreal entryWidth = (Screen::Width - 2 * Screen::SideMargin - EntryGap) / 2;
    const qreal entryTop = HeaderHeight - EntryHeight - 12;
    bg1 = addEntry(header, {Screen::SideMargin, entryTop, entryWidth, EntryHeight}, "积分商城", "myScoreShop",
                   {this, &UQMyScoreController::jumpToShop});
    bg2 = addEntry(header, {Screen::SideMargin + entryWidth + EntryGap, entryTop, entryWidth, EntryHeight},
                   "赚积分", "myScoreEarn", {this, &UQMyScoreController::makePoints});
}

View* UQMyScoreController::addEntry(View* header, const Frame& frame, const QString& title,
                                    const QString& picture, Action action)
{
    auto* panel = header->add<View>(frame);
    panel->setBackgroundColor(Qt::white);
    panel->setCornerRadius(3);
    panel->setBorder(PanelBorder, 1);
    panel->setOnTap(action);
    panel->setAccessibleName(title);
    panel->add<ImageView>({20, (EntryHeight - EntryIcon) / 2, EntryIcon, EntryIcon}, Picture(picture));
    panel->add<Label>({20 + EntryIcon + 10, 0, frame.width() - 56, EntryHeight}, title,
                      TextStyle{.size = Theme::LeadSize});
    return panel;
}

void UQMyScoreController::request(const PageLoad<ZVScoreInfo>& page)
{
    HTTPRequest::getUserScoreDetailList({}, page.number, QString::number(page.size), page.success,
                                        page.failure);
}

void UQMyScoreController::jumpToShop()
{
    PublicStatistics::clickEvent(StatisticsArea::Shop, "1");
    Analytics::event("wdjfscrkdj", "我的积分商城入口点击量");
    routes::push(routes::Shop{});
}

void UQMyScoreController::makePoints()
{
    routes::push(routes::EarnPoints{});
}

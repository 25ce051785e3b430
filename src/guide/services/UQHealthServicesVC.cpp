#include "guide/services/UQHealthServicesVC.h"

#include "Common/Notifications.h"
#include "api/StatisticsCalls.h"
#include "guide/services/UQHealthServicesCell.h"
#include "platform/clients/Analytics.h"
#include "routes/WebRoutes.h"
#include "services/LoginGate.h"
#include "services/PageJumps.h"
#include "ui/Theme.h"
#include "ui/bars/UQSegmentNewScrollView.h"
#include "ui/carousels/cycleScrollView.h"

namespace {

constexpr qreal BannerHeight = Screen::Width / 320 * 120;
constexpr qreal TypeBarHeight = 45;
constexpr qreal NoContentHeight = 70;

} // namespace

void UQHealthServicesVC::viewDidLoad()
{
    GuidePage::viewDidLoad();
    setCurrentTitle("健康服务");
    analyticsName = "健康服务";
    setRightBy(Picture::glyph(0xE606, 24, Theme::HintText), "搜索",
               {this, [this] { showSearch(SearchKind::HealthServices); }});
    layoutTableView();
    layoutBanner();
    layoutTypeBar();
    requestBanner();
    requestTags();
    // What is liked depends on who is asking.
    Notifications::LoginStatusChange.observe({this, [this] { services.refresh(); }});
}

void UQHealthServicesVC::layoutTableView()
{
    m_tableView = add<ListView>(Screen::BelowNavBar);
    m_tableView->setBackgroundColor(Theme::GroupedBackground);
    m_tableView->showsSeparators = false;
    m_tableView->rowCount = [this](int) { return std::max(int(services.items().size()), answered ? 1 : 0); };
    m_tableView->heightFor = [this](RowIndex) {
        return services.items().isEmpty() ? NoContentHeight : UQHealthServicesCell::Height;
    };
    m_tableView->rowFor = [this](RowIndex index) { return rowFor(index); };

    services.attach(m_tableView,
                    {.paging = {.end = ListEnd::ShortPage},
                     .emptyText = {},
                     .showsLoading = false,
                     .showsFailedView = false,
                     .toast = FailureToast::Never},
                    [this](const PageLoad<UQHealthServicesModel>& page) {
                        UQHealthRequest::getHealthCenterHealthServiceTypeId(typeId, page.size, page.number,
                                                                            page.success, page.failure);
                    });
    services.header()->setShowPullToRefresh(false);
    services.onLoaded = {this, [this] { answered = true; }};
    services.onFailed = {this, [this] {
                             answered = true;
                             m_tableView->reloadData();
                         }};
}

void UQHealthServicesVC::layoutBanner()
{
    View* header = m_tableView->setHeaderView(new View({0, 0, Screen::Width, BannerHeight + 8}));
    banner_scroll_view = header->add<cycleScrollView>({0, 0, Screen::Width, BannerHeight});
    banner_scroll_view->loadDefaultData();
    banner_scroll_view->onSelect = {this, &UQHealthServicesVC::openBanner};
}

void UQHealthServicesVC::layoutTypeBar()
{
    segment = m_tableView->keep<UQSegmentNewScrollView>({0, 0, Screen::Width, TypeBarHeight});
    segment->canMove = true;
    segment->setSelectType(UQSegmentNewScrollView::Type::Underline);
    segment->onSelect = {this, &UQHealthServicesVC::didClick};
    m_tableView->headerHeightFor = [this](int) { return tagsArray.isEmpty() ? 0 : TypeBarHeight; };
    m_tableView->headerFor = [this](int) { return segment; };
}

View* UQHealthServicesVC::rowFor(RowIndex index)
{
    if (services.items().isEmpty())
        return m_tableView->reuse<Label>(
            "还没有相关内容喔!",
            TextStyle{.size = Theme::HeadingSize, .color = Theme::SecondaryText, .align = Qt::AlignHCenter});

    const UQHealthServicesModel& service = services.items()[index.row];
    auto* cell = m_tableView->reuse<UQHealthServicesCell>();
    cell->setModel(service, typeId.isEmpty());
    cell->clickBlock = {this, [url = service.h5_url] { PublicConfig::jumpWebView(url, {}); }};
    cell->likeBlock = {this, [this, id = service.Id] {
                           PublicConfig::authenticateRun({this, [this, id] { like(id); }});
                       }};
    return cell;
}

void UQHealthServicesVC::requestBanner()
{
    UQHealthRequest::getHealth_serviceSuccess({this, &UQHealthServicesVC::showBanners},
                                              {this, [this] { m_tableView->removeHeaderView(); }});
}

void UQHealthServicesVC::showBanners(const QList<HomePageBannerItemExtAdversiong>& banners)
{
    bannerArray = banners;
    QStringList pictures;
    for (const auto& banner : banners)
        pictures << banner.img_url;
    banner_scroll_view->reload(pictures);
}

void UQHealthServicesVC::openBanner(int index)
{
    const auto& banner = bannerArray[index];
    Analytics::event("sybanner", "首页“banner”点击量");
    routes::push(routes::Web{.url = banner.wap_url,
                             .title = banner.cat_title,
                             .needHideShare = true,
                             .cat_title = banner.cat_title});
    HTTPRequest::activityCatClick(banner.cat_id, {}, {});
}

void UQHealthServicesVC::requestTags()
{
    UQHealthRequest::getHealthServiceTypeSuccess({this, &UQHealthServicesVC::showTags},
                                                 {this, [this] { showTags({}); }});
}

void UQHealthServicesVC::showTags(const QList<UQCategoryTagsModel>& tags)
{
    tagsArray = tags;
    QStringList titles{"全部"};
    for (const auto& tag : tags)
        titles << tag.name;
    segment->reload(titles);
    segment->clickAtRow(0);
}

void UQHealthServicesVC::didClick(int row)
{
    typeId = row == 0 ? QString() : tagsArray[row - 1].Id;
    answered = false;
    services.restart();
}

void UQHealthServicesVC::like(const QString& serviceId)
{
    if (likesUnderWay.contains(serviceId))
        return;
    likesUnderWay.insert(serviceId);
    const auto liked = [this, serviceId] {
        likesUnderWay.remove(serviceId);
        // A list that was loaded meanwhile may have counted it already.
        services.update([&](const auto& service) { return service.Id == serviceId && !service.is_like; },
                        [](UQHealthServicesModel& service) {
                            ++service.like_num;
                            service.is_like = true;
                        });
    };
    UQHealthRequest::healthServiceLikeId(serviceId, {this, liked},
                                         {this, [this, serviceId] { likesUnderWay.remove(serviceId); }});
}

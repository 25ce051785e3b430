#include "booking/hospitals/UQGHHospitalListView.h"

#include "Common/Notifications.h"
#include "Common/http/DirectRequests.h"
#include "Common/location/UQLocationService.h"
#include "Common/shell/Network.h"
#include "api/ActivityBannerCalls.h"
#include "api/BookingCalls.h"
#include "booking/BookingLook.h"
#include "booking/city/CityChoice.h"
#include "booking/hospitals/UQGHFilterSelectView.h"
#include "booking/hospitals/UQGHHospitalCell.h"
#include "booking/hospitals/UQGHOrderSelectView.h"
#include "models/Records.h"
#include "platform/clients/Analytics.h"
#include "platform/pages/Window.h"
#include "routes/BookingRoutes.h"
#include "ui/Theme.h"
#include "ui/bars/UQCommonSegmentView.h"
#include "ui/carousels/UQHomeTopBannerNewCell.h"

namespace {

constexpr int PageSize = 10;
constexpr qreal BarHeight = 42;
/// Between the user's own hospital and the others.
constexpr qreal CurrentHospitalGap = 10;
constexpr qreal HeadingLeft = 16;
constexpr qreal HeadingWidth = 160;
constexpr auto NoHospitalsText = "没有相关医院喔，换个条件试试吧！";

class CurrentHospitalHeading : public View {
public:
    static constexpr qreal Height = 30;

    explicit CurrentHospitalHeading(const Frame& frame) : View(frame)
    {
        setBackgroundColor(Qt::white);
        add<Label>({HeadingLeft, 0, HeadingWidth, Height}, "当前所在的医院",
                   TextStyle{.size = Theme::BodySize});
        BookingLook::addLine(this, Height - Hairline::Thickness, Theme::Border);
    }
};

} // namespace

UQGHHospitalListView::UQGHHospitalListView(const Frame& frame)
    : HospitalPagesView(frame, PageSize, NoHospitalsText),
      uqCommonSegmentView(add<UQCommonSegmentView>({0, 0, Screen::Width, BarHeight})),
      cities(std::make_shared<CityChoice>())
{
    layoutTabView();
    showSegments(CityChoice::DefaultCity);
    uqCommonSegmentView->onSelect = {this, &UQGHHospitalListView::segmentDidClick};
    cities->selectCity = {this, &UQGHHospitalListView::cityChosen};
    Notifications::LoginSuccess.observe({this, &UQGHHospitalListView::refreshView});
    Notifications::LoginStatusChange.observe({this, &UQGHHospitalListView::refreshView});
    // The hospital that the user is in comes and goes with its Wi-Fi.
    Notifications::AppNetChanged.observe({this, [this] { requestMyHospital(); }});
}

void UQGHHospitalListView::layoutSubviews()
{
    m_tableView->setFrame(bounds().adjusted(0, BarHeight, 0, 0));
}

void UQGHHospitalListView::layoutTabView()
{
    layoutSubviews();
    m_tableView->setBackgroundColor(Theme::Background);
    m_tableView->sectionCount = [] { return SectionCount; };
    m_tableView->rowCount = [this](int section) { return rowCount(section); };
    m_tableView->rowFor = [this](RowIndex index) { return rowFor(index); };
    m_tableView->heightFor = [](RowIndex index) {
        return index.section == Banner ? TopBanner::CarouselHeight : UQGHHospitalCell::Height;
    };
    m_tableView->headerHeightFor = [this](int section) {
        return section == CurrentHospital && currentHispital ? CurrentHospitalHeading::Height : 0;
    };
    m_tableView->headerFor = [this](int) { return m_tableView->reuse<CurrentHospitalHeading>(); };
    m_tableView->footerHeightFor = [this](int section) {
        return section == CurrentHospital && currentHispital && !hospitals.items().isEmpty()
                   ? CurrentHospitalGap
                   : 0;
    };
    m_tableView->canSelect = [](RowIndex index) { return index.section != Banner; };
    m_tableView->onSelect = {this, &UQGHHospitalListView::didSelectRow};
}

int UQGHHospitalListView::rowCount(int section) const
{
    if (section == Banner)
        return bigActArray.isEmpty() ? 0 : 1;
    if (section == CurrentHospital)
        return currentHispital ? 1 : 0;
    return int(hospitals.items().size());
}

View* UQGHHospitalListView::rowFor(RowIndex index)
{
    if (index.section == Banner) {
        auto* banner = m_tableView->reuse<UQHomeTopBannerNewCell>();
        banner->reloadate(bigActArray);
        return banner;
    }
    auto* cell = m_tableView->reuse<UQGHHospitalCell>();
    cell->updateByData(hospitalAt(index));
    return cell;
}

const UQGHHospitalListModel& UQGHHospitalListView::hospitalAt(RowIndex index) const
{
    return index.section == CurrentHospital ? *currentHispital : hospitals.items()[index.row];
}

void UQGHHospitalListView::didSelectRow(RowIndex index)
{
    const UQGHHospitalListModel hospital = hospitalAt(index);
    if (!hospital.click_url.isEmpty())
        PublicConfig::requestByUrl(hospital.click_url);
    openBookingHospital(hospital);
}

void UQGHHospitalListView::showSegments(const QString& city)
{
    uqCommonSegmentView->reFresh({city, UQGHOrderSelectView::OrderTitle, "筛选"});
}

void UQGHHospitalListView::segmentDidClick(int segment)
{
    if (segment == CitySegment)
        selectCicy();
    else if (segment == OrderSegment)
        (new UQGHOrderSelectView)->present();
    else
        (new UQGHFilterSelectView(levelOption, {this, &UQGHHospitalListView::filterDidSelected}))->present();
}

void UQGHHospitalListView::selectCicy()
{
    Window::current().present(routes::make(routes::BookingCity{cities}));
}

void UQGHHospitalListView::cityChosen(const QString& provinceCode, const QString& cityCode,
                                      const QString& cityName)
{
    selectProvCode = provinceCode;
    selectCityCode = cityCode;
    showSegments(cityName);
    setLeftTitleCity(cityName);
    hospitals.restart();
}

void UQGHHospitalListView::filterDidSelected(int option)
{
    levelOption = option;
    hospitals.restart();
}

void UQGHHospitalListView::requestFirst()
{
    requestBanner();
    cities->requestCityList();
    cities->doSelctCity(UQLocationService::instanceService().locationCity());
    requestMyHospital();
}

void UQGHHospitalListView::refreshView()
{
    hospitals.refresh();
    m_tableView->scrollToTop(false);
    requestMyHospital();
}

void UQGHHospitalListView::requestHospital(const PageRequest& page, OnRecords<UQGHHospitalListModel> success,
                                           OnError failure)
{
    listFailed = false;
    UQHTTPRequest::getGHHospitallistByprov_code(
        selectProvCode, selectCityCode, UQGHOrderSelectView::OrderCode,
        UQGHFilterSelectView::levelCode(levelOption), page.size, page.number, success, failure);
}

void UQGHHospitalListView::requestFailed()
{
    listFailed = true;
    // The hospital that the user is in stays within reach.
    if (!currentHispital)
        HospitalPagesView::requestFailed();
}

void UQGHHospitalListView::reLoadView()
{
    HospitalPagesView::reLoadView();
    // What failed with the list is asked for again with it.
    if (bannerFailed)
        requestBanner();
    if (myHospitalFailed)
        requestMyHospital();
}

void UQGHHospitalListView::requestBanner()
{
    bannerFailed = false;
    const auto arrived = [this](const QList<HomePageBannerItem>& banners) {
        bigActArray = banners;
        if (bigActArray.isEmpty())
            Analytics::event("homeBigActivityNome", "首页大活动请求接口无数据");
        m_tableView->reloadData();
    };
    const auto failed = [this] {
        bannerFailed = true;
        Analytics::event("homeBigActivityFialse", "首页大活动请求接口失败");
    };
    HTTPRequest::getHomeBigActivity({this, arrived}, {this, failed});
}

void UQGHHospitalListView::requestMyHospital()
{
    // An answer that comes after the phone has left that Wi-Fi, or after a newer question, is dropped.
    const QObject* request = myHospitalRequest.renew();
    myHospitalFailed = false;
    if (shell::network().status() != NetworkState::HospitalWifi)
        return showMyHospital({});
    UQHTTPRequest::getGHCurentHospital(
        {request, [this](const std::optional<UQGHHospitalListModel>& hospital) { showMyHospital(hospital); }},
        {request, [this] {
             myHospitalFailed = true;
             showMyHospital({});
         }});
}

void UQGHHospitalListView::showMyHospital(const std::optional<UQGHHospitalListModel>& hospital)
{
    currentHispital = hospital;
    if (currentHispital)
        clearFilaseView();
    hospitals.setEmptyText(currentHispital ? "" : NoHospitalsText);
    hospitals.itemsChanged();
    // Without the hospital that stood in for it, a list that failed says so and offers to retry.
    if (!currentHispital && listFailed)
        HospitalPagesView::requestFailed();
}

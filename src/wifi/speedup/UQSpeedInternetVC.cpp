#include "wifi/speedup/UQSpeedInternetVC.h"

#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "Common/shell/Services.h"
#include "api/HomeCalls.h"
#include "platform/core/UserDefaults.h"
#include "platform/scroll/ListView.h"
#include "routes/PointsRoutes.h"
#include "routes/WebRoutes.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"
#include "wifi/speedup/SpeedInternetCells.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr auto NewMarksKey = "UQSpeedInternetVCShowNewTip";
enum Section { Services, Sponsors, SectionCount };

constexpr qreal TextInset = 20;
constexpr qreal TextWidth = W - 2 * TextInset;
constexpr qreal ButtonInset = 48;
constexpr qreal ButtonWidth = W - 2 * ButtonInset;
constexpr qreal ButtonHeight = 44;
constexpr qreal ButtonRadius = 8;

/// The page shown away from a partner hospital.
constexpr Frame OutsidePictureFrame{(W - 260) / 2, 48, 260, 190};
constexpr qreal OutsideTitleTop = 262;
constexpr qreal OutsideTitleHeight = 26;
constexpr qreal OutsideTextTop = 296;
constexpr qreal OutsideTextHeight = 52;
constexpr qreal OutsideTextSpacing = 7;
constexpr qreal EarnPointsTop = 388;
constexpr qreal HospitalsTop = 446;

/// The explanation of how to go online, over the whole screen.
constexpr qreal ExampleTitleTop = 40;
constexpr qreal ExampleTitleHeight = 28;
constexpr qreal ExampleStepsTop = 72;
constexpr qreal ExampleStepsHeight = 504;
constexpr qreal ExampleButtonTop = 592;

bool isAtHospital()
{
    return longOf(ZVCommonTool::getAPModel().ap_sn) != 0;
}

bool shouldShowNewTipForTitle(const QString& title)
{
    return !title.isEmpty() && QString("院内检查").contains(title)
           && getBoolValueForKey(UserDefaults::value(NewMarksKey), title, true);
}

void didNotShowedTipForTitle(const QString& title)
{
    QJsonObject marks = UserDefaults::value(NewMarksKey).toObject();
    marks[title] = false;
    UserDefaults::set(NewMarksKey, marks);
}

} // namespace

void UQSpeedInternetVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle(isSpeedUp ? "加速上网" : "就医助手");
    layoutTable();
    if (!isSpeedUp) {
        tableView->setBackgroundColor(Theme::GroupedBackground);
        requestServices(UQHomeRequest::getSeeDoctorInfo);
    } else if (isAtHospital()) {
        requestForAds();
    } else {
        initOutsideHospitalView();
    }
}

void UQSpeedInternetVC::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    if (!isSpeedUp || !isAtHospital())
        return;
    if (outsideHospitalView)
        outsideHospitalView->hide();
    requestServices(UQHomeRequest::getSpeedInternetInfo);
}

void UQSpeedInternetVC::goBack()
{
    if (internetExampleView)
        hiddenExample();
    else
        ZVSuperViewController::goBack();
}

void UQSpeedInternetVC::layoutTable()
{
    tableView = add<ListView>(Screen::BelowNavBar);
    tableView->showsSeparators = false;
    tableView->sectionCount = [] { return SectionCount; };
    tableView->rowCount = [this](int section) {
        return int(section == Services ? datas.size() : ads.size());
    };
    tableView->heightFor = [](RowIndex index) {
        return index.section == Services ? SpeedInternetCell::Height : SpeedInternetAdsCell::Height;
    };
    tableView->headerHeightFor = [this](int section) {
        return section == Sponsors && !ads.isEmpty() ? SpeedInternetAdsHeaderView::Height : 0;
    };
    tableView->headerFor = [this](int) { return tableView->reuse<SpeedInternetAdsHeaderView>(); };
    tableView->rowFor = [this](RowIndex index) { return rowAt(index); };
    tableView->onSelect = {this, &UQSpeedInternetVC::select};
}

void UQSpeedInternetVC::initOutsideHospitalView()
{
    outsideHospitalView = add<View>(Screen::BelowNavBar);
    View& view = *outsideHospitalView;
    view.setBackgroundColor(Qt::white);
    view.add<ImageView>(OutsidePictureFrame, "speed_up_outside");
    view.add<Label>({TextInset, OutsideTitleTop, TextWidth, OutsideTitleHeight},
                    "您还没有连接合作医院的Wi-Fi", Theme::PageTitle);
    view.add<Label>({TextInset, OutsideTextTop, TextWidth, OutsideTextHeight},
                    "在合作医院内可以免费上网，\n还能用积分兑换加速卡，看视频更流畅。",
                    TextStyle{.size = Theme::BodySize,
                              .color = Theme::SecondaryText,
                              .align = Qt::AlignHCenter,
                              .lines = 0,
                              .lineSpacing = OutsideTextSpacing});

    view.add<Button>({ButtonInset, EarnPointsTop, ButtonWidth, ButtonHeight}, "去赚积分",
                     TextStyle{.size = Theme::HeadingSize, .color = Qt::white})
        ->filled(Theme::Blue, ButtonRadius)
        ->setOnTap({this, [] { routes::push(routes::EarnPoints{}); }});
    view.add<Button>({ButtonInset, HospitalsTop, ButtonWidth, ButtonHeight}, "查看医院名单",
                     TextStyle{.size = Theme::HeadingSize, .color = Theme::Blue})
        ->outlined(Theme::Blue, ButtonRadius)
        ->setOnTap({this, [] { routes::push(routes::SpeedUpHospitals{}); }});

    setRightBy("上网说明", {this, &UQSpeedInternetVC::example})->setTextStyle({.size = Theme::BodySize});
}

void UQSpeedInternetVC::example()
{
    internetExampleView = add<View>(Screen::Bounds);
    View& view = *internetExampleView;
    view.setBackgroundColor(Theme::PaleBackground);
    view.add<Label>({TextInset, ExampleTitleTop, TextWidth, ExampleTitleHeight}, "如何在医院上网",
                    TextStyle{.size = Theme::DisplaySize, .bold = true, .align = Qt::AlignHCenter});
    view.add<ImageView>({0, ExampleStepsTop, W, ExampleStepsHeight}, "online_steps");
    view.add<Button>({ButtonInset, ExampleButtonTop, ButtonWidth, ButtonHeight}, "我知道了",
                     TextStyle{.size = Theme::HeadingSize, .color = Qt::white})
        ->filled(Theme::Blue, ButtonRadius)
        ->setOnTap({this, &UQSpeedInternetVC::hiddenExample});
}

void UQSpeedInternetVC::hiddenExample()
{
    if (View* view = std::exchange(internetExampleView, nullptr))
        view->removeFromSuperview();
}

void UQSpeedInternetVC::requestServices(ServicesCall call)
{
    showLoadingView();
    const auto answered = [this](const QList<UQServiceModel>& services) {
        removeLoadingView();
        datas = services;
        tableView->reloadData();
    };
    const auto failed = [this](const RequestError& error) {
        removeLoadingView();
        showError(error.message(), this);
    };
    call({this, answered}, {this, failed});
}

void UQSpeedInternetVC::requestForAds()
{
    const auto answered = [this](const QList<HomePageBannerItem>& banners) {
        ads = banners;
        tableView->reloadData();
    };
    UQHomeRequest::getSpeedInternetAdsInfo({this, answered}, {});
}

View* UQSpeedInternetVC::rowAt(RowIndex index)
{
    if (index.section == Sponsors) {
        auto* cell = tableView->reuse<SpeedInternetAdsCell>();
        cell->show(ads[index.row].img_url, ads[index.row].cat_title);
        return cell;
    }
    auto* cell = tableView->reuse<SpeedInternetCell>();
    cell->show(datas[index.row], shouldShowNewTipForTitle(datas[index.row].title));
    return cell;
}

void UQSpeedInternetVC::select(RowIndex index)
{
    if (index.section == Sponsors)
        return routes::push(routes::Web{.url = ads[index.row].wap_url, .needHideShare = true});

    const UQServiceModel service = datas[index.row];
    shell::services().btnClick(service);
    if (shouldShowNewTipForTitle(service.title)) {
        didNotShowedTipForTitle(service.title);
        tableView->reloadData();
    }
}

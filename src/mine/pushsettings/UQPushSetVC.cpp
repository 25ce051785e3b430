#include "mine/pushsettings/UQPushSetVC.h"

#include "Common/shell/Push.h"
#include "api/PushMessageCalls.h"
#include "mine/pushsettings/UQPushCell.h"
#include "platform/clients/PushClient.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Switch.h"
#include "platform/device/LifeCycle.h"
#include "platform/scroll/ListView.h"
#include "services/SystemSettings.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr QColor PageBackground{240, 239, 244};
constexpr qreal GuideHeight = 153;
constexpr QSizeF GuideButtonSize{108, 46};
constexpr qreal GuideButtonGap = 30;
constexpr QColor GuideButtonColor{0x33, 0xa0, 0xe2};
constexpr auto RecommendationTopic = "open_jpush";

enum Row { Recommendation = 0, MedicalServices = 1 };

/// Only the daily recommendation is offered; the medical-service notices keep their state and their call
/// for a second row.
constexpr int ShownRows = 1;

} // namespace

void UQPushSetVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("推送设置");
    layoutTable();
    Device::EnteredForeground.observe({this, &UQPushSetVC::layoutTable});
}

void UQPushSetVC::layoutTable()
{
    if (PublicConfig::remoteNotificationHasOpen()) {
        if (!m_tableView) {
            m_tableView = add<ListView>(Screen::BelowNavBar);
            m_tableView->setBackgroundColor(PageBackground);
            m_tableView->showsSeparators = false;
            m_tableView->rowHeight = UQPushCell::Height;
            m_tableView->rowCount = [](int) { return ShownRows; };
            m_tableView->rowFor = [this](RowIndex index) { return rowAt(index); };
            m_tableView->canSelect = [](RowIndex) { return false; };
        }
        delete std::exchange(scrollView, nullptr);
        return layoutNoData();
    }
    delete std::exchange(m_tableView, nullptr);
    if (scrollView)
        return;
    scrollView = add<ScrollView>(Screen::BelowNavBar);
    scrollView->setBackgroundColor(PageBackground);
    scrollView->add<ImageView>({0, 0, Screen::Width, GuideHeight}, Picture("iOS8newMessageRemind"));
    scrollView
        ->add<Button>(
            {{(Screen::Width - GuideButtonSize.width()) / 2, GuideHeight + GuideButtonGap}, GuideButtonSize},
            "点这里设置", TextStyle{.size = Theme::LeadSize, .color = Qt::white})
        ->filled(GuideButtonColor)
        ->setOnTap({this, [] { PublicConfig::openRemoteNotification(); }});
    scrollView->setContentHeight(GuideHeight + GuideButtonGap + GuideButtonSize.height());
}

void UQPushSetVC::layoutNoData()
{
    const QPointer<Hud> loading = showLoading({}, this);
    HTTPRequest::getUserPushState({this,
                                   [this, loading](const PushState& state) {
                                       if (loading)
                                           loading->dismiss();
                                       showState(state);
                                   }},
                                  {this, [loading](const RequestError&) {
                                       if (loading)
                                           loading->dismiss();
                                       toastInCenter("获取状态失败");
                                   }});
}

void UQPushSetVC::showState(const PushState& state)
{
    if (state.serviceClosed)
        return toastInCenter("推送服务已关闭");
    jpush_recommend = state.recommendation;
    jpush_all = state.medicalServices;
    shell::push().setJpush_hospital(jpush_all ? HospitalPush::On : HospitalPush::Off);
    if (m_tableView)
        m_tableView->reloadData();
}

View* UQPushSetVC::rowAt(RowIndex index)
{
    auto* cell = m_tableView->reuse<UQPushCell>();
    cell->setContentTitle(index.row == Recommendation ? "每日推荐提醒" : "涉医服务相关通知");
    cell->setSwitchOnOrClose = {this, &UQPushSetVC::setSwitchOnOrClose};
    cell->setSwithIson(index.row == Recommendation ? jpush_recommend : jpush_all, index.row);
    return cell;
}

void UQPushSetVC::setSwitchOnOrClose(int row, Switch* uiSwitch)
{
    const bool on = uiSwitch->isOn();
    const QString isOpen = on ? "1" : "0";
    bool& state = row == Recommendation ? jpush_recommend : jpush_all;
    state = on;
    const QPointer<Hud> loading = showLoading("努力加载中...", this);
    const QPointer<Switch> shown = uiSwitch;
    HTTPRequest::setPushStateIs_open(isOpen, row == Recommendation ? "1" : "0",
                                     {this,
                                      [loading, row, on] {
                                          if (loading)
                                              loading->dismiss();
                                          if (row != Recommendation)
                                              return shell::push().setJpush_hospital(on ? HospitalPush::On
                                                                                        : HospitalPush::Off);
                                          if (on)
                                              PushClient::subscribe(RecommendationTopic, {});
                                          else
                                              PushClient::unsubscribe(RecommendationTopic, {});
                                      }},
                                     {this, [this, loading, row, on, shown](const RequestError&) {
                                          if (loading)
                                              loading->dismiss();
                                          toastInCenter("设置失败");
                                          (row == Recommendation ? jpush_recommend : jpush_all) = !on;
                                          if (shown)
                                              shown->setOn(!on, true);
                                      }});
}

#include "tools/pedometer/PedometerController.h"

#include "Common/Notifications.h"
#include "Common/http/Address.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/time/OncePerDay.h"
#include "platform/controls/ImageView.h"
#include "routes/WebRoutes.h"
#include "services/LoginGate.h"
#include "share/UQShareView.h"
#include "tools/pedometer/PedometerStep.h"
#include "ui/helpers/ViewTools.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr int Today = 0;
constexpr int Yesterday = -1;
constexpr qreal W = Screen::Width;
constexpr qreal BottomHeight = 138;
constexpr qreal Edge = 10;
constexpr QSizeF ClaimSize{140, 28};
constexpr QSizeF YesterdaySize{150, 25};
constexpr qreal TodayHeight = 55;
constexpr qreal TodayBottomGap = 56;
constexpr qreal RunnerTop = 32;
constexpr QColor ClaimedGround{0xf0, 0xf0, 0xf0};
constexpr QColor LineColor = Theme::LightLine;
constexpr QSizeF CardSize{375, 574};
constexpr Frame CardStepsFrame{107, 244, 160, 40};
constexpr char RedDotKey[] = "Pedometer";

/// The count large in one colour, then 步 small in another.
QList<Label::Piece> stepText(int count, qreal numberSize, qreal unitSize, const QColor& numberColor,
                             const QColor& unitColor)
{
    return {{QString::number(count), {.size = numberSize, .color = numberColor}},
            {"步", {.size = unitSize, .color = unitColor}}};
}

QString claimedText(double amount)
{
    return QString("已成功领取%1健康金").arg(amount, 0, 'f', 2);
}

} // namespace

void PedometerController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("天天运动");
    updateRedMsg();
    setupUI();
    startGetStepToday();
    Notifications::ShareResult.observe({this, &PedometerController::didReceiveShareData});
    if (!ZVUser_Info::hasLogin())
        askToLogIn();
    Notifications::LoginStatusChange.observe({this, &PedometerController::userStatusChanged});
}

void PedometerController::viewDidDisappear()
{
    ZVSuperViewController::viewDidDisappear();
    // A share that is answered while another page is in front was that page's.
    awaitsShare = false;
}

void PedometerController::askToLogIn()
{
    btnWithdraw->setTitle("登录就能领奖金");
    btnWithdraw->setEnabled(true);
}

void PedometerController::setupUI()
{
    addBottomView();
    addTopView();
}

void PedometerController::addBottomView()
{
    bottomView = add<View>({0, Screen::Height - BottomHeight, W, BottomHeight});
    bottomView->setBackgroundColor(Qt::white);
    bottomView->add<Hairline>({0, 0, W, 1}, LineColor);
    const TextStyle caption{.size = Theme::CaptionSize, .color = Theme::SecondaryText};
    bottomView->add<Label>({Edge, Edge, 100, 15}, "昨天奖励", caption);
    auto* share =
        bottomView->add<Button>({W - Edge - 20, Edge, 20, 25}, Picture("icon_pedmeter_fenxiang"), "分享");
    share->setOnTap({this, &PedometerController::rightBtnClick});
    auto* withdraw = bottomView->add<Label>(
        {0, BottomHeight - 15 - 15, W, 15}, "健康金可提现",
        TextStyle{.size = Theme::CaptionSize, .color = Theme::SecondaryText, .align = Qt::AlignCenter});
    btnWithdraw =
        bottomView
            ->add<Button>({(W - ClaimSize.width()) / 2, withdraw->top() - 8 - ClaimSize.height(),
                           ClaimSize.width(), ClaimSize.height()},
                          "没有数据",
                          TextStyle{.size = Theme::BodySize, .color = Theme::Blue, .minimumSize = 9})
            ->outlined(Theme::Blue, ClaimSize.height() / 2, 1);
    btnWithdraw->setInsets({6, 0, 6, 0});
    btnWithdraw->setEnabled(false);
    btnWithdraw->setOnTap({this, &PedometerController::buttonOnClickDraw});
    lblYesterMeter = bottomView->add<Label>({(W - YesterdaySize.width()) / 2,
                                             btnWithdraw->top() - 7 - YesterdaySize.height(),
                                             YesterdaySize.width(), YesterdaySize.height()},
                                            "0步", TextStyle{.color = Theme::Text, .align = Qt::AlignCenter});
}

void PedometerController::addTopView()
{
    const qreal height = Screen::Height - Screen::NavBarHeight - BottomHeight;
    auto* topView = add<View>({0, Screen::NavBarHeight, W, height});
    const qreal runnerHeight = Screen::Height - Screen::NavBarHeight - 310;
    const qreal runnerWidth = (Screen::Height - Screen::NavBarHeight - 322) * 0.693;
    topView->add<ImageView>({(W - runnerWidth) / 2, RunnerTop, runnerWidth, runnerHeight}, "ren");
    auto* rule = topView
                     ->add<Button>({W - Edge - 31.5, Edge, 31.5, 15}, "规则",
                                   TextStyle{.size = Theme::TinySize, .color = Theme::Blue})
                     ->outlined(Theme::Blue, 7.5, 1);
    rule->setOnTap({this, &PedometerController::buttonOnClickRule});
    lblTodayMeter = topView->add<Label>({0, height - TodayBottomGap - TodayHeight, W, TodayHeight}, "0步",
                                        TextStyle{.color = Theme::SecondaryText, .align = Qt::AlignCenter});
}

void PedometerController::updateRedMsg()
{
    if (!ZVUser_Info::hasLogin())
        return;
    OncePerDay::setTodayIsShowPrompt(RedDotKey);
    ZVUser_Info::getUserInfo().setPedometerRedIsVisble(false);
}

void PedometerController::userStatusChanged()
{
    // Whatever was under way was the previous user's.
    reward.drop();
    myPedometerData = {};
    awaitsShare = false;
    if (!ZVUser_Info::hasLogin()) {
        hideAllHuds(this);
        bottomView->setBackgroundColor(Qt::white);
        return askToLogIn();
    }
    startGetStepYesterDay();
    updateRedMsg();
}

void PedometerController::startGetStepToday()
{
    // The read is tried all the same, and tells why it failed, once the first notice has gone.
    const bool hasStore = PedometerStep::isAvailableHealthDevice();
    if (!hasStore)
        showError("该设备不支持HealthKit", this);
    const auto counted = [this](int steps) {
        todayStep = steps;
        lblTodayMeter->setPieces(stepText(steps, 55, Theme::BodySize, Theme::Blue, Theme::SecondaryText));
        startGetStepYesterDay();
    };
    const auto failed = [this, hasStore] {
        const Action tell{this, [this] { showError("获取步数权限失败", this); }};
        if (hasStore)
            return tell();
        noticeTimer.start(MessageLifetime, tell);
    };
    PedometerStep::getAuthorDay(Today, {this, counted}, {this, failed});
}

void PedometerController::startGetStepYesterDay()
{
    if (!PedometerStep::isAvailableHealthDevice())
        return;
    // A day that cannot be read is not sent as no steps.
    const auto counted = [this](int steps) {
        lblYesterMeter->setPieces(stepText(steps, 25, Theme::BodySize, Theme::Text, Theme::Text));
        yesterDayStep = steps;
        if (ZVUser_Info::hasLogin())
            getPedometerDailyData();
    };
    PedometerStep::getAuthorDay(Yesterday, {this, counted}, {});
}

void PedometerController::getPedometerDailyData()
{
    if (!yesterDayStep)
        return showError("数据错误", this);
    const auto failed = [this](const RequestError& error) {
        showError(error.isRefusal() ? error.errorMsg : error.message(), this);
    };
    const QObject* request = reward.renew();
    PedometerRequest::getDailySportInfoRequestStepNum(
        *yesterDayStep, {request, [this](const PedometerModel& got) { showReward(got); }}, {request, failed});
}

void PedometerController::showReward(const PedometerModel& got)
{
    myPedometerData = got;
    switch (got.receive) {
    case PedometerModel::NotEarned:
        btnWithdraw->setTitle("走1000步就能获得奖金噢");
        btnWithdraw->setEnabled(false);
        break;
    case PedometerModel::ReadyToReceive:
        btnWithdraw->setTitle("立即去领取健康金");
        btnWithdraw->setEnabled(true);
        break;
    case PedometerModel::Received:
        btnWithdraw->setTitle(claimedText(got.amount.toDouble()));
        btnWithdraw->setEnabled(false);
        bottomView->setBackgroundColor(ClaimedGround);
        break;
    default:
        break;
    }
}

void PedometerController::buttonOnClickDraw()
{
    // After a login the page refreshes itself; the tap is not repeated.
    PublicConfig::authenticateRun({this, &PedometerController::getPedometerMoneyData});
}

void PedometerController::getPedometerMoneyData()
{
    if (!yesterDayStep)
        return showError("数据错误", this);
    showLoading(QString(), this);
    const QObject* request = reward.renew();
    PedometerRequest::getDailySportAmountRequestStepNum(
        *yesterDayStep, myPedometerData, {request, [this](double amount) { claimed(amount); }},
        {request, [this](const RequestError& error) { claimFailed(error); }});
}

void PedometerController::claimed(double amount)
{
    hideAllHuds(this);
    const QString text = claimedText(amount);
    btnWithdraw->setTitle(text);
    btnWithdraw->setEnabled(false);
    showSuccess(text, this);
    bottomView->setBackgroundColor(ClaimedGround);
    ZVUser_Info::getUserInfo().setPedometerRedIsVisble(false);
}

void PedometerController::claimFailed(const RequestError& error)
{
    hideAllHuds(this);
    if (!error.isRefusal())
        return showError(error.message(), this);
    btnWithdraw->setTitle(error.errorMsg);
    if (error.refusedWith(PedometerRequest::ClaimClosed))
        btnWithdraw->setEnabled(false);
    else
        showError(error.errorMsg, this);
}

void PedometerController::buttonOnClickRule()
{
    routes::push(routes::Web{.url = Address::make(Base::H5, "health_info2.html",
                                                  {{"id", "30102"}, {"platform_os", "null"}}),
                             .needHideShare = true},
                 navigationController());
}

QImage PedometerController::shareCard(int steps)
{
    ImageView card({{0, 0}, CardSize}, "sharerunoriginal");
    auto* label =
        card.add<Label>(CardStepsFrame, QString(),
                        TextStyle{.size = Theme::TitleSize, .color = Qt::black, .align = Qt::AlignCenter});
    label->setPieces(stepText(steps, 28, 18, Theme::Red, Qt::black));
    return snapshotOf(&card, 2);
}

void PedometerController::rightBtnClick()
{
    PublicConfig::authenticateRun({this, [this] {
                                       auto* sheet = UQShareView::showInView(this, shareCard(todayStep));
                                       sheet->centrTitleLabel->setText("分享最多可得0.8健康金");
                                       sheet->centrTitleLabel->setTextStyle({.size = Theme::CaptionSize,
                                                                             .color = Theme::SecondaryText,
                                                                             .align = Qt::AlignCenter});
                                       // The clients' answers do not say who asked: only a share begun
                                       // here earns the reward.
                                       sheet->onChosen = {this, [this, share = sheet->onChosen](int target) {
                                                              awaitsShare = true;
                                                              share(target);
                                                          }};
                                   }});
}

void PedometerController::didReceiveShareData(bool succeeded)
{
    if (!std::exchange(awaitsShare, false))
        return;
    if (!succeeded)
        return toast("分享失败!");
    const auto rewarded = [] { toast("分享获取健康金成功"); };
    PedometerRequest::shareSportTaskSuccess({this, rewarded}, {});
}

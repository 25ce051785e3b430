#include "home/services/ServiceRouting.h"

#include "Common/http/DirectRequests.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "Common/shell/Reminders.h"
#include "api/HospitalCalls.h"
#include "guide/MedicalGuideService.h"
#include "models/UQServiceModel.h"
#include "platform/clients/Analytics.h"
#include "platform/clients/IndoorMap.h"
#include "platform/controls/Alert.h"
#include "platform/pages/Window.h"
#include "routes/BookingRoutes.h"
#include "routes/CirclesRoutes.h"
#include "routes/GuideRoutes.h"
#include "routes/HomeRoutes.h"
#include "routes/InfoRoutes.h"
#include "routes/LiveRoutes.h"
#include "routes/MallRoutes.h"
#include "routes/PlansRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/QaRoutes.h"
#include "routes/RecordsRoutes.h"
#include "routes/RemindersRoutes.h"
#include "routes/ToolsRoutes.h"
#include "routes/VideoRoutes.h"
#include "routes/WebRoutes.h"
#include "routes/WifiRoutes.h"
#include "services/LoginGate.h"
#include "services/PageJumps.h"
#include "services/PublicStatistics.h"
#include "ui/overlays/Messages.h"
#include "ui/page/XXNavigationController.h"

namespace {

using Entry = UQServiceModel;

constexpr int ToolCategoryType = 1;
constexpr int CouponGoods = 1;

template <class Route>
void openPlain(const Entry&)
{
    routes::push(Route{});
}

void openTitledWebPage(const Entry& entry)
{
    if (!entry.H5Url.isEmpty())
        routes::push(routes::Web{.url = entry.H5Url, .title = entry.title, .needHideShare = true});
}

void openWebPage(const Entry& entry)
{
    if (entry.title.contains("预产期"))
        Analytics::event("ycqjsrkdj", "“预产期计算”入口点击量");
    routes::push(routes::Web{.url = entry.H5Url, .needHideShare = true});
}

void openDepartments(const Entry& entry)
{
    routes::push(routes::BookingDepartments{.station_id = entry.station_id});
}

void openIndoorMap(const Entry& entry)
{
    Window::current().present(new XXNavigationController(IndoorMap::makePage(int(entry.map_id))));
}

void openLiveTv(const Entry&)
{
    Analytics::event("sykzbdj", "看直播点击量");
    routes::push(routes::LiveTv{});
}

void openPcNetwork(const Entry& entry)
{
    if (intOf(entry.level) != 0)
        return routes::push(routes::ScanForPcNetwork{});

    const auto showLevel = [] {
        PublicConfig::authenticateRun({appLifetime(), [] { routes::push(routes::HealthTasks{}); }});
    };
    showAlert("扫一扫", "等级达到1级后才能使用哦~",
              {AlertAction::cancel("关闭"), {"查看等级", {appLifetime(), showLevel}}});
}

void openCircle(const Entry& entry)
{
    if (!entry.click_id.isEmpty())
        routes::push(routes::Circle{.typeId = longOf(entry.click_id)});
}

void openCoupons(const Entry&)
{
    routes::push(routes::ShopCategory{.goodsCategoryType = CouponGoods, .titleString = "卡券"});
}

void openMedicationReminders(const Entry&)
{
    const auto open = [](const QList<UQMedicinalModel>& reminders) {
        hideAllHuds();
        if (reminders.isEmpty())
            routes::push(routes::AddMedicationReminder{});
        else
            routes::push(routes::MedicationReminders{.plans = reminders});
    };
    const auto failed = [](const RequestError& error) {
        hideAllHuds();
        showError(error.message());
    };
    showLoadingGif();
    shell::reminders().getRemindList({appLifetime(), open}, {appLifetime(), failed});
}

void openEscortBookings(const Entry&)
{
    const auto open = [](const QString& address) {
        if (!address.isEmpty())
            PublicConfig::jumpNoneCodeWebView(address, "我的陪诊预约");
    };
    HTTPRequest::getNurseLoginAddressSuccess({appLifetime(), open}, {});
}

void openQuestions(const Entry&)
{
    if (ZVCommonTool::getAPModel().ap_sn == NoAccessPointSerial)
        Analytics::event("hzwdlbydj", "互助问答列表页（院外）点击量");
    else
        Analytics::event("hzwdlbydjh", "互助问答列表页（院内）点击量");
    routes::push(routes::Questions{.clickFrom = "0"});
}

void askQuestion(const Entry&)
{
    const auto showQuestion = [](const UQQuestionsAndAnswersMainModel& question) {
        routes::push(routes::Question{.id = question.Id, .clickFrom = "4", .showRightMoreBtn = true}, nullptr,
                     false);
    };
    PublicStatistics::clickEvent(StatisticsArea::Questions, "15");
    routes::push(routes::AskQuestion{.pubSuccessBlock = {appLifetime(), showQuestion}});
}

void openPointsMall(const Entry& entry)
{
    routes::push(routes::PointsMallWeb{.duibaURL = entry.H5Url});
}

void openPedometer(const Entry&)
{
    Analytics::event("Welfare_Task_Run_click", "福利社_任务_天天运动点击");
    routes::push(routes::Pedometer{});
}

void openHospitalGuide(const Entry&)
{
    MedicalGuideService::checkHospitalLocaiton();
}

enum class Gate {
    None,
    Login,           ///< a visitor gets the login page, and taps again afterwards
    LoginThenResume, ///< the target opens by itself after the login
};

struct Target {
    const char* code;
    Gate gate;
    void (*open)(const Entry&);
};

/// By the server's `native_id`, which is compared as text.
constexpr Target targets[] = {
    {"", Gate::None, openTitledWebPage},
    {"0", Gate::None, openWebPage},
    {"1", Gate::None, openDepartments},
    {"2", Gate::None, openIndoorMap},
    {"35", Gate::None, openLiveTv},
    {"38", Gate::Login, openPcNetwork},
    {"39", Gate::None, openPlain<routes::VideoChannel>},
    {"40", Gate::None, openCircle},
    {"41", Gate::Login, openCoupons},
    {"42", Gate::None, openPlain<routes::BookingHospitals>},
    {"43", Gate::Login, openMedicationReminders},
    {"44", Gate::None, openPlain<routes::SymptomEncyclopedia>},
    {"45", Gate::None, openPlain<routes::RecoveryPlans>},
    {"47", Gate::Login, openEscortBookings},
    {"48", Gate::None, openPlain<routes::Examinations>},
    {"49", Gate::None, openQuestions},
    {"50", Gate::Login, askQuestion},
    {"51", Gate::None, openPlain<routes::HealthTests>},
    {"52", Gate::None, openPlain<routes::HealthServices>},
    {"55", Gate::LoginThenResume, openPlain<routes::FetalMovement>},
    {"57", Gate::None, openPlain<routes::Bmi>},
    {"58", Gate::None, openPlain<routes::SpeedInternet>},
    {"63", Gate::Login, openPlain<routes::HealthTasks>},
    {"64", Gate::None, openPlain<routes::EarlyBird>},
    {"65", Gate::None, openPointsMall},
    {"66", Gate::None, openPlain<routes::AllModules>},
    {"67", Gate::None, openPedometer},
    {"68", Gate::None, openHospitalGuide},
    {"69", Gate::None, openPlain<routes::DoctorDirectory>},
    {"70", Gate::None, openPlain<routes::HealthyEating>},
};

void passGate(Gate gate, const Action& action)
{
    switch (gate) {
    case Gate::None:
        return action();
    case Gate::Login:
        return PublicConfig::authenticateRun(action);
    case Gate::LoginThenResume:
        return PublicConfig::authenticateRun(action, Action());
    }
}

} // namespace

void ServiceRouting::btnClick(const UQServiceModel& entry)
{
    if (entry.type == ToolCategoryType) {
        Analytics::event("Homepage_Exclusivetool_click", "首页专属工具点击量");
        return routes::push(routes::ToolCategory{.id = entry.categoryId, .title = entry.content});
    }

    PublicConfig::requestByUrl(entry.click_url);
    if (!entry.NativeId)
        return;
    for (const Target& target : targets) {
        if (*entry.NativeId == target.code)
            return passGate(target.gate, {appLifetime(), [open = target.open, entry] { open(entry); }});
    }
}

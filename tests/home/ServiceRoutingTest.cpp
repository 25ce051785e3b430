#include "CardTest.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/shell/Reminders.h"
#include "Common/shell/Services.h"
#include "models/UQServiceModel.h"
#include "platform/clients/Analytics.h"
#include "routes/AccountRoutes.h"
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

namespace {

struct StoredReminders : shell::Provides<shell::Reminders> {
    void getRemindList(Callback<const QList<UQMedicinalModel>&> success, OnError failure) override
    {
        fails ? failure(RequestError::refusal("提醒加载失败")) : success(list);
    }

    QList<UQMedicinalModel> list{{.ID = 1}};
    bool fails = false;
};

class ServiceEntries : public CardTest {
protected:
    static UQServiceModel entry(const QString& code)
    {
        UQServiceModel entry = UQServiceModel::from(QJsonObject{{"native_id", code},
                                                                {"title", "预产期计算"},
                                                                {"h5_url", "http://pages.test/tool"},
                                                                {"station_id", "1001"},
                                                                {"click_id", "12"}});
        entry.level = "2";
        return entry;
    }

    void click(const UQServiceModel& entry)
    {
        routes::mainNav()->popToRoot(false);
        shell::services().btnClick(entry);
        advance(1s);
    }

    void click(const QString& code) { click(entry(code)); }

    template <class Route>
    std::type_index page()
    {
        watch<Route>();
        return typeid(Route);
    }

    static std::type_index topRoute() { return routes::mainNav()->topPage()->route; }

    void answerGuide(const QString& relation)
    {
        const QJsonObject hospital{{"station_id", "1001"}, {"hos_type", relation}};
        sandbox.answer("treat/jiuyiHosList.json", sandbox::ok(QJsonObject{{"info", hospital}}));
    }
};

TEST_F(ServiceEntries, EveryCodeHasItsGateAndItsTarget)
{
    using namespace routes;
    enum Gate { Open, Login, LoginThenResume };
    const struct {
        QString code;
        Gate gate;
        std::type_index target;
        QString event;
    } table[] = {
        {"", Open, page<Web>()},
        {"0", Open, page<Web>(), "ycqjsrkdj"},
        {"1", Open, page<BookingDepartments>()},
        {"35", Open, page<LiveTv>(), "sykzbdj"},
        {"38", Login, page<ScanForPcNetwork>()},
        {"39", Open, page<VideoChannel>()},
        {"40", Open, page<Circle>()},
        {"41", Login, page<ShopCategory>()},
        {"42", Open, page<BookingHospitals>()},
        {"43", Login, page<MedicationReminders>()},
        {"44", Open, page<SymptomEncyclopedia>()},
        {"45", Open, page<RecoveryPlans>()},
        {"47", Login, page<Web>()},
        {"48", Open, page<Examinations>()},
        {"49", Open, page<Questions>(), "hzwdlbydj"},
        {"50", Login, page<AskQuestion>()},
        {"51", Open, page<HealthTests>()},
        {"52", Open, page<HealthServices>()},
        {"55", LoginThenResume, page<FetalMovement>()},
        {"57", Open, page<Bmi>()},
        {"58", Open, page<SpeedInternet>()},
        {"63", Login, page<HealthTasks>()},
        {"64", Open, page<EarlyBird>()},
        {"65", Open, page<PointsMallWeb>()},
        {"66", Open, page<AllModules>()},
        {"67", Open, page<Pedometer>(), "Welfare_Task_Run_click"},
        {"68", Open, page<HospitalGuide>()},
        {"69", Open, page<DoctorDirectory>()},
    };
    const StoredReminders reminders;
    const auto login = watch<PromptLogin>();
    answerGuide("1");

    for (const auto& row : table) {
        SCOPED_TRACE(row.code.toStdString());
        click(row.code);
        EXPECT_EQ(topRoute(), row.gate == Open ? row.target : typeid(PromptLogin));
        EXPECT_EQ(depth(), 1);
        if (row.gate != Open)
            EXPECT_EQ(bool(login->loginSuccess), row.gate == LoginThenResume);
        if (!row.event.isEmpty())
            EXPECT_EQ(Analytics::eventCount(row.event), 1);
    }
    logIn();
    for (const auto& row : table) {
        click(row.code);
        EXPECT_EQ(topRoute(), row.target) << row.code.toStdString();
    }

    for (const QString code : {"53", "54", "56", "36", "99", "01"}) {
        click(code);
        EXPECT_EQ(depth(), 0) << code.toStdString();
    }
    click("2");
    EXPECT_NE(window().frontPage(), window().rootPage());
}

TEST_F(ServiceEntries, TargetsAreOpenedWithTheEntrysData)
{
    const auto web = watch<routes::Web>();
    const auto departments = watch<routes::BookingDepartments>();
    const auto circle = watch<routes::Circle>();
    const auto ask = watch<routes::AskQuestion>();
    const auto question = watch<routes::Question>();
    logIn();

    click("");
    EXPECT_EQ(web->url, "http://pages.test/tool");
    EXPECT_EQ(web->title, "预产期计算");
    click("0");
    EXPECT_EQ(web->title, "");
    click("47");
    EXPECT_EQ(web->title, "我的陪诊预约");
    click("1");
    EXPECT_EQ(departments->station_id, "1001");
    click("40");
    EXPECT_EQ(circle->typeId, 12);
    click("50");
    ask->pubSuccessBlock(UQQuestionsAndAnswersMainModel{.Id = "77"});
    EXPECT_EQ(question->id, "77");

    watch<routes::Questions>();
    ZVCommonTool::getAPModel().ap_sn = "600057100001";
    click("49");
    EXPECT_EQ(Analytics::eventCount("hzwdlbydjh"), 1);
}

TEST_F(ServiceEntries, AnEntryWithoutItsDataOpensNothing)
{
    UQServiceModel noCode = entry("");
    noCode.NativeId.reset();
    for (const UQServiceModel& lacking : {noCode, UQServiceModel::from(QJsonObject{}),
                                          UQServiceModel::from(QJsonObject{{"native_id", "40"}})}) {
        click(lacking);
        EXPECT_EQ(depth(), 0);
    }
}

TEST_F(ServiceEntries, AClickIsReportedWithoutIdentityToStrangersAndThenRouted)
{
    watch<routes::Bmi>();
    logIn();
    sandbox.answer("count/click", sandbox::ok());
    UQServiceModel counted = entry("57");
    counted.click_url = sandbox.otherAddress() + "/count/click";

    click(counted);
    EXPECT_TRUE(opened<routes::Bmi>());
    EXPECT_EQ(sandbox.count("count/click"), 1);
    EXPECT_FALSE(sandbox.last("count/click").hasHeader("token"));
    EXPECT_FALSE(sandbox.last("count/click").hasHeader("uid"));

    counted.type = 1;
    click(counted);
    EXPECT_TRUE(opened<routes::ToolCategory>());
    EXPECT_EQ(sandbox.count("count/click"), 1);
}

TEST_F(ServiceEntries, TheEscortAddressIsNotAskedForOverTheLoginPage)
{
    open(routes::PromptLogin{});
    shell::services().btnClick(entry("47"));
    settle();
    EXPECT_EQ(sandbox.count("getLoginAddress.json"), 0);
}

TEST_F(ServiceEntries, ScanningTakesALevel)
{
    watch<routes::HealthTasks>();
    logIn();
    UQServiceModel scan = entry("38");
    scan.level.clear();

    click(scan);
    EXPECT_TRUE(shows("等级达到1级后才能使用哦~"));
    tap("关闭");
    EXPECT_EQ(depth(), 0);
    click(scan);
    tap("查看等级");
    EXPECT_TRUE(opened<routes::HealthTasks>());
}

TEST_F(ServiceEntries, RemindersAndTheGuideOpenWhatTheServersAnswerCallsFor)
{
    StoredReminders reminders;
    watch<routes::AddMedicationReminder>();
    watch<routes::CityGuide>();
    logIn();

    reminders.list = {};
    click("43");
    EXPECT_TRUE(opened<routes::AddMedicationReminder>());
    answerGuide("2");
    click("68");
    EXPECT_TRUE(opened<routes::CityGuide>());

    reminders.fails = true;
    click("43");
    EXPECT_TRUE(showsNow("提醒加载失败"));
    sandbox.answer("treat/jiuyiHosList.json", sandbox::refuse("暂无指南", "busy"));
    click("68");
    EXPECT_TRUE(showsNow("暂无指南"));
    EXPECT_FALSE(showsNow("努力加载中"));
    EXPECT_EQ(depth(), 0);
}

} // namespace

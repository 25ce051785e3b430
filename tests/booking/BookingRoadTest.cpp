#include "Common/Notifications.h"
#include "PagingTest.h"
#include "routes/AccountRoutes.h"
#include "routes/BookingRoutes.h"
#include "routes/CardsRoutes.h"

namespace {

const QString Confirm = "confirmSubcribe.html";
const QString Patients = "listHealthRecords.html";

QJsonArray patientsNamed(const QStringList& names)
{
    QJsonArray patients;
    for (const QString& name : names)
        patients += QJsonObject{{"id", "id-" + name}, {"name", name}};
    return patients;
}

class BookingRoad : public PagingTest {
protected:
    void openConfirmation()
    {
        open(routes::ConfirmBooking{
            .model = {.DisplayID = "2", .BookingTime = "08:20", .Nid = "100110100-20260318-2"}});
    }

    void createPatient(const QString& name)
    {
        ASSERT_TRUE(shows("请输入就诊人姓名"));
        type("请输入就诊人姓名", name);
        type("请输入身份证号", "33010620150601003X");
        type("用于接收预约短信", "13900139000");
        shot("new-patient");
        tap("保存");
        ASSERT_TRUE(shows("去医院支付"));
    }
};

TEST_F(BookingRoad, AVisitorLogsInBooksASlotAndFindsItGone)
{
    sandbox.addAccount();
    int announced = 0;
    Notifications::RequestMyNewRead.observe({&owner, [&] { ++announced; }});

    open(routes::BookingDepartments{"1001"});
    tap("外科");
    EXPECT_FALSE(showsNow("心血管内科"));
    shot("departments");
    tap("骨科");
    shot("doctors");
    tap("周一、周三、周五");
    shot("doctor-slots");
    tap("03-18 08:20");
    ASSERT_TRUE(opened<routes::PromptLogin>());
    logInBySms();
    ASSERT_TRUE(opened<routes::Doctor>());
    advance(3s);

    tap("03-18 08:20");
    EXPECT_TRUE(shows("2号(03-18 08:20)"));
    tap("张晓雯");
    tap("张德明");
    tap("初诊");
    tap("复诊");
    shot("confirm");
    tap("确认预约");

    const auto sent = sandbox.last(Confirm);
    EXPECT_EQ(sent["hao_code"], "100120200-20260318-2");
    EXPECT_EQ(sent["patient_id"], "2");
    EXPECT_EQ(sent["visit_type"], "2");
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(shows("恭喜您，预约成功"));
    const QJsonValue booking = sandbox.call("hos/guahao/mySubcribeList.html", sent.parameters)["result"][0];
    EXPECT_TRUE(shows(booking["pwd"].toString("no code")));
    EXPECT_TRUE(shows("骨科  专家门诊  2号"));
    shot("success");

    tap("排队叫号");
    EXPECT_TRUE(shows("杭州湖滨医院排队叫号"));
    back();
    back();
    tap("确认预约");
    EXPECT_TRUE(shows("该号源已被预约"));
    back();
    EXPECT_TRUE(shows("03-18 08:40"));
    EXPECT_FALSE(showsNow("03-18 08:20"));
    EXPECT_THAT(sandbox.unknownPaths(), testing::IsEmpty());
}

TEST_F(BookingRoad, AUserWithoutPatientsCreatesOneAndBooksForThem)
{
    const QString userId = logIn("13900139000");
    openConfirmation();
    EXPECT_FALSE(canTap("确认预约"));
    tap("新建就诊人");
    createPatient("林小满");
    EXPECT_EQ(sandbox.last("createHealthRecord.html")["user_id"], userId);
    ASSERT_TRUE(shows("林小满"));
    shot("confirmation");
    EXPECT_FALSE(showsNow("33010620150601003X"));

    tap("确认预约");
    EXPECT_TRUE(shows("恭喜您，预约成功"));
    EXPECT_TRUE(shows("3301**********003X"));
    EXPECT_FALSE(showsNow("33010620150601003X"));
    shot("booked");
    EXPECT_EQ(sandbox.last(Confirm)["visit_type"], "1");
    EXPECT_EQ(sandbox.count("getQueueCallUrl.json"), 0);
    EXPECT_FALSE(showsNow("排队叫号"));

    tap("返回首页");
    EXPECT_EQ(depth(), 0);
}

TEST_F(BookingRoad, ANewPatientsIdentityNumberMustEndInItsCheckCharacter)
{
    logIn("13900139000");
    openConfirmation();
    tap("新建就诊人");
    ASSERT_TRUE(shows("请输入就诊人姓名"));
    type("请输入就诊人姓名", "林小满");
    type("请输入身份证号", "110105194912310021");
    type("用于接收预约短信", "13900139000");
    tap("保存");
    EXPECT_TRUE(shows("身份证号码有误"));
    shot("new-patient-wrong-number");

    type("110105194912310021", "11010519491231002x");
    tap("保存");
    EXPECT_TRUE(shows("去医院支付"));
    EXPECT_TRUE(shows("林小满"));
}

TEST_F(BookingRoad, AReloadedListNeverChangesWhoIsBooked)
{
    logIn();
    sandbox.answer(Confirm, sandbox::refuse("暂停预约"));
    sandbox.answer(Patients, sandbox::ok(patientsNamed({"赵一", "钱二"})));
    openConfirmation();
    tap("赵一");
    tap("钱二");

    sandbox.answer(Patients, sandbox::ok(patientsNamed({"钱二", "孙三", "赵一", "李四", "周五"})));
    tap("钱二");
    tap("新建就诊人");
    createPatient("林小满");
    tap("确认预约");
    EXPECT_TRUE(shows("钱二"));
    EXPECT_EQ(sandbox.last(Confirm)["patient_id"], "id-钱二");

    tap("钱二");
    EXPECT_TRUE(shows("周五"));
    EXPECT_FALSE(showsNow("新建就诊人"));
}

TEST_F(BookingRoad, ANewPatientIsChosenInPlaceOfTheFormerOne)
{
    logIn();
    openConfirmation();
    tap("张晓雯");
    tap("新建就诊人");
    createPatient("林小满");
    EXPECT_TRUE(shows("林小满"));
    EXPECT_FALSE(showsNow("张晓雯"));
}

TEST_F(BookingRoad, ASlowBookingIsSentOnceAndItsOutcomeShownAfterLeaving)
{
    logIn();
    openConfirmation();
    const QPoint button = rectOf("确认预约").center();
    sandbox.stall(Confirm);
    tap("确认预约");
    tap(button.x(), button.y());
    EXPECT_EQ(sandbox.count(Confirm), 1);

    back();
    sandbox.release();
    EXPECT_TRUE(shows("恭喜您，预约成功"));
}

TEST_F(BookingRoad, ABookingWhoseAnswerIsLostIsUnconfirmedAndLeadsToTheUsersBookings)
{
    logIn();
    openConfirmation();
    sandbox.dropReply(Confirm);
    tap("确认预约");
    EXPECT_TRUE(shows("预约未能确认"));
    EXPECT_TRUE(showsNow("请在“我的预约”中查看是否已预约成功\n以免重复预约"));
    shot("booking-unconfirmed");
    tap("查看我的预约");
    EXPECT_TRUE(opened<routes::MyBookings>());
    // The booking was made, and is the user's own.
    EXPECT_TRUE(shows("2026-03-18 08:20"));
    EXPECT_EQ(sandbox.count(Confirm), 1);
}

TEST_F(BookingRoad, TheSuccessPageWordsTheStatusThatTheServerReports)
{
    const std::pair<QString, QString> outcomes[] = {
        {"6", "恭喜您，预约成功"},      {"1", "恭喜您，预约成功"}, {"9", "正在为您预约，请耐心等待"},
        {"10", "预约失败，请重新预约"}, {"3", "已取消"},           {"7", "取消中"}};
    for (const auto& [status, words] : outcomes) {
        sandbox.answer("subcribeDetail.html", sandbox::ok(QJsonObject{{"status", status}}));
        open(routes::BookingSuccess{"1"});
        EXPECT_TRUE(shows(words));
        EXPECT_EQ(bool(showsNow("恭喜您")), words.startsWith("恭喜您"));
        back();
    }

    sandbox.answer("subcribeDetail.html", sandbox::refuse("预约不存在"));
    open(routes::BookingSuccess{"1"});
    EXPECT_TRUE(shows("预约不存在"));
    EXPECT_FALSE(showsNow("恭喜您"));
}

TEST_F(BookingRoad, TheSuccessPageLeadsToItsActivityAndArticlesThoughTheQueueCallFails)
{
    logIn();
    sandbox.fail("getQueueCallUrl.json");
    open(routes::BookingSuccess{.Nid = "101", .stationId = "1001"});
    EXPECT_FALSE(showsNow("排队叫号"));
    tap("活动");
    EXPECT_TRUE(opened<routes::CreditsExchange>());
    back();
    scrollTo("哪些检查需要空腹");
    shot("success-articles");
    tap("哪些检查需要空腹");
    EXPECT_TRUE(waitUntil([&] { return sandbox.count("pages/fasting") > 0; }));
}

TEST_F(BookingRoad, AHospitalWithoutDepartmentsSaysSoAndDoctorsComeByPages)
{
    open(routes::BookingDepartments{});
    EXPECT_TRUE(shows("暂时没有科室信息呢..."));
    shot("no-departments");

    open(routes::DepartmentDoctors{"1001101", "心血管内科"});
    sandbox.fail("getDoctorList.html");
    EXPECT_EQ(pullUpFor("getDoctorList.html"), "2");
    sandbox.restore();
    EXPECT_EQ(pullUpFor("getDoctorList.html"), "2");
    drag({187, 550}, {187, 100});
    EXPECT_FALSE(showsNow("上拉加载更多"));
}

} // namespace

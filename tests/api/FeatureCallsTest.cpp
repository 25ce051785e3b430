#include "Common/cache/DefaultsKeys.h"
#include "Common/cache/LocalData.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Network.h"
#include "Common/shell/Points.h"
#include "api/ActivityBannerCalls.h"
#include "api/AdSlotCalls.h"
#include "api/BookingCalls.h"
#include "api/EarlyBirdCalls.h"
#include "api/FavouriteArticleCalls.h"
#include "api/HealthCentreCalls.h"
#include "api/HealthInfoCalls.h"
#include "api/HomeCalls.h"
#include "api/HospitalCalls.h"
#include "api/LiveTvCalls.h"
#include "api/MedicalRecordCalls.h"
#include "api/MessageCentreCalls.h"
#include "api/ModuleCalls.h"
#include "api/ProfileCalls.h"
#include "api/PushMessageCalls.h"
#include "api/QuestionAnswerCalls.h"
#include "api/WalletCalls.h"
#include "models/HealthSearchRecords.h"
#include "models/HealthTaskList.h"
#include "platform/core/UserDefaults.h"
#include "support/SandboxTest.h"

namespace {

using sandbox::ok;
using sandbox::refuse;

class FeatureCalls : public SandboxTest {
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        ZVCommonTool::saveMac("AABBCCDDEEFF");
        ZVCommonTool::getAPModel().ap_sn = "300000000001";
        PublicConfig::setLastApsn("400000000002");
        answerAll(ok());
    }

    void answerAll(const sandbox::Reply& reply) { sandbox.answer(sandbox::Sandbox::everyPath, reply); }
    void logIn() { ZVUser_Info::getUserInfo().loadData(QJsonObject{{"userid", "7"}, {"token", "T"}}); }

    /// Makes a call against this reply and returns what success received, if it ran.
    template <class Value = QJsonValue, class Call>
    std::optional<Value> ask(const sandbox::Reply& reply, Call call)
    {
        std::optional<Value> received;
        error.reset();
        answerAll(reply);
        QObject caller;
        call({&caller, [&](const Value& value) { received = value; }}, failed);
        settle();
        return received;
    }

    std::optional<RequestError> error;
    const OnError failed{&owner, [this](const RequestError& reported) { error = reported; }};
};

TEST_F(FeatureCalls, AddressesKeepTheirOddities)
{
    using namespace HTTPRequest;
    using namespace UQHomeRequest;
    using namespace UQHTTPRequest;
    logIn();
    UserDefaults::set(DefaultsKey::LastLocation, QJsonObject{{"station_x", "120.1"}, {"station_y", "30.2"}});
    const std::pair<std::function<void()>, QString> calls[] = {
        {[] { getMyBillList(1, 10, {}, {}); },
         "/hos/getBillList.html?&pageNo=1&pageSize=10&user_id=7&token=T"},
        {[] { createHealthRecords("n", "c", "i", "p", "s", "a", {}, {}); },
         "/hos/createHealthRecords.html?&user_id=7&token=T&sn=300000000001&name=n&card_no=c&id_no=i&sex=s&phone=p&address=a"},
        {[] { GH_depDoctorList("D", 1, 10, {}, {}); },
         "/hos/guahao/getDoctorList.html?dept_code=D&pageSize=10&pageNo=1"},
        {[] { GH_confirmSubcribe("slot", "patient", "2", {}, {}); },
         "/hos/guahao/confirmSubcribe.html?user_id=7&token=T&visit_type=2&hao_code=slot&patient_id=patient&device_id=DEVICE"},
        {[] { reviewDoctorList("D", "R", 2, 10, {}, {}); },
         "/hos/pingjia/reviewDoctorList.html?doc_code=R&pageNo=2&pageSize=10&dept_code=D"},
        {[] { getQueueCallForStationId("S", {}, {}); },
         "/hos//getQueueCallUrl.json?station_id=S&latform_os=2&app_type=1"},
        {[] { getNurseLoginAddressSuccess({}, {}); }, "/hos/nurse/getLoginAddress.json?"},
        {[] { getinfoBanner({}, {}); },
         "/hos//search_banner_bottom/ios.html?sn=300000000001&app_version=VERSION&from=1&mac=AABBCCDDEEFF&from=1&qd="},
        {[] { get_my_health_list("home", {}, {}); },
         "/hos/health/my_health_list_v2.json?type=home&platform_os=2&mac=AABBCCDDEEFF&app_version=VERSION&sn=400000000002"},
        {[] { getall_health_list(1, 10, "推荐", {}, {}); },
         "/hos/health/newest_health_list.json?pageNo=1&pageSize=10"},
        {[] { getall_health_list(2, 10, "最新", {}, {}); },
         "/hos/health/all_health_list_v2.json?sn=300000000001&platform_os=2&pageno=2&pagesize=10&app_version=VERSION&keyword="},
        {[] { setHealthplanTask_timeId("P", 8, 30, true, {}, {}); },
         "/hos/healthplan/set_task_time.json?dd=8&mm=30&push_on=1&id=P"},
        {[] { getNoticeListPageSize(10, 1, 3, {}, {}); },
         "/V2.0/helpTalk/getFuLiSheList.json?pageSize=10&pageNo=3"},
        {[] { getNoticeListPageSize(10, 2, 3, {}, {}); },
         "/V2.0/helpTalk/getNoticeList.json?pageSize=10&pageNo=3"},
        {[] { findAppHosCircleSuccess({}, {}); },
         "/V2.0/circle/findAppHosCircle.json?sn=400000000002&station_x=120.1&station_y=30.2"},
        {[] {
             getMyTreasureList({{"pageNo", 1}}, {}, {});
         },
         "/V2.0/yiyuan/getMyTreasureList.json?pageNo=1"},
        {[] { getUseExchangeCardRequestcardId(5, {}, {}); }, "/V2.0//task/use_exchangeCard.json?cardId=5"},
        {[] { addTakeCashWithAccount("a", 1250, {}, {}); },
         "/V2.0/yiyuan/addWithDraw.json?account=a&money=12.50"},
        {[] { get_live_subscribe_program_id("1,2", "2026-03-16 20:00", "3", {}, {}); },
         "/V2.0/pingpingtong/addSubscribeTVLive.json?user_id=7&token=T&program_id=1,2&start_time=2026-03-16%2020:00&channel_id=3"},
        {[] { getUQDAdvId("pop", {}, {}); },
         "/V2.0/ad/adsbypositionid.html?appid=10000&appseacreate=&position_id=pop"},
        {[] { requestBackList({}, {}); }, "/V2.0/banner/ad_blacklist.json?sn=300000000001&platform_os=1"},
    };
    for (auto [call, target] : calls) {
        call();
        settle();
        EXPECT_EQ(sandbox.last().target,
                  target.replace("VERSION", appVersion()).replace("DEVICE", ZVCommonTool::getAppUUID()));
    }
}

TEST_F(FeatureCalls, TypedTextArrivesWhole)
{
    const QString text = "很好 &level=1+#100%3A";
    HTTPRequest::reviewDoctor("9", text, "0", "3", {}, {});
    UQHTTPRequest::getGHHospitallistByKey(text, 10, 1, {}, {});
    UQHTTPRequest::modifyTheNickname(text, {}, {});
    UQHTTPRequest::reply_submit("4", "", text, "1", {}, {});
    settle();

    EXPECT_EQ(sandbox.last("reviewDoctor.html")["content"], text);
    EXPECT_EQ(sandbox.last("reviewDoctor.html")["level"], "3");
    EXPECT_EQ(sandbox.last("search_hospital")["q"], text);
    EXPECT_EQ(sandbox.last("updateNickName.json")["nick_name"], text);
    const auto submission = sandbox.last("reply_submit.json");
    EXPECT_EQ(submission["comment"], text);
    EXPECT_EQ(submission.method, "POST");
    EXPECT_TRUE(submission.body.isEmpty());
}

TEST_F(FeatureCalls, RefusalsBecomeTheirCallsOwnErrors)
{
    using namespace UQHomeRequest;
    using namespace UQHTTPRequest;
    struct Row {
        std::function<void()> call;
        QString domain;
        int code;
        QString message;
    };
    const QString url = "NSURLErrorDomain";
    const Row rows[] = {
        {[&] { getHomeHeartServiceSuccess({}, failed); }, url, -1011, "获取首页资料失败"},
        {[&] { HTTPRequest::del_hospital_records("1", "2", {}, failed); }, url, -1011, "删除失败"},
        {[&] { gethealth_taskList("", {}, failed); }, url, -1011, "出了点小差错，一会再试试吧"},
        {[&] { signBird({}, {}, failed); }, url, -1011, "不行"},
        {[&] { getTodaySignSuccess({}, failed); }, "加载失败", 201, "加载失败"},
        {[&] { gettalk_InfoDetail("", "4", "10", "1", "0", "", {}, failed); }, url, 12, "不行"},
        {[&] { addTakeCashWithAccount("a", 10, {}, failed); }, "不行", 12, "不行"},
    };
    answerAll(refuse("不行", "12"));
    for (const Row& row : rows) {
        error.reset();
        row.call();
        settle();
        ASSERT_TRUE(error) << row.message.toStdString();
        EXPECT_EQ(std::tuple(error->domain, error->code, error->message()),
                  std::tuple(row.domain, row.code, row.message));
    }
}

TEST_F(FeatureCalls, ReportsAreReadThreeSecondsAfterTheHospitalAgreed)
{
    std::optional<QList<ZVHealthMyreportModel>> received;
    const OnRecords<ZVHealthMyreportModel> keep{
        &owner, [&](const QList<ZVHealthMyreportModel>& reports) { received = reports; }};
    const auto refusedWith = [this](const QString& errorMsg) {
        return error && error->isRefusal() && error->serverCode == "2" && error->errorMsg == errorMsg
               && error->message() == errorMsg;
    };

    answerAll(refuse("查无此人", "2"));
    HTTPRequest::getRecordListName("A1", "N", keep, failed);
    advance(4s);
    EXPECT_TRUE(refusedWith("查无此人"));
    EXPECT_EQ(sandbox.count("getRecordList2.html"), 0);

    error.reset();
    answerAll(ok(parseJson(R"([{"reportName": "血常规", "status": "已审核"}])")));
    HTTPRequest::getRecordListName("A1", "N", keep, failed);
    settle();
    advance(2900ms);
    EXPECT_EQ(sandbox.count("getRecordList2.html"), 0);
    advance(100ms);
    EXPECT_EQ(sandbox.last().target, "/hos/getRecordList2.html?name=N&card_no=A1");
    ASSERT_TRUE(received);
    ASSERT_EQ(received->size(), 1);
    EXPECT_EQ(received->first().CheckObject, "血常规");
    EXPECT_TRUE(received->first().Status);
    EXPECT_FALSE(error);

    received.reset();
    HTTPRequest::getRecordListName("A1", "N", keep, failed);
    settle();
    answerAll(sandbox::json(QJsonObject{{"code", "2"}}));
    advance(3s);
    EXPECT_TRUE(refusedWith(""));
    EXPECT_FALSE(received);
}

TEST_F(FeatureCalls, BillsAndANewPatientArriveAsRecords)
{
    using Bills = QList<ZVHospitalizedModel>;
    const auto bills = [](OnRecords<ZVHospitalizedModel> success, OnError failure) {
        HTTPRequest::getMyBillList(1, 10, success, failure);
    };
    const Bills received = ask<Bills>(ok(parseJson(R"([{"billId": "B1", "cost": "12.5"}])")), bills).value();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(std::tuple(received.first().BillId, received.first().ConsumeFee), std::tuple("B1", 1250));

    const auto create = [](OnRecord<ZVMyFilingModel> success, OnError failure) {
        HTTPRequest::createHealthRecords("李明", "A7", "", "", "1", "", success, failure);
    };
    const auto patient = ask<ZVMyFilingModel>(ok(QJsonObject{{"id", "9"}, {"name", "李明"}}), create).value();
    EXPECT_EQ(std::tuple(patient.Id, patient.TrueName), std::tuple("9", "李明"));
    EXPECT_FALSE(ask<ZVMyFilingModel>(refuse("该就诊人已存在"), create));
}

TEST_F(FeatureCalls, CallsThatNoPageMakesHandOnTheWholeGrantedReply)
{
    using Whole = std::function<void(OnReply, OnError)>;
    const std::pair<const char*, Whole> calls[] = {
        {"waiting count", HTTPRequest::getWaitVisitCount},
        {"unread count", HTTPRequest::mssageUnRadeListRequestUrl},
        {"free Wi-Fi banner", HTTPRequest::getFreeFifiActivity},
        {"points mall banner", HTTPRequest::getIntegralActivity},
    };
    const QJsonObject result{{"banner", QJsonArray{QJsonObject{{"img_url", "a"}}}}, {"count", "3"}};
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        const auto reply = ask(ok(result), call);
        ASSERT_TRUE(reply);
        EXPECT_EQ((*reply)["result"], result);
        EXPECT_EQ(textOf((*reply)["code"]), "0");
        EXPECT_FALSE(ask(refuse("请先登录"), call));
    }
}

TEST_F(FeatureCalls, OnlyGrantedServicesAreKept)
{
    const auto services = [](OnReply success, OnError failure) {
        HTTPRequest::getServices(success, failure);
    };
    EXPECT_TRUE(HTTPRequest::getDataServicesByLocalData().isUndefined());

    shell::network().setStatus(NetworkState::HospitalWifi);
    EXPECT_TRUE(ask(ok("inside"), services));
    EXPECT_EQ(sandbox.last()["sn"], "300000000001");
    EXPECT_FALSE(ask(refuse("不行"), services));
    EXPECT_EQ(error.value().description, "服务器异常");

    shell::network().setStatus(NetworkState::Cellular4G);
    EXPECT_FALSE(ask(refuse("不行"), services));
    EXPECT_EQ(error.value().description, "不行");
    EXPECT_EQ(sandbox.last()["sn"], "400000000002");
    EXPECT_EQ(resultOf(HTTPRequest::getDataServicesByLocalData()), "inside");

    ask(ok("outside"), services);
    restart();
    EXPECT_EQ(resultOf(HTTPRequest::getDataServicesByLocalData()), "outside");
}

TEST_F(FeatureCalls, TheBookingCitiesAreKeptUnlessTheListIsEmpty)
{
    using Provinces = QList<UQCityNewModel>;
    const auto cities = [](OnRecords<UQCityNewModel> success, OnError failure) {
        HTTPRequest::getGHprovCityList(success, failure);
    };
    EXPECT_TRUE(HTTPRequest::citiesKept().isEmpty());
    const auto zhejiang = ok(parseJson(R"([{"code": "33", "name": "浙江省",
                                            "city_list": [{"code": "3301", "name": "杭州市"}]}])"));
    EXPECT_EQ(ask<Provinces>(zhejiang, cities).value().first().city_list.first().cityName, "杭州市");
    EXPECT_TRUE(ask<Provinces>(ok(QJsonArray()), cities).value().isEmpty());
    EXPECT_FALSE(ask<Provinces>(refuse("不行"), cities));

    restart();
    const Provinces kept = HTTPRequest::citiesKept();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first().provinceCode, "33");
}

TEST_F(FeatureCalls, OnlyGrantedHomeNewsIsKept)
{
    using Articles = QList<UQHealthHomeModel>;
    const auto news = [](OnRecords<UQHealthHomeModel> success, OnError failure) {
        HTTPRequest::get_my_health_list("home", success, failure);
    };
    const auto kept = [] {
        return recordsFrom<UQHealthHomeModel>(
            PublicConfig::getDataServicesByLocalData(CacheKey::MyHealthNews));
    };
    EXPECT_EQ(ask<Articles>(ok(parseJson(R"([{"title": "多喝水"}])")), news).value().first().title, "多喝水");
    EXPECT_FALSE(ask<Articles>(refuse("不行"), news));

    restart();
    ASSERT_EQ(kept().size(), 1);
    EXPECT_EQ(kept().first().title, "多喝水");
}

TEST_F(FeatureCalls, YesOrNoCallsTakeARefusalForNo)
{
    const auto isFavourite = [](OnFlag success, OnError failure) {
        HTTPRequest::findInfoIsCollectionWithId("1", success, failure);
    };
    const auto addFavourite = [](OnFlag success, OnError failure) {
        HTTPRequest::addCollectionHosInfoWithId("1", success, failure);
    };
    const auto refusedButTrue = sandbox::json(QJsonObject{{"code", "1"}, {"result", true}});
    EXPECT_EQ(ask<bool>(ok(1), isFavourite), true);
    EXPECT_EQ(ask<bool>(ok(0), isFavourite), false);
    EXPECT_EQ(ask<bool>(refusedButTrue, isFavourite), false);
    EXPECT_EQ(ask<bool>(ok(0), addFavourite), true);
    EXPECT_EQ(ask<bool>(refusedButTrue, addFavourite), false);
    EXPECT_FALSE(error);
}

TEST_F(FeatureCalls, ResultsThatAreNoListsReachTheirPages)
{
    const auto search = [](OnRecord<HealthSearchFindings> success, OnError failure) {
        HTTPRequest::getSearchHealthBy("咳", "home", success, failure);
    };
    using Hospital = std::optional<UQGHHospitalListModel>;
    const auto hospital = [](OnRecord<Hospital> success, OnError failure) {
        UQHTTPRequest::getGHCurentHospital(success, failure);
    };
    using Column = UQEatHealthyColumnPage;
    const auto column = [](OnRecord<Column> success, OnError failure) {
        UQHTTPRequest::gethealth_centerPagelist("1", 10, 1, success, failure);
    };
    const auto accompany = [](OnText success, OnError failure) {
        HTTPRequest::getNurseLoginAddressSuccess(success, failure);
    };
    const auto found = ask<HealthSearchFindings>(ok(parseJson(R"({"yy_list": [{"name": "一院"}]})")), search);
    ASSERT_EQ(found->hospitals.size(), 1);
    EXPECT_EQ(found->hospitals[0].name, "一院");
    EXPECT_TRUE(found->entries.isEmpty() && found->articles.isEmpty());
    EXPECT_TRUE(ask<HealthSearchFindings>(ok(QJsonValue::Null), search)->hospitals.isEmpty());
    EXPECT_FALSE(ask<Hospital>(ok("无"), hospital).value());
    EXPECT_FALSE(ask<Hospital>(ok(QJsonValue::Null), hospital).value());
    EXPECT_EQ(ask<Hospital>(ok(parseJson(R"({"station_id": "12"})")), hospital).value()->station_id, "12");
    const Column empty = ask<Column>(ok(""), column).value();
    EXPECT_TRUE(empty.columnName.isEmpty() && empty.articles.isEmpty());
    const Column page =
        ask<Column>(ok(parseJson(R"({"column_name": "早餐", "eatlist": [{"id": "3"}]})")), column).value();
    EXPECT_EQ(page.columnName, "早餐");
    ASSERT_EQ(page.articles.size(), 1);
    EXPECT_EQ(page.articles[0].Id, "3");
    EXPECT_EQ(ask<QString>(ok("https://nurse.test/login"), accompany), "https://nurse.test/login");
    EXPECT_EQ(ask<QString>(ok(3), accompany), "");
}

TEST_F(FeatureCalls, TheHeroesRankingPassesOverWhatIsNoPlace)
{
    using Heroes = QList<UQWorldHero>;
    const auto heroes = [](OnRecords<UQWorldHero> success, OnError failure) {
        UQHTTPRequest::getWorldHerosDataByPageSize(20, 1, success, failure);
    };
    const Heroes ranked =
        ask<Heroes>(ok(parseJson(R"([{"nick_name": "甲", "h_score": 9860}, 3, "乙", {"nick_name": "丙"}])")),
                    heroes)
            .value();
    ASSERT_EQ(ranked.size(), 2);
    EXPECT_EQ(ranked[0].nickName, "甲");
    EXPECT_EQ(ranked[0].hScore, "9860");
    EXPECT_EQ(ranked[1].nickName, "丙");
    EXPECT_TRUE(ask<Heroes>(ok("无"), heroes).value().isEmpty());
}

TEST_F(FeatureCalls, OwnAdvertisementsTakeTheSeatThatWasAskedFor)
{
    using Entries = QList<UQAdvModel>;
    const auto slot = [](OnRecords<UQAdvModel> success, OnError failure) {
        UQHTTPRequest::getUQDAdvId("quorin_pop", success, failure);
    };
    const auto top = [](OnRecords<UQAdvModel> success, OnError failure) {
        UQHomeRequest::getHomeAdsSuccess(success, failure);
    };
    const auto reply = ok(parseJson(R"([{"ad_type": "9", "ad_info": {"ad_seat_id": "theirs"}},
                                        {"ad_type": 0, "ad_info": {"ad_seat_id": "x", "ad_vert_id": "y"}}])"));

    const Entries entries = ask<Entries>(reply, slot).value();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].ad_seat_id, "theirs");
    EXPECT_EQ(entries[1].ad_seat_id, "quorin_pop");
    EXPECT_EQ(entries[1].ad_vert_id, "0");
    EXPECT_EQ(ask<Entries>(reply, top).value().last().ad_seat_id, "quorin_banner_top1");

    EXPECT_TRUE(ask<Entries>(ok(), top).value().isEmpty());
    EXPECT_FALSE(ask<Entries>(ok(), slot));
    EXPECT_TRUE(error);
}

TEST_F(FeatureCalls, OnlyTheSpeedUpEntryCarriesTheLevel)
{
    const auto reply =
        ok(parseJson(R"({"level": 5, "healthService": [{"native_id": 38}, {"native_id": "12"}]})"));
    const auto entries =
        ask<QList<UQServiceModel>>(reply, [](OnRecords<UQServiceModel> success, OnError failure) {
            UQHomeRequest::getSpeedInternetInfo(success, failure);
        }).value();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].level, "5");
    EXPECT_EQ(entries[1].level, "");
}

TEST_F(FeatureCalls, AGrantedResultOfTheWrongShapeIsABadReply)
{
    using Kind = RequestError::Kind;
    qint64 balance = -1;
    const auto askBalance = [&](const QJsonValue& result) {
        error.reset();
        answerAll(ok(result));
        UQHomeRequest::getMyRestTreasureWithCompletion(
            {&owner, [&](const QString&, qint64 cents) { balance = cents; }}, failed);
        settle();
    };
    askBalance(QJsonObject{{"restMoney", 131072.01}});
    EXPECT_FALSE(error);
    EXPECT_EQ(balance, 13107201);
    askBalance(QJsonArray());
    EXPECT_EQ(error.value().code, 201);
    EXPECT_EQ(error.value().kind, Kind::BadReply);

    QList<UQAllModuleModel> groups;
    const auto askModules = [&](const sandbox::Reply& reply) {
        error.reset();
        answerAll(reply);
        UQHomeRequest::getAllModuleWithCompletion(
            {&owner, [&](const QList<UQAllModuleModel>& list) { groups = list; }}, failed);
        settle();
    };
    askModules(ok(parseJson(R"([{"title": "推荐", "data": [{"id": 8}]}])")));
    EXPECT_FALSE(error);
    EXPECT_EQ(groups.value(0).data.value(0).id, 8);
    askModules(ok());
    EXPECT_EQ(error.value().code, 201);
    EXPECT_EQ(error.value().kind, Kind::BadReply);
    askModules(refuse("不行"));
    EXPECT_EQ(error.value().description, "不行");
    EXPECT_EQ(error.value().kind, Kind::Refusal);
}

TEST_F(FeatureCalls, HomeQuestionsAreKeptOnlyFromAGrantedReply)
{
    using Questions = QList<UQQATalkListHomeModel>;
    const auto questions = [](OnRecords<UQQATalkListHomeModel> success, OnError failure) {
        UQHTTPRequest::talk_list_homeSuccess(success, failure);
    };
    const QJsonValue served = parseJson(R"([{"id": 3, "content": "术后能喝咖啡吗"}])");
    const std::optional<Questions> granted = ask<Questions>(ok(served), questions);
    ASSERT_TRUE(granted);
    ASSERT_EQ(granted->size(), 1);
    EXPECT_EQ(granted->first().content, "术后能喝咖啡吗");
    EXPECT_EQ(PublicConfig::getDataServicesByLocalData(CacheKey::HomeQuestions), served);

    EXPECT_FALSE(ask<Questions>(refuse("忙"), questions));
    EXPECT_EQ(PublicConfig::getDataServicesByLocalData(CacheKey::HomeQuestions), served);
}

TEST_F(FeatureCalls, FirstGrantedReplyEarnsItsTask)
{
    struct Alerts : shell::Provides<shell::Points> {
        void showPointsAlert(const QString& title, const QString& points, const QString& experience) override
        {
            shown.append(title + ' ' + points + ' ' + experience);
        }
        QStringList shown;
    } alerts;
    const auto submit = [](OnRecord<UQQAReplyModel> success, OnError failure) {
        UQHTTPRequest::reply_submit("4", "", "多喝水", "", success, failure);
    };
    logIn();
    storeHealthTasks(
        {{.Id = "2"}, {.Id = "4", .score = 10, .h_score = 5, .task_name = "回答", .multiple = 1.25}});

    EXPECT_FALSE(ask<UQQAReplyModel>(refuse("不行"), submit));
    EXPECT_EQ(error.value().errorMsg, "不行");
    advance(1s);
    EXPECT_TRUE(alerts.shown.isEmpty());

    ask<UQQAReplyModel>(ok(), submit);
    ask<UQQAReplyModel>(ok(), submit);
    advance(1s);
    EXPECT_EQ(alerts.shown, QStringList{"回答 13 5"});
}

TEST_F(FeatureCalls, TokenIsRefreshedOnlyForAUserAndAnExpiredOneEndsTheLogin)
{
    const auto refresh = [&] {
        UQHTTPRequest::refreshUserTokenSuccess({}, failed);
        settle();
    };
    answerAll(refuse("不行", "2"));
    refresh();
    EXPECT_EQ(sandbox.count("set_token.json"), 0);
    EXPECT_FALSE(error);

    logIn();
    refresh();
    EXPECT_EQ(error.value().domain, "刷新token失败");
    EXPECT_TRUE(ZVUser_Info::hasLogin());

    sandbox.restore();
    sandbox.fail("set_token.json", 401);
    refresh();
    EXPECT_EQ(error.value().httpStatusCode, 401);
    EXPECT_FALSE(ZVUser_Info::hasLogin());
}

} // namespace

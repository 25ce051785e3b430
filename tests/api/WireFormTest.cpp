#include "CallTest.h"

#include "api/AccountCalls.h"
#include "api/ActivityBannerCalls.h"
#include "api/CardCalls.h"
#include "api/DiscussionCalls.h"
#include "api/FeedbackCalls.h"
#include "api/GoodsCalls.h"
#include "api/MediaRecordCalls.h"
#include "api/MediaSearchCalls.h"
#include "api/NetworkAccessCalls.h"
#include "api/OrderCalls.h"
#include "api/QuestionSubmissionCalls.h"
#include "api/SearchWordCalls.h"
#include "api/SpeedBillCalls.h"
#include "api/StatisticsCalls.h"
#include "api/VideoChannelCalls.h"

using namespace HTTPRequest;

namespace {

class WireForm : public CallTest {
protected:
    /// The last request's verb, target and form, with the values that the fixture set up shortened.
    QString sent()
    {
        settle();
        const sandbox::Received request = sandbox.last();
        return QString(request.method + ' ' + request.target + ' ' + request.body)
            .trimmed()
            .replace(ZVCommonTool::getAppUUID(), "DEV")
            .replace(Serial, "SN")
            .replace(Mac, "MAC");
    }
};

TEST_F(WireForm, ExtraLoginParametersFollowTheFixedOnesAndNeverReplaceThem)
{
    const QJsonObject extras{
        {"cellnumber", "evil"}, {"mac", "evil"}, {"note", QJsonValue::Null}, {"page", 5}};
    hosUserLoginWithUser_id("138", "pw", extras, {}, {});
    EXPECT_EQ(
        sent(),
        "GET /V2.0/user/login.html?password=pw&cellnumber=138&deviceid=DEV&sn=SN&mac=MAC&from_zhuyuan=1&note=&page=5");
    promptRegistration("138", "1234", "", extras, {}, {});
    EXPECT_EQ(
        sent(),
        "GET /V2.0/user/fast_register.html?deviceid=DEV&cellnumber=138&valicode=1234&507018=&sn=SN&mac=MAC&from=1&note=&page=5");
}

TEST_F(WireForm, PostsPutTheirValuesWhereTheServerReadsThem)
{
    scoreExchange("9", {}, {});
    EXPECT_EQ(
        sent(),
        "POST /V2.0/score/score_exchange_nouse.html user_id=7&token=T&goods_id=9&ap_sn=SN&fap_sn=SN&platform_os=2&mac=MAC");
    cancelOrder("9", {}, {});
    EXPECT_EQ(sent(), "POST /V2.0/user/cancel_order.html?user_id=7&token=T&order_id=9");
    speedBillUserAdd("+86 138", {}, {});
    EXPECT_EQ(sent(), "POST /V2.0/speedBill/user_add.json?user_id=7&token=T&sn=SN&add_phone=%2B86%20138");
}

TEST_F(WireForm, OptionalKeysAreLeftOut)
{
    proposalWithContent("慢", "", "张三", "", "", "2", {}, {});
    EXPECT_FALSE(sent().contains("link_man"));
    proposalWithContent("慢", "", "", "4", "", "2", {}, {});
    EXPECT_TRUE(sent().endsWith("&sn=SN&link_man=&problem_id=4&feed_type=2"));

    useGoods("9", CardPayment::Unstated, {}, {});
    EXPECT_EQ(sent(), "POST /V2.0/score/use_goods.html?user_id=7&token=T&id=9&mac=MAC&sn=SN");
    useGoodsRquestById("9", CardPayment::Money, true, {}, {});
    EXPECT_TRUE(sent().endsWith("&sn=SN&isSuccess=1&type=money"));

    addlogBy(AdLogType::Clicked, "4", "", {}, {});
    EXPECT_EQ(sent(),
              "GET /api/data/adlog.json?mac=MAC&sn=SN&ad_vert_id=4&ad_seat_id=&platform_os=2&data_type=2");
    addlogBy(AdLogType::Shown, "4", "5", "6", {}, {});
    EXPECT_TRUE(sent().endsWith("&data_type=1&ad_id=6"));

    addPVWithProductId("3", false, 1, {}, {});
    EXPECT_EQ(
        sent(),
        "GET /V2.0/user/pv.html?user_id=7&product_id=3&sn=SN&product_type=01&biz_code=0000&device_id=DEV&os=2");
    addPVWithProductId("3", true, 1, {}, {});
    EXPECT_TRUE(sent().endsWith("&os=2&from=search"));

    getHasNetOpened(true, {}, {});
    EXPECT_EQ(sent(), "GET /V2.0/get_ifNetOpened.html?user_id=7&token=T&phone=13800138000&forvedio=1");
    get_isDownRateSuccess({}, {});
    EXPECT_EQ(sent(), "GET /V2.0/get_isDownRate.json?");
}

TEST_F(WireForm, ALoggedOutUserIsNotNamedAtStartUp)
{
    ZVUser_Info::getUserInfo().logOut();
    restart();
    getHasNetOpenedFirstsSuccess({}, {});
    EXPECT_EQ(sent(), "GET /V2.0/get_ifNetOpened.html?user_id=&token=&phone=");
}

TEST_F(WireForm, InputChangesNeitherThePathNorOtherKeys)
{
    getMovieDetail("../a?b", "d", {}, {});
    EXPECT_EQ(sent(), "GET /V2.0/video/split2/..%2Fa%3Fb.html?device_id=d&user_id=7&token=T&sn=SN");
    alphabeticalIndexWithAlphabet("#", 2, {}, {});
    EXPECT_EQ(sent(), "GET /V2.0/singer/group/%23_2.html");

    const QString word = "C++ & 维生素#100%";
    searchKeyAdd(word, "06", {}, {});
    settle();
    EXPECT_EQ(sandbox.last().keys(), QStringList({"device_id", "word", "product_type", "user_id", "token"}));
    EXPECT_EQ(sandbox.last()["word"], word);
}

TEST_F(WireForm, SomeValuesAreEscapedTwice)
{
    submitUserCommentWithID("1", "好 50%25&", {}, {});
    settle();
    EXPECT_EQ(sandbox.last()["comment"], "%E5%A5%BD%2050%2525&");

    helpTalk_submit({"http://h/a b", "http://h/c d", "http://h/e"}, "问", "1", "0", "5", {}, {});
    settle();
    EXPECT_EQ(sandbox.last()["img_urls"], "http://h/a b@,http://h/c%20d@,http://h/e");
}

TEST_F(WireForm, RepliesAreUnwrappedAsEachCallerExpects)
{
    sandbox.answer("home_big_banner.html",
                   sandbox::ok(QJsonObject{{"banner", QJsonArray{QJsonObject{{"img_url", "a"}}}}}));
    getHomeBigActivity({&owner,
                        [this](const QList<HomePageBannerItem>& banners) {
                            for (const HomePageBannerItem& banner : banners)
                                values.append(banner.img_url);
                        }},
                       failure);
    EXPECT_EQ(granted(), "a");

    const QJsonObject newest{{"cat_id", "602"}}, older{{"cat_id", "601"}};
    sandbox.answer("WiFi-Hot.html", sandbox::ok(QJsonObject{{"banner", QJsonArray{newest, older}}}));
    getHotActivity(keep<const QJsonObject&>(), failure);
    EXPECT_EQ(granted(), newest);
    sandbox.answer("WiFi-Hot.html", sandbox::ok(QJsonObject{{"banner", "none"}}));
    getHotActivity(keep<const QJsonObject&>(), failure);
    EXPECT_EQ(granted(), QJsonObject());

    sandbox.answer("title_Info.json", sandbox::ok(QJsonValue::Null));
    std::optional<UQTopicModel> topic;
    getTopicDetailWithID("1", {&owner, [&](const UQTopicModel& served) { topic = served; }}, failure);
    settle();
    ASSERT_TRUE(topic);
    EXPECT_TRUE(topic->ID.isEmpty());

    sandbox.answer("logout.html", QJsonObject{{"code", 0}});
    logOutWith(done, failure);
    granted();

    sandbox.answer("talk_submit.json", sandbox::refuse("积分不足"));
    helpTalk_submit({}, "问", "1", "0", "5", {}, failure);
    EXPECT_EQ(failed().description, "上传提问失败");
}

} // namespace

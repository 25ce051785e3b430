#include "Common/location/UQLocationService.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Push.h"
#include "WebTest.h"
#include "platform/clients/SocialClient.h"
#include "platform/device/Camera.h"
#include "routes/AccountRoutes.h"
#include "routes/MineRoutes.h"

namespace {

using Bridge = WebTest;

const QJsonObject Acknowledgement{{"user_id", ""}, {"token", ""}};

TEST_F(Bridge, APageAsksForALoginAndGetsTheUser)
{
    openPath("/h5/login.html");
    shot("page-login");
    tap("登录查看");
    logInToNewAccount();
    const ZVUser_Info& user = ZVUser_Info::getUserInfo();
    EXPECT_TRUE(shows("张晓雯"));
    EXPECT_FALSE(showsNow("登录查看"));
    EXPECT_EQ(sandbox.last("hos/listHealthRecords.html")["token"], user.my_token);
    EXPECT_EQ(call("loginHandler")["result"]["token"], user.my_token);
}

TEST_F(Bridge, GivingUpTheLoginTakesThePageOneStepBack)
{
    openPath("/pages/first?title=第一页");
    visit("/h5/login.html");
    tap("登录查看");
    ASSERT_TRUE(waitUntil([] { return bool(opened<routes::PromptLogin>()); }));
    back();
    EXPECT_TRUE(shows("第一页"));
}

TEST_F(Bridge, APageOnAnotherHostLearnsNothingOfTheUserAndCannotActForThem)
{
    const QString userId = logIn();
    const QString question = "{paramter_name: 'user_id,token,phone,os'}";
    const QString addresses = QString("['%1/pages/ping', 'file:///etc/hosts', 7]").arg(sandbox.address());
    openHtml("正文");
    EXPECT_EQ(call("getParameterHandler", question)["result"].toObject().size(), 4);
    call("requestArrayHandler", addresses);
    EXPECT_EQ(sandbox.last("pages/ping").header("uid"), userId);

    visit(sandbox.otherAddress() + "/pages/advertisement");
    EXPECT_EQ(call("getParameterHandler", question)["result"], QJsonObject({{"os", "1"}}));
    EXPECT_EQ(call("loginHandler"), Acknowledgement);
    call("requestArrayHandler", addresses);
    EXPECT_EQ(sandbox.count("pages/ping"), 2);
    EXPECT_FALSE(sandbox.last("pages/ping").hasHeader("token"));
}

TEST_F(Bridge, APageOnAnotherHostLearnsNeitherWhichDeviceThisIsNorWhereItIsNorItsNetwork)
{
    UQLocationService::instanceService().startLocation();
    advance(3s);
    const QString question =
        "{paramter_name: 'device_id,jPushid,mac,idfa,imei,uuid,Lon,Lat,sn,his_sn,carrier,ip,os'}";
    const QString ping =
        QString("{type: 2, url: '%1/pages/ping?idfa=__IDFA__&mac=__MAC__&mac1=__MAC1__&ip=__IP__&os=__OS__'}")
            .arg(sandbox.otherAddress());
    openHtml("正文");
    EXPECT_EQ(call("getParameterHandler", question)["result"].toObject().size(), 13);
    call("sendAdStatisHandler", ping);
    EXPECT_NE(sandbox.last("pages/ping")["idfa"], "");
    EXPECT_NE(sandbox.last("pages/ping")["ip"], "");
    const int lookUps = sandbox.count("service/ip");

    visit(sandbox.otherAddress() + "/pages/advertisement");
    EXPECT_EQ(call("getParameterHandler", question)["result"], QJsonObject({{"os", "1"}}));
    EXPECT_EQ(sandbox.count("service/ip"), lookUps);
    call("sendAdStatisHandler", ping);
    ASSERT_EQ(sandbox.count("pages/ping"), 2);
    for (const char* macro : {"idfa", "mac", "mac1", "ip"})
        EXPECT_EQ(sandbox.last("pages/ping")[macro], "") << macro;
    EXPECT_EQ(sandbox.last("pages/ping")["os"], "1");
}

TEST_F(Bridge, ChosenPicturesAreUploadedInOrderAndNoMoreThanThree)
{
    logIn();
    openPath("/h5/pictures.html");
    tap("选择图片");
    tap("相册");
    for (const char* photo : {"照片3", "照片1", "照片2", "照片4"})
        tap(photo);
    EXPECT_TRUE(shows("图片最多能上传3张图片"));
    int uploads = 0;
    const QString picture = sandbox.address() + "/pictures/article/";
    sandbox.answerWith("helpTalk/uploadImg.html",
                       [&](sandbox::Request&) { return sandbox::ok(picture + QString::number(++uploads)); });
    tap("完成");

    EXPECT_TRUE(shows("已上传 3 张图片"));
    EXPECT_EQ(run("[...element('photos').children].map(each => each.src)"),
              QJsonArray({picture + '1', picture + '2', picture + '3'}));
    advance(3s);
    shot("page-pictures");
}

TEST_F(Bridge, ACancelledChoiceIsNotAnsweredAFailedUploadIsNullAndAPhotoIsReduced)
{
    logIn();
    openHtml("正文");
    callOnTap("shareHandler1212");
    tap("取消");
    EXPECT_EQ(replies(), "[]");

    QImage photo(2560, 1920, QImage::Format_RGB32);
    photo.fill(Qt::red);
    Device::simulateCameraPicture(photo);
    sandbox.answer("helpTalk/uploadImg.html", sandbox::refuse("太大了"));
    callOnTap("shareHandler1212");
    tap("拍照");
    tap("快门");
    EXPECT_TRUE(shows("图片上传失败"));
    EXPECT_FALSE(showsNow("努力加载中"));
    EXPECT_EQ(replies(), "[null]");
    EXPECT_EQ(QImage::fromData(sandbox.last("uploadImg.html").files.value(0).data).size(), QSize(1280, 960));
}

TEST_F(Bridge, OnlyTheOperatorsPageAndOnlyAtATapMayAskForPhotos)
{
    logIn();
    sandbox.answer("helpTalk/uploadImg.html", sandbox::ok(sandbox.address() + "/pictures/article/1"));
    const auto asksNothing = [this] {
        EXPECT_FALSE(showsNow("相册"));
        EXPECT_FALSE(showsNow("照片1"));
        EXPECT_EQ(sandbox.count("uploadImg.html"), 0);
        EXPECT_EQ(replies(), "[]");
    };
    openHtml("正文");
    call("shareHandler1212");
    asksNothing();

    visit(sandbox.otherAddress() + "/pages/advertisement");
    callOnTap("shareHandler1212");
    asksNothing();

    // A tap is spent on one request.
    visit(sandbox.address() + "/own.html");
    callOnTap("shareHandler1212");
    tap("取消");
    call("shareHandler1212");
    asksNothing();

    callOnTap("shareHandler1212");
    tap("相册");
    tap("照片1");
    tap("完成");
    EXPECT_TRUE(waitUntil([this] { return replies() != "[]"; }));
    EXPECT_EQ(replies(), QString(R"([["%1/pictures/article/1"]])").arg(sandbox.address()));
    EXPECT_EQ(sandbox.count("uploadImg.html"), 1);
}

TEST_F(Bridge, ANewShareSupersedesTheWaitingOneAndAnOutcomeIsAnsweredOnce)
{
    openHtml("正文");
    call("shareHandler", "{paramter_name: {type: 9}}");
    call("shareHandler", "{paramter_name: {type: '2', url: 'http://a.example/', title: '晒一晒'}}");
    tap("模拟发送");
    SocialClient::Answered.post({.outcome = SocialClient::Answer::Outcome::Failed});
    EXPECT_EQ(replies(), R"([{"result":"0"},{"result":"1"}])");
    EXPECT_EQ(SocialClient::simulatedShares().value(0).target, SocialClient::Target::WeChatTimeline);
}

TEST_F(Bridge, APageNamesItselfForTheBarAndForSharing)
{
    openHtml("<title>旧标题</title><meta name=description content=旧简介>");
    call("setH5TitleHandler", "{title_name: '新标题'}");
    call("setH5DescriptionHandler", "{description_name: '新简介'}");
    call("setH5DescriptionHandler");
    EXPECT_EQ(replies(), "[null,null,null]");
    EXPECT_TRUE(shows("新标题"));
    tap("分享");
    tap("微信");
    EXPECT_EQ(SocialClient::simulatedShares().value(0).title, "新标题");
    EXPECT_EQ(SocialClient::simulatedShares().value(0).description, "新简介");
}

TEST_F(Bridge, ASharedAddressLosesTheUsersToken)
{
    logIn();
    openPath("/pages/record?token=" + ZVUser_Info::getUserInfo().my_token + "&id=7");
    tap("分享");
    tap("微信");
    EXPECT_EQ(SocialClient::simulatedShares().value(0).url,
              sandbox.address() + "/pages/record?token=&id=7&quorin_share=1");
}

TEST_F(Bridge, ClosingTakesOnlyTheContainerThatWasAsked)
{
    QString record;
    openHtml("正文", {.createHealthRecordSucBlock = {&owner, [&](const QString& id) { record = id; }}});
    const QPointer<Page> above = push(new Page);
    call("createHealthRecordSucHandler", "{recordId: 42}");
    EXPECT_EQ(record, "42");
    EXPECT_EQ(routes::mainNav()->pages().mid(1), QList{above.get()});

    openHtml("正文");
    run("QuorinBridge.call('closeWebHandler'); QuorinBridge.call('closeWebHandler')");
    EXPECT_EQ(depth(), 1);
}

TEST_F(Bridge, AdvertisementPingsGoOutByTypeWithTheirMacrosFilled)
{
    openHtml("正文");
    for (const int type : {0, 1, 2})
        call("sendAdStatisHandler",
             QString("{type: %1, url: '%2/pages/ping?os=__OS__'}").arg(type).arg(sandbox.otherAddress()));
    EXPECT_EQ(sandbox.count("pages/ping"), 2);
    EXPECT_EQ(sandbox.last("pages/ping")["os"], "1");
}

TEST_F(Bridge, NotificationsAreSuggestedOnceAndOnlyWhenTheyAreOff)
{
    struct Push : shell::Provides<shell::Push> {
        void requestHospitalsl(Callback<HospitalPush> done) override { done(state); }
        HospitalPush state = HospitalPush::On;
    } hospitalPush;
    const QString texts = "{title: '开启提醒', content: '叫号不错过'}";
    openHtml("正文");
    call("openNotificationHandler", texts);
    EXPECT_FALSE(showsNow("开启提醒"));

    hospitalPush.state = HospitalPush::Off;
    call("openNotificationHandler", texts);
    tap("立即设置");
    EXPECT_TRUE(opened<routes::PushSettings>());
    openHtml("正文");
    call("openNotificationHandler", texts);
    EXPECT_FALSE(showsNow("开启提醒"));
}

} // namespace

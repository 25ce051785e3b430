#include "Common/session/WeChatAuthorization.h"
#include "account/AccountTest.h"
#include "routes/MallRoutes.h"

namespace {

class Profile : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        logIn(Phone);
    }

    void changeAvatar()
    {
        tap("头像");
        tap("从相册选择");
        tap("照片1");
        tap("完成");
        drag({187, 300}, {120, 300});
        shot("crop");
        tap("选取");
    }
};

TEST_F(Profile, ANewUserSendsWhatWasChosen)
{
    open(routes::NewUserProfile{});
    changeAvatar();
    EXPECT_TRUE(shows("头像上传成功"));
    const QImage sent = QImage::fromData(sandbox.last("user/uploadImg.html").files.value(0).data);
    EXPECT_GT(sent.width(), 0);
    EXPECT_EQ(sent.width(), sent.height());
    advance(3s);

    tap("随机昵称");
    tap("女");
    tap("睡眠");
    tap("糖尿病");
    shot("new-user");
    tap("进入Quorin健康");
    EXPECT_EQ(depth(), 0);
    EXPECT_TRUE(sandbox.last("save_user_keyword.json").target.endsWith("save_user_keyword.json?2,6"));
    EXPECT_EQ(sandbox.last("updateUserSex.json")["sex"], "2");
    restart();
    EXPECT_EQ(user().my_nickName, "向阳的小葵");
    EXPECT_TRUE(user().my_img_url.contains("/uploads/"));
}

TEST_F(Profile, ANewUserWhoChoosesNothingSendsOnlyTheEmptyList)
{
    sandbox.fail("new_user_guide.json");
    open(routes::NewUserProfile{});
    sandbox.restore();
    tap("刷新重试");
    tap("进入Quorin健康");
    EXPECT_TRUE(sandbox.last("save_user_keyword.json").target.endsWith("save_user_keyword.json?"));
    EXPECT_EQ(sandbox.count("updateUserSex.json") + sandbox.count("updateNickName.json"), 0);
}

TEST_F(Profile, TenInterestsAreTheMost)
{
    QJsonArray tags;
    for (const char letter : std::string("ABCDEFGHIJK"))
        tags << QJsonObject{{"id", QString(letter)}, {"name", QString("话题") + letter}};
    sandbox.answer("new_user_guide.json", sandbox::ok(tags));
    open(routes::NewUserProfile{});
    for (const QJsonValue tag : tags)
        tap(tag["name"].toString());
    EXPECT_TRUE(shows("最多可选择10个标签"));
    advance(3s);
    tap("话题A");
    tap("话题K");
    tap("进入Quorin健康");
    EXPECT_TRUE(sandbox.last("save_user_keyword.json").target.endsWith("?B,C,D,E,F,G,H,I,J,K"));
}

TEST_F(Profile, ANewUsersNicknameIsKeptOnlyWhenTheServerTakesIt)
{
    const QString before = user().my_nickName;
    const auto joinAs = [this](const QString& nickname) {
        open(routes::NewUserProfile{});
        type("昵称", nickname);
        tap("进入Quorin健康");
    };
    joinAs("一二三四五六七八九");
    EXPECT_TRUE(shows("1至16个字符"));
    EXPECT_EQ(sandbox.count("updateNickName.json"), 0);
    joinAs("管理员");
    EXPECT_EQ(user().my_nickName, before);
    joinAs("一二三四五六七八");
    EXPECT_EQ(user().my_nickName, "一二三四五六七八");
}

TEST_F(Profile, AChangedAvatarAndNicknameSurviveLogoutAndLogin)
{
    open(routes::MyInfo{});
    changeAvatar();
    const QString avatar = user().my_img_url;
    EXPECT_TRUE(avatar.contains("/uploads/"));
    advance(3s);

    tap("昵称");
    shot("nickname");
    type("请输入昵称", "一二三四五六七八九十1");
    tap("保存");
    EXPECT_TRUE(shows("昵称不可超过20个字符，请重试"));
    advance(3s);
    type("请输入昵称", "管理员");
    tap("保存");
    EXPECT_TRUE(shows("该昵称不可使用"));
    type("请输入昵称", "一二三四五六 a&b=c+d");
    tap("保存");
    EXPECT_TRUE(opened<routes::MyInfo>());
    EXPECT_TRUE(shows("a&b=c+d"));
    shot("my-info");
    tap("收货地址");
    EXPECT_TRUE(opened<routes::DeliveryAddresses>());

    logOut();
    openLogin();
    logInByPassword();
    EXPECT_EQ(user().my_nickName, "一二三四五六 a&b=c+d");
    EXPECT_EQ(user().my_img_url, avatar);
}

TEST_F(Profile, AFailedUploadKeepsTheAvatarAndFreesThePage)
{
    const QString avatar = user().my_img_url;
    open(routes::MyInfo{});
    sandbox.stall("user/uploadImg.html");
    changeAvatar();
    advance(59s);
    EXPECT_TRUE(shows("头像上传失败"));
    EXPECT_EQ(user().my_img_url, avatar);

    sandbox.restore();
    sandbox.fail("user/uploadImg.html", 401);
    tap("头像");
    tap("拍照");
    tap("快门");
    tap("选取");
    tap("重新登录");
    EXPECT_TRUE(opened<routes::PromptLogin>());
}

TEST_F(Profile, OnlyTheAnswerToOurOwnWeChatRequestIsAccepted)
{
    QList<SocialClient::Answer> answers;
    SocialClient::Answered.observe({&owner, [&](const SocialClient::Answer& answer) { answers << answer; }});
    open(routes::MyAccount{});
    EXPECT_TRUE(shows(Phone));
    shot("my-account");
    for (int round = 0; round < 2; ++round) {
        tap("微信号");
        tap("模拟取消");
    }
    ASSERT_EQ(answers.size(), 2);
    EXPECT_NE(answers[0].state, answers[1].state);
    EXPECT_FALSE(WeChatAuthorization::accept(answers[0]));
    EXPECT_TRUE(WeChatAuthorization::accept(answers[1]));
    EXPECT_FALSE(WeChatAuthorization::accept(answers[1]));
}

} // namespace

#include "Common/Notifications.h"
#include "Common/cache/DefaultsKeys.h"
#include "Common/cache/LocalData.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Reminders.h"
#include "Common/store/ZVURLCacheDAO.h"
#include "platform/core/UserDefaults.h"
#include "support/ScreenTest.h"

#include <QDirIterator>

namespace {

ZVUser_Info& user()
{
    return ZVUser_Info::getUserInfo();
}

class Session : public ScreenTest {
protected:
    void logIn()
    {
        user().loadData(QJsonObject{{"userid", 42},
                                    {"token", "secret-token"},
                                    {"cellnumber", "13800138000"},
                                    {"nick_name", ""},
                                    {"email", QJsonValue()},
                                    {"is_new", "1"}});
    }

    QStringList filesHolding(const QByteArray& text) const
    {
        QStringList paths;
        for (QDirIterator files(profileFolder(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            if (QFile file(files.next()); file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
                paths << file.fileName();
        return paths;
    }
};

TEST_F(Session, LoginAndDeviceIdSurviveARestart)
{
    const QString deviceId = ZVCommonTool::getAppUUID();
    EXPECT_THAT(deviceId.toStdString(), testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    logIn();
    EXPECT_TRUE(user().is_new);
    user().setImageUrl("http://pictures.example/me.png");
    user().loadData(QJsonValue());

    restart();
    EXPECT_EQ(ZVCommonTool::getAppUUID(), deviceId);
    EXPECT_TRUE(ZVUser_Info::hasLogin());
    EXPECT_TRUE(ZVUser_Info::isMySelf("42"));
    EXPECT_EQ(user().my_token, "secret-token");
    EXPECT_EQ(user().my_nickName, "13800138000");
    EXPECT_EQ(user().my_img_url, "http://pictures.example/me.png");
    EXPECT_FALSE(user().is_new);
}

TEST_F(Session, SecretsStayOutOfTheSettings)
{
    logIn();
    ZVCommonTool::savePassword("secret-digest");
    EXPECT_EQ(ZVCommonTool::getPassword(), "secret-digest");

    EXPECT_THAT(filesHolding("secret-digest"), testing::IsEmpty());
    const QStringList tokenFiles = filesHolding("secret-token");
    ASSERT_EQ(tokenFiles.size(), 1);
    EXPECT_FALSE(filesHolding("13800138000").contains(tokenFiles[0]));
    EXPECT_FALSE(QFile::permissions(tokenFiles[0]) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Session, LoggingOutKeepsOnlyThePhoneNumber)
{
    struct Reminders : shell::Provides<shell::Reminders> {
        void cancelAllNotificationWhenLogout() override { cancelled = true; }
        bool cancelled = false;
    } reminders;
    bool redDot = true;
    Notifications::ShowAwardRedView.observe({&owner, [&](bool visible) { redDot = visible; }});
    logIn();
    ZVCommonTool::saveUserName("13800138000");
    ZVCommonTool::savePassword("secret-digest");
    user().isSpeedStatus = true;

    user().logOut();
    EXPECT_TRUE(reminders.cancelled);
    EXPECT_FALSE(redDot || user().isSpeedStatus);
    EXPECT_EQ(ZVCommonTool::getUserName() + ZVCommonTool::getPassword() + user().my_token, "");
    EXPECT_FALSE(ZVUser_Info::isMySelf(""));

    restart();
    EXPECT_FALSE(ZVUser_Info::hasLogin());
    EXPECT_EQ(user().my_phoneNumber, "13800138000");
    EXPECT_EQ(user().my_nickName, "");
    EXPECT_FALSE(UserDefaults::contains(DefaultsKey::UserId));
    EXPECT_THAT(filesHolding("secret-token"), testing::IsEmpty());
}

TEST_F(Session, TruncatedStoresAreSetAsideAndTheRunStartsClean)
{
    logIn();
    PublicConfig::updateDataServicesToLocalData("kept", "entry");
    quit();
    const QStringList stores = filesHolding("13800138000") + filesHolding("SQLite format");
    ASSERT_EQ(stores.size(), 2);
    for (const QString& path : stores)
        QFile::resize(path, 40);

    launch();
    EXPECT_FALSE(ZVUser_Info::hasLogin());
    EXPECT_TRUE(PublicConfig::getDataServicesByLocalData("entry").isUndefined());
    PublicConfig::updateDataServicesToLocalData("new", "entry");
    EXPECT_EQ(PublicConfig::getDataServicesByLocalData("entry"), "new");
    for (const QString& path : stores)
        EXPECT_TRUE(QFile::exists(path + ".damaged")) << path;
}

TEST_F(Session, APushAliasLastsWhileTheSameUserStaysLoggedIn)
{
    const auto aliasFor = [](const QString& name) {
        ZVCommonTool::saveAlisa(ZVCommonTool::getAliasByuserName(name));
        return ZVCommonTool::getAlias();
    };
    const QString first = aliasFor("ann");
    EXPECT_EQ(aliasFor("ann"), first);
    const QString second = aliasFor("bo");
    EXPECT_NE(second, first);
    user().logOut();
    EXPECT_THAT(aliasFor("bo"), testing::Not(testing::AnyOf(second, "")));
}

using LocalData = ScreenTest;

TEST_F(LocalData, ValuesOfEveryShapeComeBackAfterARestart)
{
    const QList<QJsonValue> values{true, 2.5,          "",
                                   "药", QJsonArray(), QJsonObject{{"list", QJsonArray{1, "a"}}}};
    for (int i = 0; i < values.size(); ++i) {
        PublicConfig::updateDataServicesToLocalData("replaced", QString::number(i));
        PublicConfig::updateDataServicesToLocalData(values[i], QString::number(i));
    }
    ZVURLCacheDAO().saveURLCache("garbled", "", "not base64 json");
    PublicConfig::setQaContentByREplyId("7", "多喝水");
    PublicConfig::setQaContentByREplyId("8", "早点睡");

    restart();
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(PublicConfig::getDataServicesByLocalData(QString::number(i)), values[i]);
    EXPECT_TRUE(PublicConfig::getDataServicesByLocalData("garbled").isUndefined());
    EXPECT_EQ(PublicConfig::getQaStringByReplyId("7"), "多喝水");
}

TEST_F(LocalData, OnlyAPartnerHospitalsSerialIsRemembered)
{
    EXPECT_FALSE(PublicConfig::lastsApsnIsAp());
    for (const char* serial : {"300000000000", "200000000000", "000000000000", "9000", "5000000000000", ""})
        PublicConfig::setLastApsn(serial);
    EXPECT_EQ(PublicConfig::getLastApsn(), "300000000000");
    EXPECT_TRUE(PublicConfig::lastsApsnIsAp());
}

} // namespace

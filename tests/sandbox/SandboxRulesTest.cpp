// The sandbox keeps the rules that its own pages state.

#include "support/SandboxTest.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QScopeGuard>

#include <ctime>

using namespace sandbox;

namespace {

class SandboxRules : public SandboxTest {
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        token = text(sandbox.addAccount("13700137000")["token"]);
    }

    QJsonObject call(const QString& path, Pairs parameters = {})
    {
        parameters.emplaceBack("token", token);
        return sandbox.call(path, parameters);
    }
    QJsonValue result(const QString& path, const Pairs& parameters = {})
    {
        const QJsonObject reply = call(path, parameters);
        EXPECT_EQ(text(reply["code"]), "0")
            << path.toStdString() << ": " << text(reply["errorMsg"]).toStdString();
        return reply["result"];
    }

    /// Gives the account some balance, through a reward that any user may claim.
    void claimNewUserMoney()
    {
        result("V2.0/task/submit_task_action.json", {{"task_id", "17"}, {"task_type", "2"}});
    }

    QString token;
};

TEST_F(SandboxRules, TheEarlyBirdTakesASignInOnlyBeforeEightAndEachStakeGoesToThePool)
{
    const QJsonValue before = result("V2.0/yiyuan/getAllLotteryInfo.json");
    claimNewUserMoney();
    result("V2.0/yiyuan/payByRest.json", {{"quantity", "2"}});
    const QJsonValue joined = result("V2.0/yiyuan/getAllLotteryInfo.json");
    EXPECT_EQ(joined["all_money"].toInt(), before["all_money"].toInt() + 2);
    EXPECT_EQ(joined["join_count"].toInt(), before["join_count"].toInt() + 1);
    EXPECT_EQ(result("V2.0/yiyuan/hasSignInfoV2.json")["times"].toInt(), 2);

    // The device's clock says when it is, in the device's zone, wherever that is: late in the evening, then
    // early the next morning.
    const auto restoreZone = qScopeGuard([zone = qgetenv("TZ")] {
        qputenv("TZ", zone);
        tzset();
    });
    qputenv("TZ", "UTC0");
    tzset();
    for (const QTime late : {QTime(22, 59), QTime(8, 0)}) {
        Clock::setNow(QDateTime(startTime().date(), late));
        EXPECT_EQ(call("V2.0/yiyuan/sign.json")["errorMsg"], "签到时间为每天早上8:00前，明天早点来吧")
            << late.toString().toStdString();
    }
    Clock::setNow(QDateTime(startTime().date().addDays(1), QTime(6, 30)));
    result("V2.0/yiyuan/sign.json");
    EXPECT_EQ(result("V2.0/yiyuan/getAllLotteryInfo.json")["sign_count"].toInt(),
              before["sign_count"].toInt() + 1);
    EXPECT_EQ(result("V2.0/yiyuan/hasSignInfoV2.json")["punch_status"].toInt(), 2);
}

TEST_F(SandboxRules, AWithdrawalHoldsItsMoneyAndIsHandledUntilTheNextWorkingDay)
{
    // Friday afternoon: paid out on Monday morning.
    Clock::setNow(QDateTime(QDate(2026, 3, 20), QTime(15, 0)));
    claimNewUserMoney();
    result("V2.0/yiyuan/addWithDraw.json", {{"account", "li.si@example.com"}, {"money", "1.50"}});
    const auto flows = [&] {
        return result("V2.0/task/myAccountFlowList.json", {{"click_type", "1"}, {"pageNo", "0"}}).toArray();
    };
    const auto balance = [&] { return result("V2.0/yiyuan/getMyRestTreasure.json")["restMoney"].toDouble(); };
    // The list of prizes and withdrawals has a state of its own for it.
    const auto record = [&] {
        return result("V2.0/yiyuan/getMyTreasureList.json", {{"pageNo", "1"}, {"pageSize", "20"}})
            .toArray()
            .at(0);
    };
    EXPECT_EQ(flows().at(0)["title"], "余额提现（处理中）");
    EXPECT_EQ(flows().at(0)["moneyStr"], "-1.50");
    EXPECT_EQ(record()["pay_status"], 0);
    EXPECT_EQ(record()["pay_status_name"], "处理中");
    EXPECT_EQ(record()["account"], "支付宝 li****@example.com");
    EXPECT_DOUBLE_EQ(record()["money"].toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(balance(), 0.50);
    EXPECT_EQ(call("V2.0/yiyuan/addWithDraw.json",
                   {{"account", "li.si@example.com"}, {"money", "1.00"}})["errorMsg"],
              "提现金额大于余额");

    Clock::setNow(QDateTime(QDate(2026, 3, 23), QTime(9, 59)));
    EXPECT_EQ(flows().at(0)["title"], "余额提现（处理中）");
    Clock::setNow(QDateTime(QDate(2026, 3, 23), QTime(10, 0)));
    EXPECT_EQ(flows().at(0)["title"], "余额提现");
    EXPECT_EQ(flows().at(0)["moneyStr"], "-1.50");
    EXPECT_EQ(flows().size(), 2);
    EXPECT_EQ(record()["pay_status"], 1);
    EXPECT_DOUBLE_EQ(balance(), 0.50);
}

TEST_F(SandboxRules, ATopicsListAndItsPageCountTheSameAndCountWhatIsPosted)
{
    const auto listed = [&] { return find(result("V2.0/circle/getCirTopicList.json").toArray(), "id", 301); };
    const auto page = [&] {
        return result("V2.0/circle/getCirTopicInfo.json", {{"topic_id", "301"}})["topicinfo"];
    };
    EXPECT_EQ(listed()["join_count"], page()["join_count"]);
    EXPECT_EQ(listed()["tiezi_count"], page()["tiezi_count"]);

    const int joined = listed()["join_count"].toInt();
    result("V2.0/circle/submitTieZi.json",
           {{"type_id", "201"}, {"topic_id", "301"}, {"content", "今天能自己走到楼下了。"}, {"title", ""}});
    EXPECT_EQ(listed()["join_count"].toInt(), joined + 1);
    EXPECT_EQ(page()["join_count"].toInt(), joined + 1);
}

/// The persons of the sample data whose names say whether they are a man or a woman.
TEST_F(SandboxRules, ASamplePersonsPictureIsOfTheSexThatTheNameSays)
{
    static const QRegularExpression man("先生|大爷|爸|叔");
    static const QRegularExpression woman("女士|阿姨|妈");
    static const QRegularExpression sex(R"(/pictures/avatar/[^?"]+\?sex=(\d))");
    int checked = 0;
    QMap<QString, QString> pictureOfPerson;
    std::function<void(const QJsonValue&, const QString&)> visit = [&](const QJsonValue& value,
                                                                       const QString& file) {
        if (value.isArray())
            for (const QJsonValue item : value.toArray())
                visit(item, file);
        if (!value.isObject())
            return;
        const QJsonObject row = value.toObject();
        for (const QJsonValue item : row)
            visit(item, file);
        const QString name = row["nick_name"].toString();
        const QString picture = row["user_img_url"].toString() + row["img_url"].toString();
        const auto found = sex.match(picture);
        if (name.isEmpty() || !found.hasMatch())
            return;
        const QString expected = man.match(name).hasMatch() ? "1" : woman.match(name).hasMatch() ? "2" : "";
        if (!expected.isEmpty()) {
            EXPECT_EQ(found.captured(1), expected) << file.toStdString() << ": " << name.toStdString();
            ++checked;
        }
        // One person, one picture.
        const QString person = file + '#' + text(row["user_id"]);
        if (!text(row["user_id"]).isEmpty()) {
            EXPECT_EQ(pictureOfPerson.value(person, picture), picture) << person.toStdString();
            pictureOfPerson[person] = picture;
        }
    };
    const QString folder = ":/sandbox/";
    QDirIterator files(folder, {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString name = files.next().mid(folder.size());
        sandbox.withState([&](Backend& backend) { visit(backend.data(name), name); });
    }
    EXPECT_GT(checked, 20);
}

} // namespace

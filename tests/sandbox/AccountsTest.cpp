#include "support/SandboxTest.h"

using namespace sandbox;

namespace {

class SandboxAccounts : public SandboxTest {
protected:
    QJsonObject call(const QString& path, Pairs parameters = {})
    {
        parameters.emplaceBack("cellnumber", "13900139000");
        return sandbox.call("V2.0/" + path, parameters);
    }

    QString codeOf(const QString& path, const Pairs& parameters = {})
    {
        return text(call(path, parameters)["code"]);
    }

    QString sentCode(const QString& type)
    {
        EXPECT_EQ(codeOf("valicode/getcode.html", {{"type", type}}), "0");
        return sandbox.lastSmsCode();
    }
};

TEST_F(SandboxAccounts, AnSmsCodeLogsInOnceAndLogoutEndsTheToken)
{
    const QString code = sentCode("2");
    EXPECT_NE(codeOf("user/fast_register.html", {{"valicode", ""}}), "0");
    const QJsonObject record = call("user/fast_register.html", {{"valicode", code}})["result"].toObject();
    EXPECT_EQ(record["is_new"], "1");
    EXPECT_NE(codeOf("user/fast_register.html", {{"valicode", code}}), "0");

    const Pairs token{{"token", record["token"].toString()}};
    EXPECT_EQ(codeOf("user/set_token.json", token), "0");
    EXPECT_EQ(codeOf("user/set_token.json"), "401");
    call("user/logout.html", token);
    EXPECT_EQ(codeOf("user/set_token.json", token), "401");
}

TEST_F(SandboxAccounts, APasswordIsSetByResettingAndThenChecked)
{
    EXPECT_NE(codeOf("valicode/getcode.html", {{"type", "1"}}), "0");
    call("user/fast_register.html", {{"valicode", sentCode("2")}});
    EXPECT_EQ(codeOf("user/login.html", {{"password", "digest"}}), "20003");

    EXPECT_EQ(codeOf("user/resetpwd.html", {{"valicode", sentCode("1")}, {"password", "digest"}}), "0");
    EXPECT_EQ(codeOf("user/login.html", {{"password", "other"}}), "20005");
    EXPECT_EQ(codeOf("user/login.html", {{"password", "digest"}}), "0");
    EXPECT_NE(codeOf("valicode/getcode.html", {{"type", "0"}}), "0");
}

} // namespace

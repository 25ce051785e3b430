#include "Common/identity/ZVCommonTool.h"
#include "account/AccountTest.h"

namespace {

enum class Way { Code, Password };

/// What both login pages do once the server has said yes.
class LoginCompletion : public AccountTest, public testing::WithParamInterface<Way> {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        userId = sandbox.addAccount(Phone)["userid"].toString();
    }

    void logInOnScreen()
    {
        openLogin();
        if (GetParam() == Way::Password)
            return logInByPassword();
        // The page may show the number already.
        logInBySms(showsNow("138 0013 8000") ? QString() : Phone);
    }

    void admitToHospitalWithSpeedService()
    {
        sandbox.withState([this](sandbox::Backend& backend) {
            sandbox::Accounts(backend).update(userId, {{"is_in_hospital", "1"}});
        });
        ZVCommonTool::getAPModel().isSpeedBillOpen = true;
    }

    void expectReturnToOpener()
    {
        advance(2s);
        EXPECT_EQ(depth(), 0);
        EXPECT_EQ(logins, 1);
        EXPECT_EQ(waivers, 0);
    }

    QString userId;
};

INSTANTIATE_TEST_SUITE_P(By, LoginCompletion, testing::Values(Way::Code, Way::Password),
                         [](const auto& way) { return way.param == Way::Code ? "Code" : "Password"; });

TEST_P(LoginCompletion, AnInPatientIsOfferedTheSpeedServiceUntilItIsOpened)
{
    admitToHospitalWithSpeedService();
    logInOnScreen();
    advance(2s);
    EXPECT_TRUE(shows("极速上网信息服务开通"));
    EXPECT_EQ(logins, 0);
    shot("speed-offer");
    tap("确认开通");
    EXPECT_TRUE(shows("开通成功"));
    expectReturnToOpener();

    logOut();
    logInOnScreen();
    EXPECT_FALSE(showsNow("极速上网信息服务开通"));
    EXPECT_EQ(user().is_speed_bill_user, "1");
}

TEST_P(LoginCompletion, DecliningTheOfferStillFinishesTheLogin)
{
    admitToHospitalWithSpeedService();
    logInOnScreen();
    tap("以后再说");
    expectReturnToOpener();
    EXPECT_EQ(sandbox.count("speedBill/open.html"), 0);
}

TEST_P(LoginCompletion, AServiceThatWasNotOpenedIsNeverTakenForOpen)
{
    admitToHospitalWithSpeedService();
    sandbox.fail("speedBill/open.html");
    logInOnScreen();
    tap("确认开通");
    EXPECT_TRUE(shows("出了点小差错"));
    expectReturnToOpener();

    logOut();
    sandbox.answer("speedBill/open.html", sandbox::refuse("押金不足", "no"));
    logInOnScreen();
    tap("确认开通");
    EXPECT_TRUE(shows("押金不足"));
    EXPECT_EQ(user().is_speed_bill_user, "0");
}

TEST_P(LoginCompletion, ALoginWhosePagesWereClosedMeanwhileIsStored)
{
    sandbox.stall("fast_register.html");
    sandbox.stall("user/login.html");
    logInOnScreen();
    back();
    back();
    ASSERT_EQ(depth(), 0);
    open(routes::MyAccount{});
    release();
    advance(2s);

    EXPECT_EQ(sandbox.count("loginSuccessUpload.html"), 1);
    EXPECT_EQ(depth(), 1);
    EXPECT_EQ(waivers, 1);
    EXPECT_EQ(logins, 0);
    restart();
    EXPECT_EQ(user().my_User_id, userId);
}

} // namespace

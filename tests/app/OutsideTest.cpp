#include "platform/device/Outside.h"
#include "Common/session/WeChatAuthorization.h"
#include "app/outside/OpenedAddresses.h"
#include "app/outside/WeChatPayment.h"
#include "support/app/AppTest.h"

namespace {

class Outside : public AppTest {
protected:
    void configure(Configuration& configuration) override
    {
        AppTest::configure(configuration);
        configuration.set("keys/qq_app_id", "11");
        configuration.set("keys/weibo_app_key", "22");
        configuration.set("keys/wechat_app_id", "33");
    }

    void weChatAnswers(SocialClient::Answer::Outcome outcome, const QString& code, const QString& state)
    {
        using namespace SocialClient;
        Answered.post({.service = Service::WeChat,
                       .kind = Answer::Kind::Authorization,
                       .outcome = outcome,
                       .code = code,
                       .state = state});
        settle();
    }
};

TEST_F(Outside, AddressesAreKnownByTheirSender)
{
    using enum OpenedAddresses::Sender;
    for (const auto& [address, sender] : {std::pair{"quorin://safepay/?status=9000", Alipay},
                                          {"tencent11://x?next=wx33://", QQ},
                                          {"wb22://response?id=1", Weibo},
                                          {"wx33://oauth?code=1", WeChat},
                                          {"wx34://oauth?code=1", Unknown}}) {
        EXPECT_EQ(OpenedAddresses::senderOf(address), sender) << address;
        EXPECT_EQ(delegate->openURL(address), sender == Unknown);
    }
    EXPECT_EQ(depth(), 0);
}

TEST_F(Outside, AGrantedWeChatCodeIsExchanged)
{
    using enum SocialClient::Answer::Outcome;
    weChatAnswers(Cancelled, "", WeChatAuthorization::request());
    weChatAnswers(Done, "forged", "1234");
    EXPECT_EQ(sandbox.count("sns/oauth2/access_token"), 0);

    sandbox.answer("sns/oauth2/access_token", QJsonObject{{"access_token", "a&b"}, {"openid", "o+1"}});
    sandbox.answer("sns/userinfo", QJsonObject{{"errcode", 42001}});
    weChatAnswers(Done, "c&secret=mine", WeChatAuthorization::request());

    const sandbox::Received exchange = sandbox.last("sns/oauth2/access_token");
    EXPECT_THAT(exchange.keys(), testing::ElementsAre("appid", "secret", "code", "grant_type"));
    EXPECT_EQ(exchange["code"], "c&secret=mine");
    EXPECT_FALSE(exchange.hasHeader("token"));
    EXPECT_EQ(sandbox.last("sns/userinfo")["access_token"], "a&b");
    EXPECT_EQ(sandbox.last("sns/userinfo")["openid"], "o+1");
    EXPECT_EQ(sandbox.count("sns/oauth2/refresh_token"), 1);
}

TEST_F(Outside, AWeChatPaymentResultOnlyCloses)
{
    showWeChatPaymentResult(-2);
    EXPECT_TRUE(shows("errcode:-2"));
    tap("OK");
    EXPECT_FALSE(showsNow("支付结果"));
    EXPECT_THAT(Device::openedAddresses(), testing::IsEmpty());
}

} // namespace

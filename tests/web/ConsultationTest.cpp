#include "Common/session/ZVUser_Info.h"
#include "WebTest.h"

namespace {

class Consultation : public WebTest {
protected:
    void pay()
    {
        tap("支付宝支付");
        tap("模拟支付成功");
        ASSERT_TRUE(shows("订单已支付，请写下您想咨询的问题"));
    }

    /// Writes in the question's field, over what a refusal left there, and sends it.
    void ask(const QString& question)
    {
        if (left.isEmpty()) {
            scrollTo(Prompt);
            type(Prompt, question);
        } else {
            scrollTo(left);
            tap(left);
            key("Ctrl+A");
            type(question);
        }
        const QString send = taken == 0 ? "提交问题" : "继续提问";
        scrollTo(send);
        tap(send);
        settle();
        // A question that was taken leaves the field empty.
        left = showsNow(Prompt) ? QString() : question;
        taken += left.isEmpty() ? 1 : 0;
    }

    int taken = 0;
    QString left;

    static inline const QString Prompt = "请描述症状、持续了多久、做过哪些检查和正在用的药";
    static inline const QString Asked = "consultation/question.json";
};

TEST_F(Consultation, APaidConsultationTakesTheQuestionAndOpensAgainAsPaid)
{
    logIn();
    openPath("/h5/payment.html");
    pay();
    shot("consultation-paid");

    // The server judges the question, and says why it refuses one.
    ask("头疼");
    EXPECT_TRUE(shows("请把问题描述得详细一些，至少10个字"));
    ask(QString(501, u'疼'));
    EXPECT_TRUE(shows("问题最多500个字"));

    const QString question = "最近一周每天下午头疼，量血压150/95，需要吃药吗？";
    ask(question);
    EXPECT_TRUE(shows("订单已支付，请留意医生的回复"));
    EXPECT_TRUE(shows(question));
    scrollTo("继续提问");
    shot("consultation-asked");

    // Opened again as the grid opens it, the page shows the consultation under way and offers no payment.
    back();
    openPath("/h5/payment.html");
    EXPECT_TRUE(shows(question));
    EXPECT_FALSE(showsNow("支付宝支付"));
    EXPECT_EQ(sandbox.count("getYueYishengInfo.json"), 1);
}

TEST_F(Consultation, ADayAfterItsPaymentItHasEndedAndANewOneIsOffered)
{
    logIn();
    openPath("/h5/payment.html");
    pay();
    ask("孩子发烧38.5度两天了，精神还好，需要去医院吗？");
    advance(24h);
    back();
    openPath("/h5/payment.html");
    EXPECT_TRUE(shows("支付宝支付"));
    EXPECT_FALSE(showsNow("孩子发烧"));
}

TEST_F(Consultation, IsOnlyItsBuyersAndNeedsALogin)
{
    openPath("/h5/payment.html");
    EXPECT_TRUE(shows("登录后即可向医生咨询"));
    EXPECT_FALSE(showsNow("支付宝支付"));

    logIn();
    run("location.reload()");
    advance(1s);
    pay();
    ask("饭后胃胀反酸快一个月了，该挂哪个科？");
    const QString paidId = sandbox.last(Asked)["id"];

    // Another account that has the address sees a consultation of its own, and cannot ask in the first.
    back();
    logIn("13900139000");
    openPath("/h5/payment.html?id=" + paidId);
    EXPECT_TRUE(shows("支付宝支付"));
    EXPECT_FALSE(showsNow("饭后胃胀"));
    const auto refused =
        sandbox.call("h5/consultation/question.json", {{"id", paidId},
                                                       {"question", "我也想问一个问题，谢谢医生。"},
                                                       {"token", ZVUser_Info::getUserInfo().my_token}});
    EXPECT_EQ(refused["errorMsg"], "没有找到这笔咨询订单");
}

} // namespace

#include "Common/shell/Tabs.h"
#include "platform/device/Outside.h"
#include "platform/scroll/ListView.h"
#include "routes/MineRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString Send = "suggest/suggest.html";
const QString Questions = "suggest/problem_list.json";

class Feedback : public PageTest {
protected:
    ListView& list()
    {
        ListView* found = nullptr;
        for (QWidget* view : routes::mainNav()->topPage()->findChildren<QWidget*>())
            if (auto* table = dynamic_cast<ListView*>(view); table && !found)
                found = table;
        return *found;
    }
};

TEST_F(Feedback, TheFormIsCheckedSentOnceAndClosesItself)
{
    open(routes::Settings{});
    open(routes::Feedback{});
    shot("feedback");
    const struct {
        QString suggestion, contact, refusal;
    } refused[] = {
        {"太慢了", "13800138000", "建议内容不能少于5个字"},
        {"希望能增加夜间模式", "", "请赐个联系方式吧"},
        {"希望能增加夜间模式", "1380013800", "请给个靠谱的联系方式吧"},
        {"希望能增加夜间模式", "   ", "请给个靠谱的联系方式吧"},
    };
    for (const auto& [suggestion, contact, refusal] : refused) {
        type("欢迎您来广提意见，我们会细细聆听。", suggestion);
        if (!contact.isEmpty())
            type("手机/Email", contact);
        tap("提交");
        EXPECT_TRUE(showsNow(refusal)) << refusal.toStdString();
        advance(3s);
        back();
        open(routes::Feedback{});
    }
    EXPECT_EQ(sandbox.count(Send), 0);

    type("欢迎您来广提意见，我们会细细聆听。", QString(150, u'长'));
    EXPECT_TRUE(showsNow("140/140"));
    back();
    open(routes::Feedback{});
    type("欢迎您来广提意见，我们会细细聆听。", "希望能增加夜间模式");
    type("手机/Email", "patient@163.com");
    tap("提交");
    EXPECT_TRUE(shows("建议提交成功"));
    tap("提交");
    EXPECT_EQ(sandbox.count(Send), 1) << "a granted report is not sent again";
    EXPECT_EQ(sandbox.last(Send)["contact"], "patient@163.com");
    EXPECT_FALSE(sandbox.last(Send).has("link_man"));
    EXPECT_EQ(sandbox.last(Send)["network_environment"], "Quorin健康");
    advance(2s);
    EXPECT_TRUE(opened<routes::Settings>());
    advance(3s);
    EXPECT_TRUE(opened<routes::Settings>()) << "it closes only itself, and once";
}

TEST_F(Feedback, ThePageThatCoversTheFormIsNotClosedForIt)
{
    open(routes::Feedback{});
    type("欢迎您来广提意见，我们会细细聆听。", "希望能增加夜间模式");
    type("手机/Email", "13800138000");
    tap("提交");
    EXPECT_TRUE(shows("建议提交成功"));
    tap("在线客服");
    EXPECT_TRUE(opened<routes::HelpQuestions>());
    advance(3s);
    EXPECT_TRUE(opened<routes::HelpQuestions>());

    sandbox.answer(Send, sandbox::refuse("提交太频繁"));
    open(routes::Feedback{});
    type("欢迎您来广提意见，我们会细细聆听。", "希望能增加夜间模式");
    type("手机/Email", "13800138000");
    tap("提交");
    EXPECT_TRUE(shows("提交太频繁"));
    advance(3s);
    EXPECT_TRUE(opened<routes::Feedback>());

    tap("客服电话");
    EXPECT_TRUE(shows("400-820-1234"));
    tap("拨打");
    EXPECT_EQ(Device::openedAddresses().value(0), QUrl("tel://4008201234"));
}

TEST_F(Feedback, HelpQuestionsPageOnAndAnEmptyRefreshClearsThem)
{
    open(routes::HelpQuestions{});
    EXPECT_TRUE(shows("你遇到了什么问题？"));
    EXPECT_TRUE(shows("连接医院Wi-Fi后无法上网怎么办？"));
    shot("help-questions");
    const auto fetchMore = [this] {
        scrollTo("健康币如何提现？");
        drag({187, 600}, {187, 200});
        settle();
    };
    sandbox.fail(Questions);
    fetchMore();
    EXPECT_EQ(sandbox.last(Questions)["pageNo"], "2");
    sandbox.restore(Questions);
    fetchMore();
    const auto asked = sandbox.requests(Questions);
    EXPECT_EQ(std::ranges::count_if(asked, [](const auto& request) { return request["pageNo"] == "2"; }), 2)
        << "the failed page is asked for again";
    EXPECT_TRUE(shows("健康圈发帖有什么规定？"));

    list().scrollToTop(false);
    sandbox.answer(Questions, sandbox::ok(QJsonArray()));
    pullDown();
    settle();
    EXPECT_TRUE(shows("暂无数据!"));
    EXPECT_FALSE(showsNow("连接医院Wi-Fi后无法上网怎么办？")) << "the old rows go";
}

TEST_F(Feedback, AnAnswerThatDidNotHelpIsReportedAndTheHelpPathCloses)
{
    struct HomeTabs : shell::Provides<shell::Tabs> {
        void jumpHome() override { ++jumps; }
        int jumps = 0;
    } tabs;
    open(routes::HelpQuestions{});
    tap("如何预约挂号？");
    EXPECT_TRUE(opened<routes::HelpAnswer>());
    EXPECT_EQ(sandbox.last("suggest/problem_click.json")["problem_id"], "62");
    EXPECT_TRUE(shows("答:在首页选择“预约挂号”，依次选择医院、科室和医生，确认就诊人后提交即可。"));
    shot("help-answer");
    tap("我知道了");
    EXPECT_TRUE(opened<routes::HelpQuestions>());

    tap("如何预约挂号？");
    tap("仍有问题");
    EXPECT_TRUE(opened<routes::HelpReport>());
    EXPECT_TRUE(shows("问:如何预约挂号？"));
    shot("help-report");
    type("请描述您遇到的情况，详细描述能更快地帮您解决问题哦。", QString(150, u'长'));
    EXPECT_TRUE(showsNow("140/140"));
    back();
    tap("仍有问题");
    type("请描述您遇到的情况，详细描述能更快地帮您解决问题哦。", "找不到");
    tap("提交");
    EXPECT_TRUE(showsNow("建议字数不能少于5位！"));
    type("请描述您遇到的情况，详细描述能更快地帮您解决问题哦。", "找不到眼科的号源");
    tap("提交");
    EXPECT_TRUE(showsNow("手机号码不能为空！"));
    type("手机号码:", "138");
    tap("提交");
    EXPECT_TRUE(shows("建议提交成功！"));
    EXPECT_EQ(sandbox.last(Send)["problem_id"], "62");
    EXPECT_EQ(sandbox.last(Send)["contact"], "138");
    EXPECT_EQ(sandbox.last(Send)["link_man"], "") << "an empty contact name is sent empty";
    EXPECT_EQ(sandbox.last(Send)["network_environment"], "wifi") << "on the hospital's Wi-Fi too";
    tap("提交");
    advance(2s);
    EXPECT_EQ(sandbox.count(Send), 1);
    EXPECT_EQ(tabs.jumps, 1);
}

} // namespace

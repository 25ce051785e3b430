#include "booking/confirm/UQGHBookingSuccessView.h"
#include "booking/departments/UQGHChooseDepartmentScrolView.h"
#include "booking/extras/UQAccompanyVC.h"
#include "booking/tabs/DoctorTabPages.h"
#include "booking/tabs/UQGHDoctorsIntroductionView.h"
#include "routes/QaRoutes.h"
#include "support/app/PageTest.h"

namespace {

/// The pages and views of booking that nothing leads to.
class SpareBookingPages : public PageTest {
protected:
    template <class T>
    T* host()
    {
        return push(new ZVSuperViewController)->add<T>(Screen::BelowNavBar);
    }
};

TEST_F(SpareBookingPages, TheDepartmentGridWrapsAfterThreeAndOpensDoctors)
{
    host<UQGHChooseDepartmentScrolView>()->updateWithArray(
        {{"眼科", "1001501"}, {"耳鼻喉科", "1001502"}, {"口腔科", "1001503"}, {"皮肤科", "1001601"}});
    settle();
    EXPECT_EQ(rectOf("皮肤科").topLeft(), rectOf("眼科").topLeft() + QPoint(0, 38));
    shot("department-grid");
    tap("皮肤科");
    EXPECT_EQ(sandbox.last("getDoctorList.html")["dept_code"], "1001601");
}

TEST_F(SpareBookingPages, TheQuestionListNeverWaitsWithoutARequest)
{
    auto* list = host<UQGHBookingSuccessView>();
    list->refreshView();
    settle();
    EXPECT_FALSE(showsNow("努力加载中"));
    EXPECT_TRUE(shows("抱歉，暂无相关结果哦"));

    list->reloadData({{.Id = "7",
                       .nick_name = "小满",
                       .content = "复诊需要带上次的检查报告吗？",
                       .topic = "就医",
                       .pubTime = "2小时前",
                       .hasResolve = true,
                       .askContent = "建议带上，方便医生对比前后的变化，也可以避免重复检查。",
                       .replyNickName = "陈医生:",
                       .reply_count = 10000,
                       .reward_score = 50,
                       .has_img = true},
                      {.Id = "8",
                       .nick_name = "阿青",
                       .content = QString("抽血前可以喝水吗？").repeated(12),
                       .topic = "检查"}});
    pullDown();
    EXPECT_FALSE(list->refreshHeader->isLoading());
    EXPECT_FALSE(showsNow("抱歉"));
    EXPECT_TRUE(shows("回答 9999+"));
    shot("questions");
    tap("复诊需要带");
    EXPECT_EQ(sandbox.last("talk_Info.json")["title_id"], "7");
}

TEST_F(SpareBookingPages, TheTabsFollowTheScrollingAndLeadToReviews)
{
    open(routes::DoctorTabs{"1001101", "心血管内科"});
    advance(1s);
    const int top = rectOf("医生简介").top();
    ScrollViewDidMove.post(100);
    EXPECT_EQ(rectOf("医生简介").top(), top - 100);
    ScrollViewDidMove.post(-30);
    EXPECT_EQ(rectOf("医生简介").top(), top);

    tap("医生简介");
    EXPECT_TRUE(shows("从事内科临床"));
    shot("tabs");
    tap("就诊经验");
    tap("顾国栋");
    EXPECT_TRUE(shows("就医经验"));
}

TEST_F(SpareBookingPages, OnlyAPullWellPastTheIntroductionLeadsOn)
{
    int jumps = 0;
    host<UQGHDoctorsIntroductionView>()->jumpNextPage = {&owner, [&] { ++jumps; }};
    settle();
    shot("introduction");
    pullDown();
    drag({187, 400}, {187, 375});
    EXPECT_EQ(jumps, 0);
    drag({187, 500}, {187, 200});
    EXPECT_EQ(jumps, 1);
}

TEST_F(SpareBookingPages, AccompanyBookingsAreListedAndTheHotlinePasswordIsMasked)
{
    push(new UQAccompanyVC({UQAccompanyModel::from(QJsonObject{{"hospital_name", "杭州湖滨医院"},
                                                               {"type", "全程陪诊"},
                                                               {"time", "2026-03-10 08:30"},
                                                               {"name", "张德明"},
                                                               {"money", "198元"},
                                                               {"is_finish", 1}})}));
    EXPECT_TRUE(shows("未评价"));
    shot("accompany");

    open(routes::HotlineLogin{});
    shot("hotline");
    type("请输入登录密码", "secret");
    EXPECT_FALSE(showsNow("secret"));
}

} // namespace

#include "routes/BookingRoutes.h"
#include "routes/GuideRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString Review = "reviewDoctor.html";
const QString Prompt = "诊疗效果如何";

class ReviewForm : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        logIn();
        open(routes::ReviewDoctor{.yuyueId = "103", .didReview = {&owner, [this] { ++reviewed; }}});
    }

    int reviewed = 0;
};

TEST_F(ReviewForm, NeedsFiveCharactersAndALevel)
{
    type(Prompt, "很有耐心");
    tap("发布");
    EXPECT_TRUE(shows("建议字数不能少于5位！"));
    type("很有耐心", QString(200, u'好'));
    EXPECT_TRUE(shows("140"));
    tap("发布");
    EXPECT_TRUE(shows("请点击星星评价级别！"));
    EXPECT_EQ(sandbox.count(Review), 0);

    tap("星级");
    tap("匿名评价");
    tap("匿名评价");
    tap("发布");
    EXPECT_EQ(sandbox.last(Review)["level"], "3");
    EXPECT_EQ(sandbox.last(Review)["is_niming"], "0");
    EXPECT_EQ(sandbox.last(Review)["content"].size(), 140);
}

TEST_F(ReviewForm, ARefusalKeepsTheInputAndALateSuccessStillTellsTheList)
{
    type(Prompt, "医生很耐心");
    tap("一般");
    sandbox.answer(Review, sandbox::refuse("请稍后再评价"));
    tap("发布");
    EXPECT_TRUE(shows("请稍后再评价"));
    EXPECT_EQ(reviewed, 0);

    sandbox.restore(Review);
    sandbox.stall(Review);
    tap("发布");
    tap("发布");
    EXPECT_EQ(sandbox.count(Review), 2);
    back();
    sandbox.release();
    EXPECT_TRUE(shows("评价提交成功！"));
    EXPECT_EQ(reviewed, 1);
    EXPECT_EQ(depth(), 0);
}

} // namespace

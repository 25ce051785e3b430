#include "Common/session/ZVUser_Info.h"
#include "platform/pages/NavigationStack.h"
#include "routes/BookingRoutes.h"
#include "web/WebTest.h"

namespace {

class HospitalReview : public WebTest {
protected:
    void send()
    {
        scrollTo("提交评价");
        tap("提交评价");
        settle();
    }

    static inline const QString Prompt = "说说就医环境、候诊时间和医护人员的服务态度";
};

TEST_F(HospitalReview, AVisitedHospitalIsReviewedThroughAFormThatItsServerChecks)
{
    logIn();
    open(routes::MyBookings{});
    scrollTo("点评医院");
    tap("点评医院");
    container = routes::mainNav()->topPage();
    ASSERT_TRUE(shows("总体评分"));
    shot("hospital-review");

    send();
    EXPECT_TRUE(shows("请为这次就医打分"));
    scrollTo("★");
    tap("★");
    EXPECT_TRUE(shows("很不满意"));
    send();
    EXPECT_TRUE(shows("请写下您的就医感受"));
    scrollTo(Prompt);
    type(Prompt, QString(201, u'好'));
    send();
    EXPECT_TRUE(shows("评价最多200个字"));

    run("element('content').value = ''");
    scrollTo(Prompt);
    type(Prompt, "挂号到就诊只等了二十分钟，护士很耐心。");
    send();
    EXPECT_TRUE(shows("我的评价"));
    EXPECT_TRUE(shows("挂号到就诊只等了二十分钟，护士很耐心。"));
    shot("hospital-reviewed");

    // Opened again, the page shows the review that its server keeps.
    back();
    tap("点评医院");
    container = routes::mainNav()->topPage();
    EXPECT_TRUE(shows("挂号到就诊只等了二十分钟，护士很耐心。"));
    EXPECT_TRUE(shows("修改评价"));
}

TEST_F(HospitalReview, OnlyAPatientWhoWasSeenThereMayReviewIt)
{
    logIn("13900139000");
    openPath("/h5/hospital/comments.html?station_id=1001");
    EXPECT_TRUE(shows("就诊后即可在这里评价这家医院"));
    // Sent all the same, as another page could, the review is refused.
    run("edit(); choose(5); element('content').value = '很好'; send()");
    EXPECT_TRUE(shows("就诊后才能评价这家医院"));
    const QJsonObject kept = sandbox.call(
        "h5/hospital/comment.json", {{"station_id", "1001"}, {"token", ZVUser_Info::getUserInfo().my_token}});
    EXPECT_TRUE(kept["result"].toObject()["review"].isNull());
}

} // namespace

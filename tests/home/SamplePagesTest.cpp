// A patient's way from home to the hospital's guides and to booking a service.

#include "HomeTest.h"
#include "platform/pages/Page.h"
#include "platform/web/WebView.h"
#include "routes/BookingRoutes.h"
#include "routes/GuideRoutes.h"
#include "web/ZVWebViewController.h"

namespace {

class SamplePages : public HomeTest {
protected:
    void followBones()
    {
        tap("心血管内科");
        tap("外科");
        tap("骨科");
        advance(2s);
    }

    /// The web view of the web page in front.
    WebView& web()
    {
        for (auto* container : window().findChildren<ZVWebViewController*>())
            if (container->isVisible())
                for (QObject* child : container->children())
                    if (auto* view = dynamic_cast<WebView*>(child))
                        return *view;
        throw std::logic_error("No web page is in front");
    }

    QJsonValue run(const QString& script)
    {
        QJsonValue result;
        web().runScript(script, {&owner, [&](const QJsonValue& value) { result = value; }});
        settle();
        return result;
    }

    void fill(const QString& id, const QString& value)
    {
        run(QString("document.getElementById('%1').value = '%2'").arg(id, value));
    }
};

TEST_F(SamplePages, TheGuidesOfABoneDepartmentsGridSayWhatTheyPromise)
{
    followBones();
    const struct {
        QString entry;
        QString says;
    } guides[] = {
        {"医保指南", "异地就医"},
        {"体检须知", "体检前一天"},
    };
    for (const auto& guide : guides) {
        SCOPED_TRACE(guide.entry.toStdString());
        tap(guide.entry);
        EXPECT_TRUE(shows(guide.says));
        EXPECT_FALSE(showsNow("医院发布后即可查看"));
        shot("guide-" + guide.entry);
        back();
        advance(1s);
    }
}

TEST_F(SamplePages, AServiceThatSpeaksOfBookingIsBookedOnItsPageAndListedUnderMyEscorts)
{
    sandbox.addAccount();
    open(routes::HealthServices{});
    tap("专业陪诊");
    EXPECT_TRUE(shows("服务内容"));
    shot("service-escort");
    scrollTo("预约专业陪诊");
    tap("预约专业陪诊");
    tap("登录后预约");
    logInBySms();
    ASSERT_TRUE(shows("服务对象姓名"));
    EXPECT_EQ(run("document.getElementById('service').value").toString(), "专业陪诊");

    fill("name", "张秀英");
    fill("phone", "1380013800");
    scrollTo("提交预约");
    tap("提交预约");
    EXPECT_TRUE(shows("请填写正确的11位手机号"));
    EXPECT_EQ(sandbox.count("service-booking/book.json"), 0);

    fill("phone", "13800138000");
    const QString day = run("document.getElementById('day').value").toString();
    tap("提交预约");
    EXPECT_TRUE(shows("预约已提交"));
    scrollTo("专业陪诊 · " + day);
    EXPECT_EQ(day, "3月17日 周二");
    shot("service-booked");

    routes::mainNav()->popToRoot(false);
    followBones();
    tap("预约陪诊");
    EXPECT_TRUE(shows("我的陪诊预约"));
    scrollTo("专业陪诊 · 3月17日 周二");
    EXPECT_TRUE(shows("服务对象：张秀英"));
}

TEST_F(SamplePages, AHospitalsOwnBookingPageLeadsIntoItsDepartments)
{
    tap("预约挂号");
    scrollTo("杭州白堤医院");
    tap("杭州白堤医院");
    EXPECT_TRUE(shows("预约须知"));
    const auto departments = capture<routes::BookingDepartments>();
    scrollTo("选择科室预约");
    tap("选择科室预约");
    EXPECT_TRUE(opened<routes::BookingDepartments>());
    EXPECT_EQ(departments->station_id, "1006");
}

} // namespace

#include "mine/about/UQAboutUsController.h"
#include "platform/core/Runtime.h"
#include "platform/device/Outside.h"
#include "routes/AccountRoutes.h"
#include "routes/MineRoutes.h"
#include "routes/WebRoutes.h"
#include "support/app/PageTest.h"

namespace {

class About : public PageTest {};

TEST_F(About, MyServicesOpenThePapersBehindTheLogin)
{
    open(routes::MyServices{});
    EXPECT_TRUE(shows("我的健康档案"));
    shot("my-services");
    tap("我的报告单");
    EXPECT_TRUE(opened<routes::PromptLogin>());
    back();

    logIn();
    const auto web = std::make_shared<std::optional<routes::Web>>();
    routes::add<routes::Web>([web](const routes::Web& route) {
        *web = route;
        return new Page;
    });
    tap("我的住院账单");
    EXPECT_TRUE(web->value().url.endsWith("/h5/home/getBillList.html?platform_os=2"));
    EXPECT_EQ(web->value().title, "我的住院账单");
    EXPECT_TRUE(web->value().needHideShare);
}

TEST_F(About, TheAboutPagesShowTheVersionAndTheServiceActions)
{
    open(routes::AboutUs{});
    EXPECT_TRUE(shows("V" + appVersion()));
    shot("about-us");

    open(routes::ServiceCentre{});
    EXPECT_TRUE(shows("分享二维码给好友"));
    shot("service-centre");
    auto* page = dynamic_cast<ZVserviceCnterViewController*>(routes::mainNav()->topPage());
    ASSERT_TRUE(page);
    page->butProscc(ZVserviceCnterViewController::CopyQq);
    EXPECT_TRUE(shows("已复制！"));
    EXPECT_EQ(Device::clipboardText(), "800012345");
    page->butProscc(ZVserviceCnterViewController::CallHotline);
    EXPECT_EQ(Device::openedAddresses().value(0), QUrl("tel://4008201234"));
}

} // namespace

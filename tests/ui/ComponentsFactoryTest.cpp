#include "Common/Notifications.h"
#include "platform/device/Network.h"
#include "support/ScreenTest.h"
#include "ui/UiModule.h"
#include "ui/factory/Dates.h"
#include "ui/factory/Images.h"
#include "ui/factory/Prompts.h"
#include "ui/factory/Texts.h"

using namespace ComponentsFactory;

namespace {

class Factory : public ScreenTest {
protected:
    void didLaunch() override { registerUiModule(); }
};

TEST(FactoryTexts, FollowTheirFixedForms)
{
    for (const auto& [made, wanted] : std::initializer_list<std::pair<QString, QString>>{
             {moneyFormat("1234567.891"), "1,234,567.89"},
             {moneyFormat("abc"), "0.00"},
             {moneyFormat(""), ""},
             {mdnFormat("13812345678", " "), "138 1234 5678"},
             {mdnFormat("138", " "), "138"},
             {createColorByHex("#339ee2").name(), "#339ee2"},
             {createColorByHex("x3z9ezz").name(), "#039e00"},
             {getStringFormat("20260316"), "2026-03-16"},
             {getStringFormat("2026031"), ""},
             {getStringFormatReverse("2026-03-16"), "20260316"},
             {getLastDate("20260316"), "03.16"},
             {getMonthChartDate("202603"), "03/26"},
             {getDateStringWithString("20260316090507"), "2026-03-16 09:05:07"},
             {getDateStringWithString("20260316"), "20260316"},
         })
        EXPECT_EQ(made, wanted);
    EXPECT_FALSE(createColorByHex("#fff").isValid());
}

TEST(FactoryDates, StepAcrossMonthsAndYears)
{
    EXPECT_EQ(GetMonthNSDateFromYear(2024, 2), QDate(2024, 2, 29));
    EXPECT_EQ(GetMonthNSDateFromYear(2025, 12), QDate(2025, 12, 31));
    EXPECT_EQ(GetWeekDayFromString("20260315"), 1);
    EXPECT_EQ(GetStringFromNSDate(QDateTime({2026, 3, 16}, {7, 0})), "20260315") << "the day in GMT";
    EXPECT_EQ(getNextChartDateStr("20251231", "D", true), "20260101");
    EXPECT_EQ(getNextChartDateStr("20260303", "W", false), "20260224");
    EXPECT_EQ(getNextChartDateStr("202512", "m", true), "202601");
    EXPECT_EQ(getNextChartDateStr("202601", "M", false), "202512");
    EXPECT_EQ(getNextChartDateStr("20260303", "Q", true), "20260303");
    EXPECT_EQ(getNextChartDateStr("20260303", "30", true), "20260402");
}

TEST_F(Factory, RecentDaysAreNamed)
{
    const auto ago = [](qint64 minutes) {
        return getDisplayStringFromDate(startTime().addSecs(-60 * minutes));
    };
    EXPECT_EQ(ago(9), "刚刚");
    EXPECT_EQ(ago(10), "今天 2026-03-16");
    EXPECT_EQ(ago(11 * 60), "昨天 2026-03-15");
    EXPECT_EQ(ago(48 * 60), "前天 2026-03-14");
    EXPECT_EQ(ago(72 * 60), "2026-03-13");
    EXPECT_EQ(getDisplayStringFromDate({}), "");
}

TEST_F(Factory, PlaceholderIsOpaqueUnlessTooSmallForItsLogo)
{
    const QImage placeholder = drawOriginalWhiteImage({120, 80}).toImage();
    EXPECT_EQ(placeholder.size(), QSize(240, 160));
    EXPECT_EQ(placeholder.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_NE(placeholder.pixelColor(120, 70), QColor(Qt::white));
    EXPECT_EQ(drawOriginalImage({120, 20}).name(), "localImage");
}

TEST_F(Factory, TokenLossLogsOutWithoutWaitingForTheTap)
{
    int changes = 0;
    bool wantsLogin = false;
    Notifications::LoginStatusChange.observe({&owner, [&] { ++changes; }});
    showTokenLoseAlert({&owner, [&] { wantsLogin = true; }});
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(tokenInvalidViewIsShow());
    tap("重新登录");
    EXPECT_TRUE(wantsLogin);
}

TEST_F(Factory, MissingNetworkIsMentioned)
{
    Device::simulateNetwork(Device::NetworkKind::None);
    judgeNetWork(nullptr);
    EXPECT_TRUE(shows("当前网络错误，去设置下网络吧~"));
}

} // namespace

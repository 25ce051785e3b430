#include "Common/shell/Messages.h"
#include "platform/controls/Button.h"
#include "platform/pages/NavigationStack.h"
#include "platform/pictures/Pictures.h"
#include "support/ScreenTest.h"
#include "ui/UiModule.h"
#include "ui/alerts/PDActionSheet.h"
#include "ui/alerts/UQAlertController.h"
#include "ui/alerts/UQAlertView.h"
#include "ui/alerts/UQCommonAlertView.h"
#include "ui/alerts/UQSingleAlertView.h"
#include "ui/overlays/Messages.h"
#include "ui/overlays/UQLoadFailseView.h"

using testing::ElementsAre;

namespace {

class Overlays : public ScreenTest {
protected:
    void didLaunch() override
    {
        registerUiModule();
        window().setRootPage(page = new Page);
        page->add<Button>({0, 20, 80, 44}, "返回");
        page->add<Button>({20, 100, 120, 44}, "页面按钮");
    }

    Callback<int> record()
    {
        return {&owner, [this](int index) { reports.push_back(index); }};
    }
    UQAlertController::OnTap recordTap()
    {
        return {&owner, [this](int index, const QString&) { reports.push_back(index); }};
    }
    Action record(int value)
    {
        return {&owner, [this, value] { reports.push_back(value); }};
    }

    Page* page = nullptr;
    std::vector<int> reports;
};

TEST_F(Overlays, ToastsKeepTheirPlacesLetTouchesThroughAndGo)
{
    shell::messages().toast("请输入您的手机号");
    toastInTop("上方");
    toastInCenter("中间", page->add<View>({0, 250, 375, 400}));
    settle();
    EXPECT_NEAR(rectOf("请输入您的手机号").center().y(), 667 - 79, 2);
    EXPECT_NEAR(rectOf("上方").center().y(), 333 - 94, 2);
    EXPECT_NEAR(rectOf("中间").center().y(), 333, 2);
    EXPECT_TRUE(canTap("页面按钮"));
    shot("toasts");

    advance(1500ms);
    EXPECT_TRUE(showsNow("上方"));
    advance(1s);
    EXPECT_FALSE(showsNow("上方"));
}

TEST_F(Overlays, AWindowMessageGoesWithItsPageButOneShownAsAPageChangesStaysForTheNext)
{
    auto* stack = new NavigationStack(new Page);
    window().setRootPage(stack);
    settle();
    toast("你已取消支付");
    showError("出错了");
    settle();
    stack->push(new Page);
    settle();
    EXPECT_FALSE(showsNow("你已取消支付"));
    EXPECT_FALSE(showsNow("出错了"));

    // Said as a page closes or as another opens: about the page that follows.
    toast("提交成功");
    stack->pop();
    showSuccess("登录成功");
    stack->push(new Page);
    advance(500ms);
    EXPECT_TRUE(showsNow("提交成功"));
    EXPECT_TRUE(showsNow("登录成功"));
    stack->pop();
    settle();
    EXPECT_FALSE(showsNow("提交成功"));
}

TEST_F(Overlays, LoadingBlocksThePageButNotItsTopBarUntilHidden)
{
    showLoading("一二三四五六七八九十末", page);
    advance(10s);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"一二三四五六七八九十", "末"}));
    EXPECT_FALSE(canTap("页面按钮"));
    EXPECT_TRUE(canTap("返回"));
    hideAllHuds(page);
    EXPECT_TRUE(canTap("页面按钮"));

    showLoadingGif();
    settle();
    EXPECT_FALSE(canTap("返回"));
    shot("loading");
    hideAllHuds();
    showSuccess("登录成功");
    settle();
    EXPECT_FALSE(showsNow("努力加载中..."));
    shot("success");
}

TEST_F(Overlays, AnEmptyErrorShowsNothing)
{
    showError({});
    EXPECT_TRUE(window().overlays()->children().isEmpty());
}

TEST_F(Overlays, SystemAlertsCountCancelFirstAndSheetsLast)
{
    for (const char* button : {"取消", "确定"}) {
        UQAlertController::showAlert("提示", "删除后将无法恢复，确定要删除这条用药提醒吗？", "取消", {"确定"},
                                     recordTap());
        settle();
        EXPECT_FALSE(canTap("页面按钮"));
        shot("alert");
        tap(button);
    }
    for (const char* button : {"删除", "相册", "取消"}) {
        UQAlertController::showActionSheet("更换头像", "取消", "删除", {"拍照", "相册"}, recordTap());
        settle();
        shot("sheet");
        tap(button);
    }
    UQAlertController::showActionSheet({}, "取消", {}, {"拍照"}, recordTap());
    tap("拍照");
    EXPECT_THAT(reports, ElementsAre(0, 1, 0, 2, 3, 0));
    EXPECT_TRUE(canTap("页面按钮"));
}

TEST_F(Overlays, EscapeCancelsTheTopmostAlertAndNeverConfirms)
{
    Alert* undecided = showAlert("下载吗", {}, {{"下载", record(1)}, {"稍后", record(2)}});
    showAlert("删除吗", {}, {AlertAction::cancel("取消", record(3)), {"确定", record(4)}});
    back();
    back();
    EXPECT_THAT(reports, ElementsAre(3));
    EXPECT_TRUE(showsNow("下载吗"));

    undecided->dismiss();
    settle();
    EXPECT_FALSE(showsNow("下载吗"));
    EXPECT_THAT(reports, ElementsAre(3));
}

TEST_F(Overlays, InputAlertHandsOverWhatWasTyped)
{
    QString entered;
    showInputAlert("修改账号", {}, "取消", "修改", {&owner, [&](const QString& text) { entered = text; }});
    settle();
    type("abc");
    shot("input-alert");
    tap("修改");
    EXPECT_EQ(entered, "abc");
}

TEST_F(Overlays, OwnAlertsStayUntilTheirCallbackDismissesThem)
{
    auto* offer =
        new UQCommonAlertView("极速上网信息服务开通", "畅享高速网络服务，\n不限流量畅快上网，仅3元/天。",
                              "开通即收费,费用将在入院押金中扣除。离院后，此院内信息服务将自动关闭不收取费用",
                              "以后再说", "确认开通");
    offer->leftBtnClickBlock = {offer, [offer] { offer->dismiss(); }};
    offer->present();
    tap("确认开通");
    shot("common-alert");
    tap("以后再说");
    EXPECT_FALSE(showsNow("确认开通"));

    auto* follow = new UQAlertView;
    follow->setPrompt1Title("关注医院公众号后即可免费上网，还能查询检查报告");
    follow->setLeftTitle("稍后");
    follow->setRightTitle("去关注");
    follow->rightBtnClickBlock = record(1);
    follow->onClose = {follow, [follow] { follow->dismiss(); }};
    follow->present();
    tap("去关注");
    shot("follow-alert");
    tap("关闭");

    auto* single = new UQSingleAlertView("已为您开通服务", "离院后自动关闭", "知道了");
    single->alertBtnClick = record(2);
    single->present();
    UQSingleAlertView::shakeToShow(single->card());
    tap("知道了");
    shot("single-alert");
    EXPECT_THAT(reports, ElementsAre(1, 2));
}

TEST_F(Overlays, OwnSheetReportsRowsAndCancelButNotItsVeil)
{
    const auto open = [&](const QStringList& choices) {
        auto* sheet = new PDActionSheet("当前网络情况", "取消", choices, {1});
        sheet->selectRowBlock = record();
        sheet->present();
        settle();
    };
    open({"继续使用", "删除"});
    shot("own-sheet");
    tap(rectOf("当前网络情况").center().x(), rectOf("当前网络情况").center().y());
    tap("删除");
    open({"继续使用", "删除"});
    tap("取消");
    open({"继续使用"});
    tap(187, 200);
    EXPECT_FALSE(showsNow("继续使用"));

    open(QString("甲,乙,丙,丁,戊,己,庚,辛,壬,癸,子,丑,寅,卯").split(','));
    scrollTo("寅");
    tap("寅");
    EXPECT_THAT(reports, ElementsAre(1, 2, 12));
}

TEST_F(Overlays, LoadFailureOffersARetry)
{
    page->add<UQLoadFailseView>({0, 64, 375, 392}, record(1));
    EXPECT_EQ(rectOf("刷新重试").top(), 64 + 252);
    tap("刷新重试");
    EXPECT_THAT(reports, ElementsAre(1));
    shot("load-failed");
}

TEST_F(Overlays, EverySharedPictureDrawsSomething)
{
    page->removeAllSubviews();
    page->setBackgroundColor(0xd8d8d8);
    int index = 0;
    for (const QString& name : Pictures::names()) {
        const Picture picture(name);
        const QImage image = picture.toImage();
        QImage blank = image;
        blank.fill(Qt::transparent);
        EXPECT_NE(image, blank) << name.toStdString();
        const Frame cell(4 + index % 6 * 62, 24 + index / 6 * 62, 58, 58);
        page->add<Button>(cell, picture, name);
        ++index;
    }
    shot("pictures");
}

} // namespace

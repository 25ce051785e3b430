#include "platform/clients/Analytics.h"
#include "platform/clients/SocialClient.h"
#include "platform/device/Barcode.h"
#include "routes/AccountRoutes.h"
#include "share/screenshot/UQJPView.h"
#include "support/app/PageTest.h"
#include "ui/Theme.h"

namespace {

class Screenshot : public PageTest {
protected:
    void take()
    {
        open(routes::PromptLogin{});
        UQJPView::instanceJPView();
        settle();
    }

    QImage shareTo(const QString& target)
    {
        tap("分享");
        tap(target);
        tap("模拟发送");
        return SocialClient::simulatedShares().last().image;
    }

    bool isSmeared()
    {
        const QImage picture = shareTo("微博");
        return picture.pixelColor(picture.rect().center()) == Theme::Blue;
    }
};

TEST_F(Screenshot, ThePromptShowsOnceAndLeavesByItselfOrByATapBesideIt)
{
    take();
    shot("screenshot-prompt");
    advance(3s);
    UQJPView::instanceJPView();
    EXPECT_EQ(Analytics::eventCount("yhjpcs"), 1);
    EXPECT_TRUE(showsNow("截屏分享"));
    advance(2s);
    EXPECT_FALSE(showsNow("截屏分享"));

    UQJPView::instanceJPView();
    EXPECT_TRUE(shows("截屏分享"));
    tap(180, 400);
    EXPECT_FALSE(showsNow("截屏分享"));
    EXPECT_TRUE(canTap("密码登录"));
}

TEST_F(Screenshot, EveryTargetButWeiboGetsABandWithAReadableCode)
{
    take();
    tap("截屏分享");
    advance(6s);
    shot("screenshot-editor");
    const QImage plain = shareTo("微博");
    EXPECT_EQ(plain.height() * 375, plain.width() * 667);
    const QImage banded = shareTo("朋友圈");
    EXPECT_EQ(banded.height() * 375, banded.width() * (667 + 106));
    EXPECT_TRUE(Barcode::read(banded).contains("o/simple.jsp?pkgname="));

    tap("返回");
    EXPECT_TRUE(canTap("密码登录"));
}

TEST_F(Screenshot, WhatIsSharedIsWhatIsShown)
{
    take();
    tap("截屏分享");
    tap("涂抹");
    drag({80, 356}, {300, 356});
    shot("screenshot-smear");
    EXPECT_TRUE(isSmeared());
    tap("原图");
    EXPECT_FALSE(isSmeared());
    tap("效果图");
    tap("涂抹");
    EXPECT_TRUE(isSmeared());
    tap("原图");
    tap("涂抹");
    EXPECT_FALSE(isSmeared());
}

} // namespace

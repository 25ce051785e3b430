#include "Common/Notifications.h"
#include "platform/pictures/Picture.h"
#include "routes/ShareRoutes.h"
#include "share/ShareHelpers.h"
#include "share/UQShareView.h"
#include "support/app/PageTest.h"

#include <QRandomGenerator>

using SocialClient::Target;
using enum Target;

namespace {

class Share : public PageTest {
protected:
    /// What the client was last handed; its question is answered on the way.
    SocialClient::Share sent()
    {
        tap("模拟发送");
        return SocialClient::simulatedShares().last();
    }
};

TEST_F(Share, ThePanelSendsALinkOrAPictureToEachTargetAndLeaves)
{
    int successes = 0;
    Notifications::ShareResult.observe({&owner, [&](bool succeeded) { successes += succeeded; }});
    Page* page = push(new Page);
    const QImage picture = Picture("brand_mark").toImage();
    for (const auto& [title, target] :
         {std::pair{"朋友圈", WeChatTimeline}, {"微信", WeChatChat}, {"微博", Weibo}, {"QQ", QQ}}) {
        UQShareView::showInView(page, "http://a.example/x", "标题", "简介");
        tap(title);
        const SocialClient::Share link = sent();
        EXPECT_EQ(link.target, target);
        EXPECT_EQ(link.url, "http://a.example/x?quorin_share=1");

        const QPointer panel = UQShareView::showInView(page, picture);
        panel->URL = "http://a.example/x";
        tap(title);
        const SocialClient::Share image = sent();
        EXPECT_EQ(image.target, target);
        EXPECT_EQ(image.image, picture);
        EXPECT_EQ(image.url, "");
        EXPECT_FALSE(panel);
    }
    EXPECT_EQ(successes, 8);
}

TEST_F(Share, TheShadeDoesNothingAndCancelAndEscapeShareNothing)
{
    push(new Page);
    showShareSheet({&owner, [] { ADD_FAILURE(); }});
    settle();
    tap(180, 100);
    tap("取消");
    EXPECT_FALSE(showsNow("分享到"));
    showShareSheet({&owner, [] { ADD_FAILURE(); }});
    advance(1s);
    back();
    EXPECT_FALSE(showsNow("分享到"));
    EXPECT_EQ(depth(), 1);
}

TEST_F(Share, ASheetOfTwoRowsFillsTheLowerFirstAndCanBeShownAgain)
{
    QList<int> taps;
    auto* sheet = new JVQShareView;
    sheet->reload({.numberOfRows = 2, .numberOfCells = 9, .numberOfCellsInHalfOfRow = 2});
    sheet->onSelectCell = {&owner, [&](int index) { taps << index; }};
    sheet->centrTitleLabel->setText("分享有礼");
    for (const QPoint point : {QPoint(40, 577), QPoint(330, 517)}) {
        sheet->showShareView(window().overlays());
        advance(1s);
        EXPECT_TRUE(showsNow("分享有礼"));
        tap(point.x(), point.y());
        sheet->hiddenShareView();
        settle();
        EXPECT_FALSE(showsNow("分享有礼"));
    }
    EXPECT_EQ(taps, QList({0, 7}));
}

TEST_F(Share, PagesNumberTheTargetsTheirOwnWayAndTheFlagGoesLast)
{
    for (const int unknown : {0, 5}) {
        PublicConfig::shareWork(unknown, "u", "t", "d");
        PublicConfig::shareActivityWork(unknown, "u", "t", "d");
    }
    EXPECT_TRUE(SocialClient::simulatedShares().isEmpty());

    int type = 0;
    for (const Target target : {WeChatChat, WeChatTimeline, QQ, Weibo}) {
        PublicConfig::shareActivityWork(++type, "u?quorin_share=1#top", "t", "d");
        EXPECT_EQ(sent().target, target);
    }
    EXPECT_EQ(SocialClient::simulatedShares().last().text, "t d  u?quorin_share=1#top&quorin_share=1  ");
}

TEST_F(Share, APictureThatCannotBeHadOrIsTooLargeIsReplaced)
{
    const QString icon = sandbox.address() + "/pictures/icon/favorite";
    sandbox.answerRaw("icon/favorite", "", "image/png");
    PublicConfig::shareWork(2, "u", "t", "d", icon);
    EXPECT_EQ(sent().image, Picture("icon40").toImage());
    PublicConfig::shareWork(4, "u", "t", "d", icon);
    EXPECT_EQ(sent().previewUrl, icon);
    PublicConfig::shareActivityWork(3, "u", "t", "d", icon);
    EXPECT_EQ(sent().previewUrl, sandbox.address() + "/logo/logo.png");

    QImage noise(600, 600, QImage::Format_RGB32);
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(noise.bits()), 600 * 600);
    EXPECT_EQ(PublicConfig::messageToShare("t", "d", "u", noise).image, Picture("shareicon").toImage());
    EXPECT_EQ(PublicConfig::messageToShare("t", "d", "u", noise.copy(0, 0, 50, 50)).image.width(), 50);
}

TEST_F(Share, WithoutTheClientsNothingIsReportedAsShared)
{
    QList<bool> results;
    Notifications::ShareResult.observe({&owner, [&](bool succeeded) { results << succeeded; }});
    Runtime::current().configuration.set("device/simulated", "false");
    PublicConfig::shareWork(1, "u", "t", "d");
    EXPECT_TRUE(shows("您还未安装微信客户端，无法分享到微信"));
    PublicConfig::shareWork(3, "u", "t", "d");
    advance(1s);
    EXPECT_EQ(results, QList{false});
}

TEST_F(Share, FriendsAreInvitedToTheDownloadPage)
{
    open(routes::InviteFriends{});
    shot("invite");
    tap("微信好友");
    EXPECT_EQ(sent().target, WeChatChat);
    tap("微信朋友圈");
    const SocialClient::Share invitation = sent();
    EXPECT_EQ(invitation.target, WeChatTimeline);
    EXPECT_EQ(invitation.url, sandbox.address() + "/wx/");
}

} // namespace

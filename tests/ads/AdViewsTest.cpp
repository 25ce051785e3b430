#include "Common/http/Address.h"
#include "ads/AdTest.h"
#include "ads/views/AdIdentity.h"
#include "ads/views/UQAdvView.h"
#include "ads/views/UQPopAdView.h"
#include "api/AdSlotCalls.h"
#include "platform/clients/Analytics.h"

using enum AdPartner;
using testing::ElementsAre;

namespace {

class AdViews : public AdTest {
protected:
    UQAdvCell* addCell(qreal top = 100)
    {
        auto* cell = page->addSubview(new UQAdvCell);
        cell->setTop(top);
        cell->onLoadSuccess = {&owner, [this] { heard << "loaded"; }};
        cell->onLoadFail = {&owner, [this] { heard << "failed"; }};
        cell->onNoAd = {&owner, [this] { heard << "none"; }};
        return cell;
    }

    QList<UQAdvModel> slot(const QString& id)
    {
        QList<UQAdvModel> entries;
        UQHTTPRequest::getUQDAdvId(id, {&owner, [&](const QList<UQAdvModel>& all) { entries = all; }}, {});
        settle();
        return entries;
    }

    QStringList heard;
};

TEST_F(AdViews, ARowLoadsItsSlotOnceAndOpensTheLandingPage)
{
    UQAdvCell* cell = addCell();
    cell->requestByAdSeatId("quorin_banner_tail2");
    cell->requestByAdSeatId("quorin_banner_tail2");
    settle();
    EXPECT_EQ(sandbox.count("adsbypositionid.html"), 1);
    EXPECT_TRUE(cell->hasADV());

    UQAdvCell* empty = addCell(200);
    empty->requestByAdSeatId("unsold");
    settle();
    EXPECT_FALSE(empty->hasADV());
    EXPECT_THAT(heard, ElementsAre("loaded", "none"));

    tap("广告图片");
    EXPECT_EQ(webPages.size(), 1);
}

TEST_F(AdViews, ARowFollowsTheRouteOfOneOwnEntry)
{
    addCell()->updateByAdvModel(entry(Own));
    tap("广告图片");
    EXPECT_THAT(logs(), ElementsAre("0:1", "0:2"));
    EXPECT_THAT(pings(), ElementsAre("slot/click", "slot/show"));
    EXPECT_EQ(webPages.size(), 1);
}

TEST_F(AdViews, ARowTellsItsPageWhatBecameOfOnePartnerEntry)
{
    UQAdvCell* cell = addCell();
    for (const char* seat : {"none", "seat-1"}) {
        cell->updateByAdvModel(entry(Adwo, seat));
        settle();
    }
    tap("广告图片");
    EXPECT_THAT(heard, ElementsAre("failed", "loaded"));
    EXPECT_THAT(logs(), ElementsAre("9:1", "9:2", "9:3"));
    EXPECT_THAT(pings(), ElementsAre("adwo/show", "slot/show"));
    EXPECT_EQ(webPages.size(), 1);
}

TEST_F(AdViews, OnlyTheHomeBannerOfTheNetworkHasAnalytics)
{
    addCell()->setAdSetId("1234567");
    addCell(200)->setAdSetId(configuredKey("ad_network_home_banner"));
    settle();
    EXPECT_THAT(logs(), ElementsAre(":1", ":1"));
    EXPECT_EQ(Analytics::eventCount("sydbhfbdggzxl"), 1);

    tap(187, 220);
    EXPECT_EQ(Analytics::eventCount("sydbhfbdggdjl"), 1);
}

TEST_F(AdViews, EverySandboxSlotFills)
{
    walk(AdKind::Splash, slot("quorin_open"));
    EXPECT_TRUE(shownEntry);
    shot("splash");

    walk(AdKind::InFeed, slot("info_banner_list"));
    addCell(130)->requestByAdSeatId("quorin_banner_tail2");
    addCell(230)->requestByAdSeatId("quorin_banner_head2");
    UQAdvView* promotion = page->addSubview(UQAdvView::loadFrame());
    promotion->setTop(330);
    promotion->setAdSetId("1234567");
    settle();
    EXPECT_THAT(heard, ElementsAre("loaded", "loaded"));
    for (const char* text : {"安禾智能药盒", "推广", "模拟广告"})
        EXPECT_TRUE(shows(text));
    shot("rows");
}

TEST_F(AdViews, ThePopUpFitsItsPartnerAndClosesFromBesideIt)
{
    const std::pair<QList<UQAdvModel>, QSize> cases[] = {
        {slot("quorin_pop"), {315, 424}}, {{entry(SM)}, {300, 250}},    {{entry(YN)}, {300, 360}},
        {{entry(JG)}, {315, 424}},        {{entry(SouMi)}, {256, 384}}, {{entry(OwnServer)}, {315, 424}},
    };
    for (const auto& [entries, size] : cases) {
        walk(AdKind::Popup, entries);
        ASSERT_TRUE(shownEntry);
        const QPointer popup = new UQPopAdView(*shownEntry, shownView);
        popup->present();
        settle();
        shot("popup-" + shownEntry->ad_type);
        EXPECT_EQ(popup->card()->frame().size().toSize(), size);
        EXPECT_TRUE(popup->card()->bounds().contains(shownView->frame()));

        if (shownEntry->isOwn())
            tap("关闭广告");
        else
            tap(20, 640);
        settle();
        EXPECT_FALSE(popup);
        EXPECT_TRUE(webPages.isEmpty());
    }
}

TEST_F(AdViews, AViewGetsOneBadge)
{
    AdIdentity::setADBySuperView(*page);
    AdIdentity::setADBySuperView(*page);
    EXPECT_EQ(texts().count("广告"), 1);
}

} // namespace

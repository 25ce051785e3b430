#include "community/circles/feed/MomentSelectedHotCollectionCell.h"
#include "platform/pages/Page.h"
#include "platform/scroll/ScrollView.h"
#include "support/app/PageTest.h"

namespace {

constexpr int Many = 20'000;
constexpr qreal Top = 100;

class HotStrips : public PageTest {
protected:
    template <class Strip>
    Strip* shown()
    {
        auto* page = push(new Page);
        return page->add<Strip>(Frame{0, Top, Screen::Width, Strip::Height});
    }

    static void scroll(View* strip, qreal x) { strip->findChild<ScrollView*>()->setContentOffset({x, 0}); }

    /// The cards that exist, made for the view or near it.
    static int madeCards(const MomentSelectedHotCollectionCell* strip)
    {
        int made = 0;
        for (int index = 0; index < strip->cardCount(); ++index)
            made += strip->cardAt(index) != nullptr;
        return made;
    }
};

QList<MomentsHotCirModel> circles(int count)
{
    QList<MomentsHotCirModel> made;
    for (int index = 0; index < count; ++index)
        made << MomentsHotCirModel{.typeId = QString::number(index), .circle = QString("圈子%1").arg(index)};
    return made;
}

TEST_F(HotStrips, ALongListMakesOnlyTheCardsNearTheView)
{
    auto* strip = shown<HotCirclesStrip>();
    QList<int> added;
    strip->onAdd = {strip, [&](int index) { added << index; }};
    strip->setArr(circles(Many));
    EXPECT_EQ(strip->findChild<ScrollView*>()->contentSize().width(), 15 + Many * 98);
    EXPECT_TRUE(shows("圈子0"));
    EXPECT_LT(madeCards(strip), 20);

    // Far along, the cards there are made, and those at the start are gone.
    scroll(strip, 15 + 10'000 * 98);
    settle();
    EXPECT_TRUE(showsNow("圈子10000"));
    EXPECT_EQ(strip->cardAt(0), nullptr);
    EXPECT_LT(madeCards(strip), 20);
    tap("添加圈子10000");
    tap("添加圈子10000");
    EXPECT_EQ(added, QList<int>{10'000}) << "a marked card adds nothing";

    // A card made again keeps its mark.
    scroll(strip, 0);
    scroll(strip, 15 + 10'000 * 98);
    settle();
    tap("添加圈子10000");
    EXPECT_EQ(added, QList<int>{10'000});

    strip->setArr(circles(2));
    EXPECT_EQ(madeCards(strip), 2);
    EXPECT_EQ(strip->findChild<ScrollView*>()->contentSize().width(), 15 + 2 * 98);
}

TEST_F(HotStrips, TopicsFollowTheViewAndTheirPage)
{
    auto* strip = shown<HotTopicsStrip>();
    QList<UQTalkingModel> topics;
    for (int index = 0; index < Many; ++index)
        topics << UQTalkingModel{.talkingId = index, .talkingName = QString("话题%1").arg(index)};
    QList<int> opened;
    strip->onOpen = {strip, [&](int index) { opened << index; }};
    strip->setTopicArr(topics);
    EXPECT_TRUE(shows("#话题0"));
    EXPECT_LT(madeCards(strip), 10);
    scroll(strip, 5000 * 294);
    settle();
    EXPECT_TRUE(showsNow("#话题5000"));
    EXPECT_FALSE(showsNow("#话题0"));
    EXPECT_LT(madeCards(strip), 10);
    tap("#话题5000");
    EXPECT_EQ(opened, QList<int>{5000});
}

} // namespace

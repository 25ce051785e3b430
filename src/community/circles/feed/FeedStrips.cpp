#include "community/circles/feed/FeedStrips.h"

#include "Common/Notifications.h"
#include "Common/cache/LocalData.h"
#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "api/CircleCalls.h"
#include "api/CirclePostCalls.h"
#include "platform/clients/Analytics.h"
#include "routes/CirclesRoutes.h"
#include "routes/Routes.h"
#include "services/LoginGate.h"
#include "ui/overlays/Messages.h"

#include <span>

namespace {

constexpr auto ClosedKey = "KHeakthCloseHot";
constexpr qreal Band = 8;
constexpr Frame StripFrame{0, 0, Screen::Width, MomentSelectedHotCollectionCell::Height};

/// The scroll offsets from which the list switch floats, with and without the hot circles.
constexpr qreal FloatingOffset = 350;
constexpr qreal ClosedFloatingOffset = 185;
/// The scroll offsets that the two lists share when the user switches between them.
constexpr qreal RecommendedOffset = 237;
constexpr qreal NewestOffset = 150;
constexpr qreal TopicsOffset = 45;
constexpr qreal TopPostOffset = 40;

struct Event {
    const char* id;
    const char* label;
};

constexpr Event CircleEvents[] = {
    {"Healthcircle_Hotcircleone_click", "健康圈热门圈子1点击量"},
    {"Healthcircle_Hotcircletwo_click", "健康圈热门圈子2点击量"},
    {"Healthcircle_Hotcirclethree_click", "健康圈热门圈子3点击量"},
    {"Healthcircle_Hotcirclefour_click", "健康圈热门圈子4点击量"},
};

constexpr Event TopicEvents[] = {
    {"Healthcircle_Hottopicone_click", "健康圈热门话题1点击量"},
    {"Healthcircle_Hottopictwo_click", "健康圈热门话题2点击量"},
};

/// Only the first few places are counted one by one.
void countPlace(std::span<const Event> events, int index)
{
    if (index < std::ssize(events))
        Analytics::event(events[index].id, events[index].label);
}

} // namespace

FeedStrips::FeedStrips(const Frame& frame, View* page)
    : View(frame),
      listSwitch(add<UQRecomendAndNewestHeaderView>(
          {0, 0, Screen::Width, Band + UQRecomendAndNewestHeaderView::ButtonHeight})),
      page(page),
      hotCircles(add<HotCirclesStrip>(StripFrame)),
      hotTopics(add<HotTopicsStrip>(StripFrame)),
      isClosed(PublicConfig::getDataServicesByLocalData(ClosedKey) == "yes")
{
    setBackgroundColor(Qt::white);
    hotCircles->onOpen = {this, &FeedStrips::openCircle};
    hotCircles->onAdd = {this, &FeedStrips::join};
    hotCircles->onClose = {this, &FeedStrips::closeHotCircles};
    hotTopics->onOpen = {this, &FeedStrips::openTopic};
    Notifications::FreshMyCircleMessage.observe({this, &FeedStrips::membershipChanged});
    arrange();
}

void FeedStrips::reload()
{
    UQHealthVCRequest::getTalkingListForHome({this,
                                              [this](const QList<UQTalkingModel>& topics) {
                                                  talkingList = topics;
                                                  hotTopics->setTopicArr(topics);
                                              }},
                                             {});
    UQHealthVCRequest::getHealthHomePageTopTieZi({this,
                                                  [this](const QList<UQPinnedPostModel>& posts) {
                                                      topPostCount = posts.size();
                                                      arrange();
                                                  }},
                                                 {});
    getHotCirarrData();
}

qreal FeedStrips::floatingOffset() const
{
    return isClosed ? ClosedFloatingOffset : FloatingOffset;
}

qreal FeedStrips::sharedOffset(FeedList list) const
{
    if (list == FeedList::Recommended)
        return RecommendedOffset;
    return NewestOffset + (talkingList.isEmpty() ? 0 : TopicsOffset)
           + (topPostCount == 0 ? 0 : TopPostOffset * qreal(topPostCount) + Band);
}

void FeedStrips::arrange()
{
    const bool showsCircles = !isClosed && !myHotCirArr.isEmpty();
    hotCircles->setVisible(showsCircles);
    hotTopics->setTop(showsCircles ? hotCircles->bottom() + (topPostCount > 0 ? Band : 0) : 0);
    listSwitch->setTop(hotTopics->bottom());
    setHeight(listSwitch->bottom());
}

void FeedStrips::membershipChanged()
{
    if (ownJoins == 0)
        getHotCirarrData();
}

void FeedStrips::getHotCirarrData()
{
    if (isClosed)
        return;
    const auto answered = [this](const QList<MomentsHotCirModel>& circles) {
        myHotCirArr = circles;
        hotCircles->setArr(myHotCirArr);
        arrange();
    };
    UQQARequest::gethotCircleList({this, answered}, {});
}

void FeedStrips::closeHotCircles()
{
    Analytics::event("Healthcircle_Hotcircleclose_click", "健康圈热门圈子关闭点击量");
    PublicConfig::updateDataServicesToLocalData("yes", ClosedKey);
    isClosed = true;
    arrange();
}

void FeedStrips::join(int index)
{
    if (!ZVUser_Info::hasLogin()) {
        hotCircles->setJoined(index, false);
        return PublicConfig::jumpLogin();
    }
    Analytics::event("Healthcircle_Addcircle_click", "健康圈添加圈子点击量");
    const auto ended = [this, typeId = myHotCirArr[index].typeId](bool isJoined) {
        ownJoins = std::max(ownJoins - 1, 0);
        markJoined(typeId, isJoined);
        if (isJoined)
            showSuccess("添加成功", page);
        else
            showError("添加失败", page);
    };
    ++ownJoins;
    UQHealthVCRequest::joinAndQuitCircle(myHotCirArr[index].typeId, false, {this, [ended] { ended(true); }},
                                         {this, [ended] { ended(false); }});
}

void FeedStrips::markJoined(const QString& typeId, bool isJoined)
{
    for (int index = 0; index < myHotCirArr.size(); ++index) {
        if (myHotCirArr[index].typeId == typeId) {
            myHotCirArr[index].isSelected = isJoined;
            hotCircles->setJoined(index, isJoined);
        }
    }
}

void FeedStrips::openCircle(int index) const
{
    countPlace(CircleEvents, index);
    Analytics::event("Healthcircle_Hotcircleall_click", "健康圈全部热门圈子点击量");
    routes::push(routes::Circle{longOf(myHotCirArr[index].typeId), myHotCirArr[index].circle});
}

void FeedStrips::openTopic(int index) const
{
    countPlace(TopicEvents, index);
    Analytics::event("Healthcircle_Hottopicall_click", "健康圈所有热门话题点击量");
    Analytics::event("Healthcircle_Homepagposttopic_click", "健康圈首页帖子中话题点击量");
    routes::push(routes::Topic{talkingList[index].talkingId});
}
